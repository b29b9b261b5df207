#pragma once

#include <emscripten/val.h>

#include <string>

#include "platform/TMessageForm.hpp"

namespace tueftelmond {

// The modal <dialog> behind a TMessageForm: title bar, icon, message and OK button. The error
// box is an alert dialog, so screen readers speak it at once.
class WebMessageBox {
public:
    WebMessageBox(TMsgDlgType type, const std::string& caption, const std::string& message);
    ~WebMessageBox();
    WebMessageBox(const WebMessageBox&) = delete;
    WebMessageBox& operator=(const WebMessageBox&) = delete;

    // Centred on the page; returns when the dialog is closed. The element that had the focus
    // before gets it back.
    void ShowModal();
    emscripten::val Element() const;

private:
    void KeyDown(const emscripten::val& event);
    void Close();
    // The selected part of the message, or the whole message, to the clipboard.
    void Copy();

    emscripten::val dialog_;
    emscripten::val text_;
    std::string message_;
    std::string copying_;
};

}  // namespace tueftelmond
