/*
 * Shows a text broken into lines that fit a width, scrolling vertically when they are too many.
 * Wrap has to come first: it fills lines_ and lineHeight_, from which Place decides about the
 * scroll bar and Paint draws. Every movement, by key, wheel or scroll bar, ends in ScrollTo, which
 * limits the position, updates the bar and has the window painted again.
 */
#include "platform/win32/MessageView.hpp"

#include <algorithm>

#include "platform/win32/Dpi.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {
namespace {

// A line of the width can hold no more characters than pixels.
std::size_t Fitting(HDC context, const std::wstring& text, std::size_t start, std::size_t length,
                    int width) {
    const auto measured =
        static_cast<int>(std::min<std::size_t>(length, static_cast<std::size_t>(width) + 1));
    int fit = 0;
    SIZE size{};
    GetTextExtentExPointW(context, text.data() + start, measured, width, &fit, nullptr, &size);
    // At least one character per line, even if none fits; otherwise Wrap would never get ahead.
    return static_cast<std::size_t>(std::max(fit, 1));
}

}  // namespace

MessageView::MessageView(HWND parent, std::wstring text, HFONT font)
    : text_(std::move(text)), font_(font) {
    // Handler and background are set before the window exists, because Windows sends messages
    // while creating it. The handler captures this, so the view must stay where it is in memory.
    native_.onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return HandleMessage(message, wParam, lParam);
    };
    native_.background = BrushOf(clBtnFace);
    WindowClass::Create(WindowClass::kMessageView, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, parent,
                        &native_);
    SetWindowTextW(native_.window, text_.c_str());
}

