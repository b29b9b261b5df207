/*
 * Shows a text line by line and lets the user scroll and select in it. SetText splits the text
 * into lines_, which painting, the scroll range, hit-testing and SelectedText all read. The offset
 * top_ and the line height are kept at 96 dpi and become pixels only for painting, while columns
 * are measured in pixels throughout. The scroll bar moves the text through ScrollTo, but the wheel
 * is only handed to onWheel_ in whole notches.
 */
#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "platform/NativeFactory.hpp"
#include "platform/win32/Dpi.hpp"
#include "platform/win32/KeyboardCues.hpp"
#include "platform/win32/Win32Part.hpp"
#include "platform/win32/Win32Text.hpp"
#include "platform/win32/WindowClass.hpp"

namespace tueftelmond {
namespace {

// Empty lines are kept: "a\n\nb" gives "a", "" and "b", and an empty text gives one empty line, so
// the result is never empty.
std::vector<std::wstring> LinesOf(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(L'\n', start);
        lines.push_back(text.substr(start, end == std::wstring::npos ? end : end - start));
        if (end == std::wstring::npos) return lines;
        start = end + 1;
    }
}

int WidthOf(HDC context, const std::wstring& line, std::size_t length) {
    SIZE size{};
    GetTextExtentPoint32W(context, line.data(), static_cast<int>(length), &size);
    return size.cx;
}

// The character boundary nearest to x.
std::size_t ColumnAt(HDC context, const std::wstring& line, int x) {
    std::vector<int> ends(line.size());
    int fit = 0;
    SIZE size{};
    GetTextExtentExPointW(context, line.data(), static_cast<int>(line.size()), INT_MAX, &fit,
                          ends.data(), &size);
    std::size_t column = 0;
    int before = 0;
    for (const int end : ends) {
        // With ends at 8 and 20, x = 13 is past the first middle, 4, but short of the second, 14,
        // so the column is 1. An x left of the line gives 0, one right of it the line's length.
        if (x < (before + end) / 2) break;
        before = end;
        ++column;
    }
    return column;
}

// A message box's text in a window of the layer's own class: the lines as given, painted only
// where in view, scrolled by the pixel, selected with the pointer. Windows' multi-line edit
// control would do the same, but Wine's takes minutes to lay out a 30,000-character text. Its
// window text is its accessible name, the whole message, as screen readers read it.
class Win32MessageText : public Win32Part<NativeMessageText> {
public:
    explicit Win32MessageText(const NativeControl& parent)
        : Win32Part(parent, WindowClass::kMessageView, WS_TABSTOP) {
        onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
            return HandleMessage(message, wParam, lParam);
        };
    }

    int ScrollTop() const override { return top_; }
    void SetOnWheel(std::function<void(int)> handler) override { onWheel_ = std::move(handler); }

    void SetText(std::string_view text) override {
        lines_ = LinesOf(Widen(text));
        top_ = 0;
        // The old places may lie beyond the new lines, so the selection starts out empty again.
        anchor_ = caret_ = {};
        ShowScrollPosition();
        InvalidateRect(Window(), nullptr, TRUE);
    }

    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override {
        SetWindowTextW(Window(), Widen(name).c_str());
        TNative::SetAccessible(role, name, description);
    }

    int LineHeight() const override {
        static HDC const context = CreateCompatibleDC(nullptr);
        SelectObject(context, Font());
        TEXTMETRICW metrics{};
        GetTextMetricsW(context, &metrics);
        // Never 0, because PlaceAt and Draw divide by it.
        return std::max(1, Unscaled(metrics.tmHeight, Dpi()));
    }

    int ScrollBarWidth() const override {
        return Unscaled(SystemMetricAtDpi(SM_CXVSCROLL, Dpi()), Dpi());
    }

    void SetScrolls(bool scrolls) override {
        ShowScrollBar(Window(), SB_VERT, scrolls ? TRUE : FALSE);
        ShowScrollPosition();
    }

    // The offset is taken as given and must not be negative: Draw turns it into an unsigned line
    // index, which would then be far out of range.
    void ScrollTo(int top) override {
        top_ = top;
        ShowScrollPosition();
        InvalidateRect(Window(), nullptr, TRUE);
    }

