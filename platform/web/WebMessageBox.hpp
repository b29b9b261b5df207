#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

#include "platform/MessageBoxLayout.hpp"
#include "platform/TKeyEvent.hpp"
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

private:
    TMessageMetrics Measure() const;
    // Sizes and places everything by the layer's rule, centred on the page.
    void LayOut();
    // The parts that Tab goes round, in their order.
    std::vector<emscripten::val> TabStops() const;
    void Tab(const TKeyEvent& key) const;
    void KeyDown(const emscripten::val& event);
    void Close();
    // The selected part of the message, or the whole message, to the clipboard.
    void Copy();

    emscripten::val dialog_;
    emscripten::val body_;
    emscripten::val icon_;
    emscripten::val text_;
    emscripten::val ok_;
    std::string message_;
};

}  // namespace tueftelmond
