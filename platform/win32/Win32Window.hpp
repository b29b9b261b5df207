#pragma once

#include <windows.h>

#include "platform/NativeWindow.hpp"
#include "platform/NativeWindowEvents.hpp"
#include "platform/win32/Win32Part.hpp"

namespace tueftelmond {

// A top-level window: a form with a single fixed border, the system menu and the minimise and
// maximise boxes, or a message box with a dialog frame and only a close box. It reports what
// Windows tells it to its events, follows WM_DPICHANGED with everything in it, and answers
// test tools in other processes the component names of its controls. Places and sizes cross
// the interface at 96 dpi of the window's density.
class Win32Window : public Win32Part<NativeWindow> {
public:
    Win32Window(TWindowKind kind, NativeWindowEvents& events);

    void SetColours(TColor::Rgb text, std::optional<TColor::Rgb> background) override;
    void SetAccessible(TAccessibleRole role, std::string_view name,
                       std::string_view description) override;
    void SetClientSize(TSize size) override;
    TSize OuterSize() const override;
    TRect WorkArea() const override;
    TRect OuterRect() const override;
    void MoveTo(TPoint place) override;
    void SetOwner(NativeWindow& owner) override;
    void Show() override;
    void Hide() override;
    bool Shown() const override;
    bool Active() const override;
    void Restore() override;
    void RunModal() override;
    void EndModal() override;

private:
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void NoteFocus();
    void FollowDpi(int newDpi);
    void FollowSuggestedDpi(WPARAM wParam, LPARAM lParam);
    // The window's outer size in pixels for the client size set.
    SIZE Outer() const;
    int ToDesign(int pixels) const;

    TWindowKind kind_;
    NativeWindowEvents& events_;
    TSize client_;
    HWND owner_ = nullptr;
    // The focus the events last heard of.
    HWND knownFocus_ = nullptr;
    bool alert_ = false;
    bool modalEnded_ = false;
};

}  // namespace tueftelmond
