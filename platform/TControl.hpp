#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NativeControl.hpp"
#include "platform/TFont.hpp"
#include "platform/TGeometry.hpp"
#include "platform/TObject.hpp"

namespace tueftelmond {

class TForm;

// A control of a form, or the form itself. A control owns the controls created in it and
// frees them with itself; its place is given in pixels at 96 dpi, relative to its parent.
class TControl : public TObject {
public:
    ~TControl() override;

    TControl* Parent() const;
    // The controls created in this one, in the order they were created.
    const std::vector<std::unique_ptr<TControl>>& Controls() const;
    // The form the control is on; the form itself for a form.
    TForm* Form() const;

    // The component's name, by which tests and accessibility tools find the control.
    void SetName(std::string_view name);
    const std::string& Name() const;
    void SetBounds(int left, int top, int width, int height);
    const TRect& Bounds() const;
    // Inherited by the children that have no font of their own.
    void SetFont(const TFont& font);
    // The control's own font, else the one it inherits; none where no control set one.
    const TFont* Font() const;

    // What the keyboard rules ask of a control: whether Tab stops on it, whether the arrow
    // keys may step onto it, and whether it takes typed characters (and so keeps the arrow
    // keys and bare letters for itself).
    virtual bool TabStop() const { return false; }
    virtual bool ArrowStop() const { return true; }
    virtual bool TakesTyping() const { return false; }
    // The window system's answers: whether the control has the keyboard focus, and whether it
    // can take it now (shown and enabled).
    bool Focused() const;
    bool CanFocus() const;
    // The form hears of the change at once, whether or not its window is active.
    virtual void SetFocus();

    // Tells the native part again everything that depends on the theme and on the other
    // controls (colours, glyphs, accessible names), for this control and all inside it.
    void Refresh();

protected:
    TControl(TControl* parent, std::unique_ptr<NativeControl> native);
    NativeControl& Native() const;

    // The font's colour, made readable on the button face the control stands on.
    TColor::Rgb TextColour() const;
    // This control's part of Refresh.
    virtual void DrawColours();
    virtual void Describe() {}

private:
    friend NativeControl& NativeOf(const TControl& control);
    template <class Control>
    friend Control* CreateControl(TControl& parent, std::string_view name, int left, int top,
                                  int width, int height);

    template <class Control>
    Control& Adopt(std::unique_ptr<Control> control) {
        Control& adopted = *control;
        controls_.push_back(std::move(control));
        return adopted;
    }
    void ApplyFont();

    std::unique_ptr<NativeControl> native_;
    std::vector<std::unique_ptr<TControl>> controls_;
    TControl* parent_;
    std::string name_;
    TRect bounds_;
    std::optional<TFont> font_;
};

// Creates a named control in its place inside the parent, which owns it.
template <class Control>
Control* CreateControl(TControl& parent, std::string_view name, int left, int top, int width,
                       int height) {
    Control& control = parent.Adopt(std::make_unique<Control>(parent));
    control.SetName(name);
    control.SetBounds(left, top, width, height);
    control.ApplyFont();
    control.Refresh();
    return &control;
}

}  // namespace tueftelmond
