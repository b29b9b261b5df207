#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/NativeWindow.hpp"
#include "platform/NativeWindowEvents.hpp"
#include "platform/qt/QtPart.hpp"

class QEventLoop;

namespace tueftelmond {

class TopLevelWindow;

// A top-level window of fixed size that reports what happens to it to the layer: its keys
// (through the KeyTranslator), its focus, activation, closing, minimising, the theme and the
// screen. A box is modal as Qt has it, so that the window manager keeps it above its owner.
class QtWindow : public QtPart<QWidget, NativeWindow> {
public:
    QtWindow(TWindowKind kind, NativeWindowEvents& events);
    ~QtWindow() override;

    void SetBounds(const TRect&) override {}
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

    TKeyOutcome KeyDown(const TKeyEvent& key);
    // Whether input from the keyboard and the pointer reaches the window now: neither refused
    // by SetEnabled(false) nor blocked by a box.
    bool TakesInput() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool Inside(const QObject* object) const;

    TWindowKind kind_;
    NativeWindowEvents& events_;
    TopLevelWindow* topLevel_;
    QMetaObject::Connection focusWatch_;
    QPointer<QWidget> owner_;
    QEventLoop* modalLoop_ = nullptr;
    bool refusesInput_ = false;
    bool blocked_ = false;
};

}  // namespace tueftelmond