    std::string SelectedText() const override {
        const Place from = std::min(anchor_, caret_);
        const Place to = std::max(anchor_, caret_);
        std::wstring selected;
        for (std::size_t line = from.line; line <= to.line && line < lines_.size(); ++line) {
            const std::size_t start = line == from.line ? from.column : 0;
            const std::size_t end = line == to.line ? to.column : lines_[line].size();
            if (line > from.line) selected += L'\n';
            selected += lines_[line].substr(start, end - start);
        }
        return Narrow(selected);
    }

private:
    // A place in the text: its line, and the character in it.
    struct Place {
        std::size_t line = 0;
        std::size_t column = 0;
        // Compares line before column, in the order of declaration; std::min and std::max rely on
        // it to put a selection dragged backwards in order.
        auto operator<=>(const Place&) const = default;
    };

    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_PAINT:
                PaintWith([this](HDC context, RECT area) { Draw(context, area); });
                return 0;
            case WM_GETFONT:
                return reinterpret_cast<LRESULT>(Font());
            case WM_VSCROLL:
                Scrolled(LOWORD(wParam));
                return 0;
            case WM_MOUSEWHEEL:
                // A fine wheel turns by less than a notch a time.
                wheelDelta_ += GET_WHEEL_DELTA_WPARAM(wParam);
                // With a notch of 120, three turns of 50 add up to 150: the third reports one
                // notch and 30 is kept. Turns towards the user are negative and count the same
                // way.
                if (onWheel_ && wheelDelta_ / WHEEL_DELTA != 0) onWheel_(wheelDelta_ / WHEEL_DELTA);
                wheelDelta_ %= WHEEL_DELTA;
                return 0;
            case WM_LBUTTONDOWN:
                ::SetFocus(Window());
                // The capture keeps moves and the release coming when the pointer leaves the
                // window, so a drag can end outside it.
                SetCapture(Window());
                selecting_ = true;
                anchor_ = caret_ = PlaceAt(lParam);
                InvalidateRect(Window(), nullptr, TRUE);
                return 0;
            case WM_MOUSEMOVE:
            case WM_LBUTTONUP:
                if (!selecting_) return 0;
                caret_ = PlaceAt(lParam);
                if (message == WM_LBUTTONUP) {
                    selecting_ = false;
                    ReleaseCapture();
                }
                InvalidateRect(Window(), nullptr, TRUE);
                return 0;
            default:
                RedrawFocusFrame(Window(), message, wParam);
                return std::nullopt;
        }
    }

    // The scroll bar's own arrows, track and thumb scroll the text as it asks.
    void Scrolled(WORD request) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        // The message itself carries only 16 bits of the thumb's position, too few for a long
        // text; nTrackPos holds all 32.
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(Window(), SB_VERT, &info);
        const int line = LineHeight();
        const int page = std::max(line, ShownHeight() - line);
        const int toThumb = info.nTrackPos - top_;
        const std::map<WORD, int> steps{
            {SB_LINEUP, -line},  {SB_LINEDOWN, line},      {SB_PAGEUP, -page},
            {SB_PAGEDOWN, page}, {SB_THUMBTRACK, toThumb}, {SB_THUMBPOSITION, toThumb},
        };
        const auto step = steps.find(request);
        if (step == steps.end()) return;
        // For a text of 1600 in a window of 200 the offset ends at 1400; the inner max keeps the
        // upper limit at 0 when the text is shorter than the window.
        ScrollTo(std::clamp(top_ + step->second, 0, std::max(0, TextHeight() - ShownHeight())));
    }

    void ShowScrollPosition() {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        // The range includes its end: a height of 1600 gives 0 to 1599, and with a page of 200 the
        // thumb stops at 1599 - 200 + 1 = 1400, the limit Scrolled uses.
        info.nMax = std::max(0, TextHeight() - 1);
        info.nPage = static_cast<UINT>(ShownHeight());
        info.nPos = top_;
        SetScrollInfo(Window(), SB_VERT, &info, TRUE);
    }

    int ShownHeight() const {
        RECT area{};
        GetClientRect(Window(), &area);
        return MulDiv(area.bottom, USER_DEFAULT_SCREEN_DPI, Dpi());
    }

    int TextHeight() const { return static_cast<int>(lines_.size()) * LineHeight(); }

    // Lines stand a line height at 96 dpi apart, as the layer counts them.
    Place PlaceAt(LPARAM point) const {
        if (lines_.empty()) return {};
        // A captured pointer above the window has a negative y, which the cast to short restores.
        const int y =
            MulDiv(static_cast<short>(HIWORD(point)), USER_DEFAULT_SCREEN_DPI, Dpi()) + top_;
        const std::size_t line =
            std::min(static_cast<std::size_t>(std::max(0, y / LineHeight())), lines_.size() - 1);
        HDC context = GetDC(Window());
        HGDIOBJ previous = SelectObject(context, Font());
        // The x stays in pixels, since ColumnAt measures with the font at the window's own
        // density.
        const std::size_t column =
            ColumnAt(context, lines_[line], static_cast<short>(LOWORD(point)));
        SelectObject(context, previous);
        ReleaseDC(Window(), context);
        return {line, column};
    }

    void Draw(HDC context, RECT area) const {
        const int line = LineHeight();
        const auto first = static_cast<std::size_t>(top_ / line);
        const std::size_t end =
            std::min(lines_.size(), first + static_cast<std::size_t>(ShownHeight() / line + 2));
        for (std::size_t at = first; at < end; ++at) {
            // Scaling each place from the top keeps rounding errors from adding up down the
            // window.
            PaintLine(context, at, Scaled(static_cast<int>(at) * line - top_, Dpi()));
        }
        if (ShowsFocus(Window())) DrawFocusRect(context, &area);
    }

    // The selected part of the line in the system's highlight.
    void PaintLine(HDC context, std::size_t line, int y) const {
        const std::wstring& text = lines_[line];
        // The line painted before may have left the highlight's text colour set.
        SetTextColor(context, TextColour());
        TextOutW(context, 0, y, text.data(), static_cast<int>(text.size()));
        const Place from = std::min(anchor_, caret_);
        const Place to = std::max(anchor_, caret_);
        if (from == to || line < from.line || line > to.line) return;
        const std::size_t start = line == from.line ? from.column : 0;
        const std::size_t stop = line == to.line ? to.column : text.size();
        if (stop <= start) return;
        const int left = WidthOf(context, text, start);
        const int right = WidthOf(context, text, stop);
        const RECT selected{left, y, right, y + Scaled(LineHeight(), Dpi())};
        FillRect(context, &selected, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(context, GetSysColor(COLOR_HIGHLIGHTTEXT));
        TextOutW(context, left, y, text.data() + start, static_cast<int>(stop - start));
    }

    std::vector<std::wstring> lines_;
    int top_ = 0;
    int wheelDelta_ = 0;
    Place anchor_;
    Place caret_;
    bool selecting_ = false;
    std::function<void(int)> onWheel_;
};

}  // namespace

std::unique_ptr<NativeMessageText> MakeNativeMessageText(NativeControl& parent) {
    return std::make_unique<Win32MessageText>(parent);
}

}  // namespace tueftelmond
