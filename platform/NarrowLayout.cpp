/*
 * Picks between the stored layout and a stack computed from it, by comparing the work area's width
 * with the window's. The stored rectangles are never changed, so a work area that grows wide
 * enough again brings back the original places. Keeping the window in view is a separate step that
 * uses none of this state.
 */
#include "platform/NarrowLayout.hpp"

#include <algorithm>
#include <utility>

#include "platform/Centring.hpp"

namespace tueftelmond {

NarrowLayout::NarrowLayout(TSize client, std::vector<TRect> parts)
    : client_(client), parts_(std::move(parts)) {}

NarrowLayout::Arrangement NarrowLayout::ArrangedFor(int workWidth, int frameWidth) const {
    if (workWidth >= client_.width + frameWidth) return {client_, parts_};
    return Stacked(std::max(0, workWidth - frameWidth));
}

// A part that starts left of the client area gives 0, not a negative margin.
int NarrowLayout::Margin() const {
    int margin = client_.width;
    for (const TRect& part : parts_) margin = std::min(margin, part.left);
    return std::max(0, margin);
}

NarrowLayout::Arrangement NarrowLayout::Stacked(int clientWidth) const {
    const int margin = Margin();
    const int room = std::max(0, clientWidth - 2 * margin);
    Arrangement stacked{{clientWidth, margin}, {}};
    for (const TRect& part : parts_) {
        const int width = std::min(part.width, room);
        // The height so far is the next part's top: with a margin of 10 and parts 40 and 30 high,
        // the tops are 10 and 60 and the final height is 100.
        stacked.parts.push_back(
            {(clientWidth - width) / 2, stacked.client.height, width, part.height});
        stacked.client.height += part.height + margin;
    }
    return stacked;
}

TPoint NarrowLayout::KeptInView(TRect workArea, TRect window) {
    const bool fits = window.left >= workArea.left && window.top >= workArea.top &&
                      window.left + window.width <= workArea.left + workArea.width &&
                      window.top + window.height <= workArea.top + workArea.height;
    if (fits) return {window.left, window.top};
    return CentredIn(workArea, {window.width, window.height});
}

}  // namespace tueftelmond
