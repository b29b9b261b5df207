#pragma once

#include <vector>

#include "platform/TGeometry.hpp"

namespace tueftelmond {

// Where a form's parts go on a screen that may be narrower than the form, and where the
// window stays when the screen changes. The form is laid out by its program for a desktop;
// on a narrower screen (a phone held upright, a strongly zoomed page) those places would put
// part of the window out of reach, and shrinking it would make the text too small to read or
// tap. There its top-level parts stand one under another instead.
class NarrowLayout {
public:
    struct Arrangement {
        TSize client;
        // The top-level parts' places in the client area, in the order they were created.
        std::vector<TRect> parts;
        friend bool operator==(const Arrangement&, const Arrangement&) = default;
    };

    // The form as its program laid it out: its client size and its top-level parts' places.
    NarrowLayout(TSize client, std::vector<TRect> parts);

    // The arrangement for a work area `workWidth` wide, for a window `frameWidth` wider than
    // its client area. As wide as the form or wider: the program's own layout, unchanged.
    // Narrower: the parts one under another in creation order, each at its own size and
    // centred, a part wider than the room narrowed to it; the window as wide as the work area
    // and as tall as its parts, scrolled vertically where the screen is lower.
    Arrangement ArrangedFor(int workWidth, int frameWidth) const;

    // Where a window stands after the work area has changed: where it stood while it still
    // fits wholly, as a desktop window keeps its place; otherwise centred anew.
    static TPoint KeptInView(TRect workArea, TRect window);

private:
    // The room left around and between stacked parts: the program's own margin, the distance
    // of its leftmost part from the client area's edge.
    int Margin() const;
    Arrangement Stacked(int clientWidth) const;

    TSize client_;
    std::vector<TRect> parts_;
};

}  // namespace tueftelmond
