#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/NativeMessageText.hpp"
#include "platform/win32/Win32Part.hpp"

namespace tueftelmond {

// A message box's text in a window of the layer's own class: the lines as given, painted only
// where in view, scrolled by the pixel, selected with the pointer. Windows' multi-line edit
// control would do the same, but Wine's takes minutes to lay out a 30,000-character text. Its
// window text is its accessible name, the whole message, as screen readers read it.
class Win32MessageText : public Win32Part<NativeMessageText> {
public:
    explicit Win32MessageText(const NativeControl& parent);

    void SetText(std::string_view text) override;
    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override;
    int LineHeight() const override;
    int ScrollBarWidth() const override;
    void SetScrolls(bool scrolls) override;
    int ScrollTop() const override;
    void ScrollTo(int top) override;
    std::string SelectedText() const override;
    void SetOnWheel(std::function<void(int notches)> handler) override;

private:
    // A place in the text: its line, and the character in it.
    struct Place {
        std::size_t line = 0;
        std::size_t column = 0;
        auto operator<=>(const Place&) const = default;
    };

    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Draw(HDC context, RECT area) const;
    void PaintLine(HDC context, std::size_t line, int y) const;
    void ShowScrollPosition();
    void Scrolled(WORD request);
    int ShownHeight() const;
    int TextHeight() const;
    Place PlaceAt(LPARAM point) const;

    std::vector<std::wstring> lines_;
    int top_ = 0;
    int wheelDelta_ = 0;
    Place anchor_;
    Place caret_;
    bool selecting_ = false;
    std::function<void(int)> onWheel_;
};

}  // namespace tueftelmond
