/*
 * Shows the broken message as text and br elements, and turns wheel movement into whole notches.
 * SetText walks the broken text alongside message_, the unbroken original, to tell the message's
 * own line feeds from added breaks, so message_ must already hold the matching message.
 */
#include "platform/web/WebMessageText.hpp"

#include <algorithm>

#include "platform/web/DomEvents.hpp"

extern "C" int tueftelmond_scroll_bar_width();

namespace tueftelmond {
namespace {

// A notch of the wheel, as browsers report it in pixels and in lines.
constexpr double kPixelsPerNotch = 100.0;
constexpr double kLinesPerNotch = 3.0;

}  // namespace

// The lines as the layer broke the message; a line feed of the message's own stays one.
void WebMessageText::SetText(std::string_view text) {
    element_.ReplaceChildren();
    std::string segment;
    std::size_t at = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        segment += text.substr(start, end - start);
        at += end - start;
        if (end == text.size()) break;
        start = end + 1;
        // Here at is the place in message_. With "ab cd\nef" broken as "ab\ncd\nef", the first
        // break finds a space at 2 and becomes a br; the second finds the line feed at 5 and stays
        // in the segment.
        if (at >= message_.size() || message_[at] == '\n') {
            segment += '\n';
            ++at;
            continue;
        }
        element_.Append(std::string_view(segment));
        segment.clear();
        // A break inside a long word has no space to skip, so at stays where it is.
        if (message_[at] == ' ') {
            const PageElement dropped("span", "dropped");
            dropped.SetText(" ");
            element_.Append(dropped);
            ++at;
        }
        element_.Append(PageElement("br"));
    }
    element_.Append(std::string_view(segment));
}

int WebMessageText::ScrollBarWidth() const {
    PageBatch::Send();
    return tueftelmond_scroll_bar_width();
}

void WebMessageText::SetOnWheel(std::function<void(int notches)> handler) {
    element_.Listen(
        "wheel",
        [this, turn = std::move(handler)](const DomEvent& event) {
            event.PreventDefault();
            const int mode = static_cast<int>(event.Value("deltaMode"));
            const double delta = event.Value("deltaY");
            // Scrolling down gives a positive delta and so negative notches. From zero, 150 pixels
            // make -1.5: the handler gets -1, and -0.5 is kept for the next event.
            turned_ -= mode == 0   ? delta / kPixelsPerNotch
                       : mode == 1 ? delta / kLinesPerNotch
                                   : delta;
            const int notches = static_cast<int>(std::trunc(turned_));
            turned_ -= notches;
            if (notches != 0) turn(notches);
        },
        Window());
}

}  // namespace tueftelmond
