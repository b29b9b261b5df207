#pragma once

#include <emscripten/val.h>

#include "platform/NativeWindow.hpp"
#include "platform/NativeWindowEvents.hpp"
#include "platform/web/WebPart.hpp"

namespace tueftelmond {

// A window of the page: a frame with a title bar (its caption and a close cross) over the
// client area. A form is a region of the page's <main>; a box is a modal <dialog>, which the
// browser shows over everything else and which makes the rest of the page inert while open.
class WebWindow : public WebPart<NativeWindow> {
public:
    WebWindow(TWindowKind kind, NativeWindowEvents& events);

    TWindowKind Kind() const { return kind_; }

    void SetText(std::string_view text) override;
    void SetEnabled(bool enabled) override;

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
    void ReportEvents();
    // Reported again while the new arrangement itself changes the work area, as a scroll bar
    // of the page's that comes or goes does.
    void ReportWorkAreaChanged();
    bool Enabled() const;

    TWindowKind kind_;
    NativeWindowEvents& events_;
    emscripten::val caption_;
    bool waiting_ = false;
};

}  // namespace tueftelmond