// Breaks the text at line feeds and then at spaces, and returns the height of all lines. A line is
// stored as start and length within text_, not as a copy, so text_ must not change afterwards
// without wrapping again.
int MessageView::Wrap(int width) {
    lines_.clear();
    HDC context = GetDC(native_.window);
    HGDIOBJ previous = SelectObject(context, font_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    // At least 1, because VisibleLines divides by it.
    lineHeight_ = std::max(1, static_cast<int>(metrics.tmHeight));
    std::size_t start = 0;
    // The "<=" lets an empty text, or one ending in a line feed, have its empty last line.
    // "a\n\nb" gives the pairs (0,1), (2,0) and (3,1).
    while (start <= text_.size()) {
        std::size_t end = text_.find(L'\n', start);
        if (end == std::wstring::npos) end = text_.size();
        std::size_t at = start;
        do {
            const std::size_t rest = end - at;
            std::size_t fit = rest == 0 ? 0 : Fitting(context, text_, at, rest, width);
            std::size_t next = at + fit;
            if (fit < rest) {
                // The search starts one character behind the part that fits, so a space right at
                // the edge counts. With "ab cd" and room for two characters the space at 2 is
                // found; the line is "ab" and the next starts at 3, without the space.
                const std::size_t space = text_.rfind(L' ', at + fit);
                // A space at the very start is no use, as the line would be empty. Without a
                // usable space the word is cut where the room ends.
                if (space != std::wstring::npos && space > at && space < at + fit + 1) {
                    fit = space - at;
                    next = space + 1;
                }
            }
            lines_.emplace_back(at, fit);
            at = next;
        } while (at < end);
        start = end + 1;
    }
    SelectObject(context, previous);
    ReleaseDC(native_.window, context);
    return static_cast<int>(lines_.size()) * lineHeight_;
}

void MessageView::Place(int left, int top, int width, int height) {
    const bool scrolls = static_cast<int>(lines_.size()) * lineHeight_ > height;
    ShowScrollBar(native_.window, SB_VERT, scrolls ? TRUE : FALSE);
    if (scrolls)
        Wrap(width -
             GetSystemMetricsForDpi(SM_CXVSCROLL, static_cast<UINT>(DpiOf(native_.window))));
    SetWindowPos(native_.window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // The new size or line count may have put the old position out of range; this brings it back
    // and updates the bar.
    ScrollTo(firstLine_);
}

int MessageView::VisibleLines() const {
    RECT area{};
    GetClientRect(native_.window, &area);
    // Counts whole lines only, and at least one, so that paging moves even in a very low window.
    return std::max(1, static_cast<int>(area.bottom) / lineHeight_);
}

void MessageView::ScrollTo(int firstLine) {
    // The last position still fills the window: with 20 lines and 8 visible it is 12.
    const int last = std::max(0, static_cast<int>(lines_.size()) - VisibleLines());
    firstLine_ = std::clamp(firstLine, 0, last);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The maximum is inclusive, and Windows stops the thumb at nMax - nPage + 1: 19 - 8 + 1 = 12,
    // the same limit as above.
    info.nMax = static_cast<int>(lines_.size()) - 1;
    info.nPage = static_cast<UINT>(VisibleLines());
    info.nPos = firstLine_;
    SetScrollInfo(native_.window, SB_VERT, &info, TRUE);
    InvalidateRect(native_.window, nullptr, TRUE);
}

bool MessageView::HandleKey(WPARAM key) {
    switch (key) {
        case VK_UP:
            ScrollTo(firstLine_ - 1);
            return true;
        case VK_DOWN:
            ScrollTo(firstLine_ + 1);
            return true;
        case VK_PRIOR:
            ScrollTo(firstLine_ - VisibleLines());
            return true;
        case VK_NEXT:
            ScrollTo(firstLine_ + VisibleLines());
            return true;
        case VK_HOME:
            ScrollTo(0);
            return true;
        case VK_END:
            // Deliberately beyond the end; ScrollTo limits it to the last position.
            ScrollTo(static_cast<int>(lines_.size()));
            return true;
        default:
            return false;
    }
}

std::optional<LRESULT> MessageView::HandleMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_VSCROLL: {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            // The thumb's position is fetched as a 32-bit value, as the message itself carries
            // only 16 bits of it.
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(native_.window, SB_VERT, &info);
            switch (LOWORD(wParam)) {
                case SB_LINEUP:
                    ScrollTo(firstLine_ - 1);
                    break;
                case SB_LINEDOWN:
                    ScrollTo(firstLine_ + 1);
                    break;
                case SB_PAGEUP:
                    ScrollTo(firstLine_ - VisibleLines());
                    break;
                case SB_PAGEDOWN:
                    ScrollTo(firstLine_ + VisibleLines());
                    break;
                case SB_THUMBTRACK:
                case SB_THUMBPOSITION:
                    ScrollTo(info.nTrackPos);
                    break;
                default:
                    break;
            }
            return 0;
        }
        case WM_MOUSEWHEEL:
            // Three lines for a full notch, upwards when the delta is positive. Multiplying before
            // dividing lets finer wheels count: a delta of 40 moves one line.
            ScrollTo(firstLine_ - 3 * GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
            return 0;
        default:
            return std::nullopt;
    }
}

void MessageView::Paint() {
    PAINTSTRUCT paint{};
    HDC context = BeginPaint(native_.window, &paint);
    RECT area{};
    GetClientRect(native_.window, &area);
    FillRect(context, &area, native_.background.get());
    HGDIOBJ previous = SelectObject(context, font_);
    SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(context, TRANSPARENT);
    // One line more than fits whole, for the part of a line at the bottom: 100 pixels with lines
    // of 16 hold six, and a seventh shows in the last four.
    const int end = std::min(static_cast<int>(lines_.size()), firstLine_ + VisibleLines() + 1);
    for (int line = firstLine_; line < end; ++line) {
        const auto [start, length] = lines_[static_cast<std::size_t>(line)];
        TextOutW(context, 0, (line - firstLine_) * lineHeight_, text_.data() + start,
                 static_cast<int>(length));
    }
    SelectObject(context, previous);
    EndPaint(native_.window, &paint);
}

}  // namespace tueftelmond
