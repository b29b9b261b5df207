#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TAccessibleRole.hpp"
#include "platform/TBitBtn.hpp"
#include "platform/TColor.hpp"
#include "platform/TControl.hpp"
#include "platform/TForm.hpp"
#include "platform/TGeometry.hpp"
#include "platform/TKeyEvent.hpp"
#include "platform/TMessageForm.hpp"

namespace tueftelmond {

// A message box while it is open, as the window system shows it.
class BoxView {
public:
    virtual ~BoxView() = default;

    virtual std::string Caption() = 0;
    // The message as shown, each line break a line feed.
    virtual std::string Message() = 0;
    virtual TMsgDlgType Type() = 0;
    // On the screen: the box with its frame, and its OK button.
    virtual TRect Frame() = 0;
    virtual TRect OkButton() = 0;
    // A real key event to the box's focused control, handled before it returns.
    virtual void PressKey(const TKeyEvent& key) = 0;
    virtual void ClickOk() = 0;
    // Which of the box's parts has the focus: "Message", "OK", or "" for neither.
    virtual std::string FocusedPart() = 0;
    // The message's first pixel row shown, at 96 dpi; 0 while it is not scrolled.
    virtual int ScrollTop() = 0;
    // The wheel turned over the message, by notches (positive away from the user).
    virtual void Wheel(int notches) = 0;
    // Selects characters of the message as shown, as the pointer would, from the start of its
    // first line.
    virtual void SelectInMessage(int first, int count) = 0;
    // Minimises the box as its window menu would, and tells whether it is minimised now, once
    // the window system has handled what that caused.
    virtual void Minimise() = 0;
    virtual bool Minimised() = 0;
};

// What the behaviour test needs of a backend, done the way the window system does it: real key
// and mouse events through the backend's own event loop, and what the screen shows read back.
class BackendDriver {
public:
    virtual ~BackendDriver() = default;

    // The desktop's button face and window text for the forms created after it; false where
    // the backend cannot set them.
    virtual bool UseTheme(TColor::Rgb face, TColor::Rgb text) = 0;
    // Shows the form and waits until it is active and has the focus it starts with.
    virtual void Show(TForm& form) = 0;

    // A real key event to the focused control, handled before it returns; boxes it opens are
    // handed to the WhenBoxOpens handler inside their modal loop.
    virtual void PressKey(const TKeyEvent& key) = 0;
    // Typed characters, as a keyboard types them, into the focused control.
    virtual void Type(std::string_view text) = 0;
    virtual void Click(const TControl& control) = 0;

    // The Name() of the control with the focus, "" for none.
    virtual std::string FocusedName() = 0;
    virtual std::string ShownText(const TControl& control) = 0;
    virtual int CaretPosition(const TControl& edit) = 0;
    virtual std::string ToolTip(const TControl& control) = 0;
    virtual bool DrawnAsDefault(const TBitBtn& button) = 0;
    virtual std::string Clipboard() = 0;
    virtual TRect WorkArea() = 0;
    // The form's window on the screen, frame and all.
    virtual TRect Frame(const TForm& form) = 0;
    // Whether the form's window takes input from the keyboard and the pointer now.
    virtual bool AcceptsInput(const TForm& form) = 0;
    // What a screen reader is told the control is, read through the platform's accessibility
    // interface.
    virtual TAccessibleRole AccessibleRole(const TControl& control) = 0;
    virtual std::string AccessibleName(const TControl& control) = 0;
    // The control as drawn, its pixels row by row.
    virtual std::vector<TColor::Rgb> Grab(const TControl& control) = 0;

    // Every box that opens from now on is handed to the handler inside its modal loop; one the
    // handler leaves open is closed after it.
    virtual void WhenBoxOpens(std::function<void(BoxView&)> handler) = 0;
};

// The driver of the backend the test is built for.
std::unique_ptr<BackendDriver> MakeDriver();

}  // namespace tueftelmond
