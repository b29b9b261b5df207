#pragma once

#include "platform/win32/TNative.hpp"

namespace tueftelmond {

// A native part of the interface given, shown by its window: every part answers the common
// part of the interface through its TNative.
template <class Interface>
class Win32Part : public Interface, public TNative {
public:
    using TNative::TNative;

    void SetName(std::string_view name) override { TNative::SetName(name); }
    void SetBounds(const TRect& bounds) override { TNative::SetBounds(bounds); }
    void SetText(std::string_view text) override { TNative::SetText(text); }
    void SetFont(const TFont& font) override { TNative::SetFont(font); }
    void SetColours(TColor::Rgb text, std::optional<TColor::Rgb> background) override {
        TNative::SetColours(text, background);
    }
    void SetVisible(bool visible) override { TNative::SetVisible(visible); }
    void SetEnabled(bool enabled) override { TNative::SetEnabled(enabled); }
    void SetToolTip(std::string_view text) override { TNative::SetToolTip(text); }
    void SetLabelled(NativeControl& labelled) override { TNative::SetLabelled(labelled); }
    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override {
        TNative::SetAccessible(role, name, description);
    }
    bool HasFocus() const override { return TNative::HasFocus(); }
    bool CanFocus() const override { return TNative::CanFocus(); }
    void SetFocus() override { TNative::SetFocus(); }
    int TextWidth(std::string_view text) const override { return TNative::TextWidth(text); }
};

}  // namespace tueftelmond
