#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "platform/MessageBoxLayout.hpp"
#include "platform/TGeometry.hpp"
#include "platform/TMessageForm.hpp"
#include "platform/win32/MessageView.hpp"
#include "platform/win32/TNative.hpp"

namespace tueftelmond {

// The window of a TMessageForm while it is shown, laid out and keyed by the layer's rules:
// the kind's system icon, the message in a text that wraps and, when taller than the screen
// allows, scrolls, and one OK button that Enter and Escape press too. It disables its owner, the
// window that was active, while it runs, and gives the owner back the keyboard and its focused
// control when closed. It opens at the density of its owner's monitor and follows WM_DPICHANGED.
class ModalBox {
public:
    ModalBox(TNative& native, TMsgDlgType type, const std::string& caption,
             const std::string& message);
    ModalBox(const ModalBox&) = delete;
    ModalBox& operator=(const ModalBox&) = delete;
    ~ModalBox();

    void Run();

private:
    void CreateControls();
    void ShowAtDensity();
    TMessageMetrics Measure(HDC context) const;
    SIZE Layout(const TRect& work);
    void FollowDpi(WPARAM wParam, LPARAM lParam);
    bool HandleKey(const MSG& message);
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CopyMessage() const;
    void Close();

    TNative& native_;
    TMsgDlgType type_;
    std::string message_;
    std::wstring wideMessage_;
    HWND owner_;
    HWND ownerFocus_;
    // The density of the monitor the owner is on.
    int dpi_;
    FontHandle font_;
    TNative icon_;
    IconHandle iconImage_;
    std::unique_ptr<MessageView> text_;
    TNative ok_;
    bool closed_ = false;
};

}  // namespace tueftelmond
