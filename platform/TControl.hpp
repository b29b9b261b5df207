#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TFont.hpp"
#include "platform/TObject.hpp"

namespace tueftelmond {

// The window system's own object behind a control: a QWidget* with Qt, an HWND with Win32.
using TNativeHandle = void*;

// What the backend keeps of one control; each backend defines it.
struct TNative;

// A control of a form, or the form itself. A control owns the controls created in it and
// frees them with itself; its place is given in pixels at 96 dpi, relative to its parent.
class TControl : public TObject {
public:
    ~TControl() override;

    TControl* Parent() const;
    // The controls created in this one, in the order they were created.
    const std::vector<std::unique_ptr<TControl>>& Controls() const;

    // The component's name, by which tests and accessibility tools find the control.
    void SetName(std::string_view name);
    const std::string& Name() const;
    void SetBounds(int left, int top, int width, int height);
    void SetFont(const TFont& font);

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
    void SetFocus();

    // For the backend and for tests; the program itself never reaches past the layer.
    TNativeHandle Handle() const;

protected:
    TControl(TControl* parent, std::unique_ptr<TNative> native);
    TNative& Native() const;

private:
    // Each backend's way to the native part of a control.
    friend TNative& NativeOf(const TControl& control);
    template <class Control>
    friend Control* CreateControl(TControl& parent, std::string_view name, int left, int top,
                                  int width, int height);

    template <class Control>
    Control& Adopt(std::unique_ptr<Control> control) {
        Control& adopted = *control;
        controls_.push_back(std::move(control));
        return adopted;
    }

    std::unique_ptr<TNative> native_;
    std::vector<std::unique_ptr<TControl>> controls_;
    TControl* parent_;
    std::string name_;
};

// Creates a named control in its place inside the parent, which owns it.
template <class Control>
Control* CreateControl(TControl& parent, std::string_view name, int left, int top, int width,
                       int height) {
    Control& control = parent.Adopt(std::make_unique<Control>(parent));
    control.SetName(name);
    control.SetBounds(left, top, width, height);
    return &control;
}

}  // namespace tueftelmond
