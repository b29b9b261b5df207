#pragma once

#include "platform/win32/TNative.hpp"
#include "platform/win32/ToolTip.hpp"
#include "platform/win32/Win32Text.hpp"

namespace tueftelmond {

// A native part of the interface given, shown by its window: every part answers the common
// part of the interface so, through its TNative where that keeps what it was told.
template <class Interface>
class Win32Part : public Interface, public TNative {
public:
    using TNative::TNative;

    void SetName(std::string_view name) override { TNative::SetName(name); }
    void SetBounds(const TRect& bounds) override { TNative::SetBounds(bounds); }
    void SetText(std::string_view text) override {
        SetWindowTextW(Window(), Widen(text).c_str());
        InvalidateRect(Window(), nullptr, TRUE);
    }
    void SetFont(const TFont& font) override { TNative::SetFont(font); }
    void SetColours(TColor::Rgb text, std::optional<TColor::Rgb> background) override {
        TNative::SetColours(text, background);
    }
    void SetVisible(bool visible) override { ShowWindow(Window(), visible ? SW_SHOWNA : SW_HIDE); }
    void SetEnabled(bool enabled) override { EnableWindow(Window(), enabled ? TRUE : FALSE); }
    void SetToolTip(std::string_view text) override { ShowToolTip(Window(), Widen(text)); }
    void SetLabelled(NativeControl& labelled) override { TNative::SetLabelled(labelled); }
    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override {
        TNative::SetAccessible(role, name, description);
    }
    bool HasFocus() const override { return GetFocus() == Window(); }
    bool CanFocus() const override {
        return IsWindowVisible(Window()) != FALSE && IsWindowEnabled(Window()) != FALSE;
    }
    // The layer tells its window of the move itself.
    void SetFocus() override { ::SetFocus(Window()); }
    int TextWidth(std::string_view text) const override { return TNative::TextWidth(text); }
};

}  // namespace tueftelmond
