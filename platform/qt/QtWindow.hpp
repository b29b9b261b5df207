#pragma once

#include <QPointer>
#include <QScreen>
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

    // The caption and the client area, whose size is the window's, fixed; the layer places
    // the window by its outer corner alone.
    void SetText(std::string_view text) override { setWindowTitle(ToQString(text)); }
    void SetClientSize(TSize size) override { setFixedSize(size.width, size.height); }
    void SetBounds(const TRect&) override {}
    TSize OuterSize() const override;
    void MoveTo(TPoint place) override;
    TRect OuterRect() const override { return ToTRect(frameGeometry()); }
    TRect WorkArea() const override { return ToTRect(screen()->availableGeometry()); }

    // What the window manager is asked to do with the window, and what it did.
    void Show() override;
    void Hide() override;
    void Restore() override;
    void SetOwner(NativeWindow& owner) override;
    bool Shown() const override { return isVisible(); }
    bool Active() const override { return isActiveWindow(); }

    // A box's own turn of the event loop, and the input the window refuses meanwhile.
    void RunModal() override;
    void EndModal() override;
    void SetEnabled(bool enabled) override;
    // Whether input from the keyboard and the pointer reaches the window now: neither refused
    // by SetEnabled(false) nor blocked by a box.
    bool TakesInput() const { return !refusesInput_ && !blocked_; }
    TKeyOutcome KeyDown(const TKeyEvent& key) { return events_.KeyDown(key); }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static TRect ToTRect(const QRect& rect) {
        return {rect.x(), rect.y(), rect.width(), rect.height()};
    }
    bool Inside(const QObject* object) const;

    NativeWindowEvents& events_;
    TopLevelWindow* topLevel_;
    QMetaObject::Connection focusWatch_;
    QPointer<QWidget> owner_;
    QEventLoop* modalLoop_ = nullptr;
    bool refusesInput_ = false;
    bool blocked_ = false;
};

}  // namespace tueftelmond
