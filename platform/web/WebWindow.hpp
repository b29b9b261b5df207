#pragma once

#include <string>

#include "platform/NativeWindow.hpp"
#include "platform/NativeWindowEvents.hpp"
#include "platform/web/WebPart.hpp"

namespace tueftelmond {

// A window of the page: a frame with a title bar (its caption and a close cross) over the
// client area. A form is a region of the page's <main>; a box is a modal <dialog>, which the
// browser shows over everything else and which makes the rest of the page inert while open.
class WebWindow : public WebPart<NativeWindow> {
public:
    // The frame's border and its title bar, set here rather than left to the page's style: a
    // form's size follows from them and its client area's, without laying out the page.
    static constexpr int kBorder = 1;
    static constexpr int kTitleBarHeight = 24;

    WebWindow(TWindowKind kind, NativeWindowEvents& events);

    TWindowKind Kind() const { return kind_; }

    // The page's tab shows the caption of its window, as a task bar does.
    void SetText(std::string_view text) override;
    // Inert, the window looks the same and takes no input.
    void SetEnabled(bool enabled) override {
        enabled_ = enabled;
        element_.ToggleAttribute("inert", !enabled);
    }
    // A modal <dialog> stands over every window of the page already.
    void SetOwner(NativeWindow&) override {}

    // The viewport is the page's screen.
    TRect WorkArea() const override { return ViewportRect(); }
    void SetClientSize(TSize size) override;
    TSize OuterSize() const override;
    TRect OuterRect() const override;
    void MoveTo(TPoint place) override {
        place_ = place;
        element_.SetPixels("left", place.x);
        element_.SetPixels("top", place.y);
    }

    void Show() override;
    void Hide() override;
    bool Shown() const override;
    bool Active() const override;
    // The page's windows are never minimised on their own: only the browser's window is.
    void Restore() override {}
    void RunModal() override;
    void EndModal() override;

private:
    void ReportEvents();
    // Reported again while the new arrangement itself changes the work area, as a scroll bar
    // of the page's that comes or goes does.
    void ReportWorkAreaChanged();

    TWindowKind kind_;
    NativeWindowEvents& events_;
    PageElement caption_;
    std::string captionText_;
    TSize clientSize_;
    TPoint place_;
    // A form is shown and hidden by the program alone; a box, by the browser too.
    bool formShown_ = false;
    bool enabled_ = true;
    bool waiting_ = false;
};

}  // namespace tueftelmond
