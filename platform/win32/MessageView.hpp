#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/TNative.hpp"

namespace tueftelmond {

// A message box's text: broken into lines at line feeds and wrapped at word boundaries, or
// anywhere in a word too long for a line, and scrolled when it is taller than its window.
// Windows' multi-line edit control would do the same, but Wine's takes minutes to lay out a
// 30,000-character text; this lays it out once, in a time linear in its length, and paints
// only the lines in view. Its window text is the whole message.
class MessageView {
public:
    MessageView(HWND parent, std::wstring text, HFONT font);

    HWND Window() const { return native_.window; }
    // Breaks the text into lines no wider than `width`; returns the height they need.
    int Wrap(int width);
    // Places the view; a scroll bar comes when the lines do not fit the height.
    void Place(int left, int top, int width, int height);
    bool HandleKey(WPARAM key);

private:
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    void ScrollTo(int firstLine);
    int VisibleLines() const;

    TNative native_;
    std::wstring text_;
    HFONT font_;
    int lineHeight_ = 1;
    // Each line as its start and length in the text.
    std::vector<std::pair<std::size_t, std::size_t>> lines_;
    int firstLine_ = 0;
};

}  // namespace tueftelmond
