// The behaviour test's driver for the Qt backend: Qt's offscreen platform, real key and mouse
// events through Qt's window-system interface, boxes seen by a timer inside their modal loop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include "platform/qt/KeyTranslator.hpp"
#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtStyling.hpp"
#include "platform/qt/QtWindow.hpp"
#include "tests/behaviour/BackendDriver.hpp"
#include "tests/support/ModalBoxWatcher.hpp"
#include "tests/support/NamedWidgets.hpp"

namespace tueftelmond {
namespace {

// Drives real Qt widgets and reads back what they show. A test shows a form through QtDriver,
// which remembers the form and its window; later calls send key and mouse events to the widgets
// and query their state. Show has to come before keys are sent, unless another window is active.
// For modal boxes, WhenBoxOpens stores a handler and starts a timer; the box's own modal loop runs
// the ticks, and LookForBox wraps the box in a QtBoxView and passes it to the handler. The palette
// belongs to the whole application, so the driver saves and restores it.
TRect ToTRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// Starts from no modifiers and adds one flag for each held key: Shift and Ctrl held give
// ShiftModifier | ControlModifier.
Qt::KeyboardModifiers ModifiersOf(const TShiftState& held) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, held.shift);
    modifiers.setFlag(Qt::ControlModifier, held.ctrl);
    modifiers.setFlag(Qt::AltModifier, held.alt);
    return modifiers;
}

// What the keyboard types with the key: a letter in the case Shift gives it, nothing with Ctrl.
QString TextOf(const TKeyEvent& key) {
    // A key without a letter, such as an arrow, types nothing. Alt does not empty the text.
    if (key.letter == 0 || key.shift.ctrl) return {};
    const QChar letter = QChar::fromLatin1(key.letter);
    // The letter is passed on as it stands with Shift and lowered without: 'A' types "A" or "a".
    return key.shift.shift ? QString(letter) : QString(letter.toLower());
}

// Sends a press and a release. The target is the window, not a widget, so Qt itself tries
// shortcuts and finds the focused widget.
void Press(QWindow* window, const TKeyEvent& key) {
    QTest::sendKeyEvent(QTest::Click, window, KeyTranslator::ToQtKey(key), TextOf(key),
                        ModifiersOf(key.shift));
}

// What screen readers are told, back in the layer's words.
TAccessibleRole FromQt(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Window:
            return TAccessibleRole::Window;
        case QAccessible::Dialog:
            return TAccessibleRole::Dialog;
        case QAccessible::AlertMessage:
            return TAccessibleRole::Alert;
        case QAccessible::Heading:
            return TAccessibleRole::Heading;
        case QAccessible::Grouping:
            return TAccessibleRole::Grouping;
        case QAccessible::EditableText:
            return TAccessibleRole::Text;
        case QAccessible::Button:
            return TAccessibleRole::Button;
        case QAccessible::Graphic:
            return TAccessibleRole::Icon;
        // Roles without a case above, QAccessible::StaticText among them, count as labels.
        default:
            return TAccessibleRole::Label;
    }
}

// Holds references into an open box and owns nothing, so a handler may use the view just as long
// as the box's widgets exist.
class QtBoxView : public BoxView {
public:
    // The casts to references throw std::bad_cast if the box's native parts are not a QTextEdit
    // and a QPushButton.
    explicit QtBoxView(const TMessageForm& box)
        : box_(box),
          window_(WidgetOf(box)),
          text_(dynamic_cast<QTextEdit&>(NativeTextOf(box))),
          ok_(dynamic_cast<QPushButton&>(NativeOkOf(box))) {}

    std::string Caption() override { return window_.windowTitle().toStdString(); }
    std::string Message() override { return box_.Message(); }
    TMsgDlgType Type() override { return box_.Type(); }
    TRect Frame() override { return ToTRect(window_.frameGeometry()); }
    // The button's position is relative to its parent, so its corner is mapped to the screen to be
    // comparable with Frame().
    TRect OkButton() override { return ToTRect(QRect(ok_.mapToGlobal(QPoint(0, 0)), ok_.size())); }
    void PressKey(const TKeyEvent& key) override { Press(window_.windowHandle(), key); }
    void ClickOk() override { QTest::mouseClick(&ok_, Qt::LeftButton); }
    std::string FocusedPart() override {
        // No focus at all, or focus on some other widget, gives the empty string.
        const QWidget* focus = QApplication::focusWidget();
        if (focus == &text_) return "Message";
        return focus == &ok_ ? "OK" : "";
    }
    int ScrollTop() override { return text_.verticalScrollBar()->value(); }
    void Wheel(int notches) override {
        QWidget* viewport = text_.viewport();
        const QPointF inside(viewport->width() / 2.0, viewport->height() / 2.0);
        // Qt counts 120 units of angle to a wheel notch, and positive values scroll up: -2 notches
        // send -240 and move the text down. The pixel delta stays empty, so the angle counts.
        QWheelEvent wheel(inside, viewport->mapToGlobal(inside), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
    }
    // Pressed at the first character and released after the last, as the pointer selects.
    void SelectInMessage(int first, int count) override {
        // A QTextEdit gets its mouse events through its viewport, and At() answers in the
        // viewport's coordinates.
        QWidget* viewport = text_.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, At(first));
        // A move has no button that caused it, but must report the left one as held, or the text
        // edit would not extend the selection. With first 3 and count 4 the drag goes from
        // position 3 to 7 and selects characters 3 to 6.
        QMouseEvent drag(QEvent::MouseMove, At(first + count),
                         viewport->mapToGlobal(At(first + count)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drag);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, At(first + count));
    }
    void Minimise() override {
        // Adds the flag to the present state, so that a maximised window keeps that flag too.
        window_.setWindowState(window_.windowState() | Qt::WindowMinimized);
    }
    bool Minimised() override {
        // Pending events are handled first, so that a change of the window's state still in the
        // queue shows in the answer.
        QCoreApplication::processEvents();
        return window_.isMinimized();
    }

private:
    // The middle of the left edge of the character at the position in the shown text.
    QPoint At(int position) const {
        // A cursor of its own on the same document, so that measuring leaves the text edit's caret
        // and selection alone.
        QTextCursor cursor(text_.document());
        cursor.setPosition(position);
        return text_.cursorRect(cursor).center();
    }

    const TMessageForm& box_;
    QWidget& window_;
    QTextEdit& text_;
    QPushButton& ok_;
};

class QtDriver : public BackendDriver {
public:
    QtDriver() : palette_(QApplication::palette()) {
        poll_.setInterval(5);
        // The timer is a member, so the connection ends with the driver and the captured pointer
        // cannot outlive it.
        QObject::connect(&poll_, &QTimer::timeout, [this] { LookForBox(); });
    }
    ~QtDriver() override { QApplication::setPalette(palette_); }

    bool UseTheme(TColor::Rgb face, TColor::Rgb text) override {
        // Begins with the current palette, so the roles not set below keep their colours. Setting
        // a role without a group covers the active, inactive and disabled groups alike.
        QPalette palette = QApplication::palette();
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::Button, QPalette::Base}) {
            palette.setColor(role, ToQColor(face));
        }
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            palette.setColor(role, ToQColor(text));
        }
        QApplication::setPalette(palette);
        return true;
    }

    void Show(TForm& form) override {
        form_ = &form;
        form.Show();
        QWidget& window = WidgetOf<QWidget>(form);
        window_ = &window;
        // Activation arrives through the event loop, and keys go to the active window. A timeout
        // marks the test as failed but lets it run on.
        if (!QTest::qWaitForWindowActive(&window)) ADD_FAILURE() << "the form did not get active";
    }

    void PressKey(const TKeyEvent& key) override { Press(Window(), key); }

    void Type(std::string_view text) override {
        // The target is looked up again for every character, so if one of them opens a window, the
        // rest go there.
        for (const char c : text) QTest::keyClick(Window(), c);
    }

    void Click(const TControl& control) override {
        // Without a position QTest clicks the centre of the widget.
        QTest::mouseClick(&WidgetOf<QWidget>(control), Qt::LeftButton);
    }

    std::string FocusedName() override {
        return form_ != nullptr ? NameOfWidget(*form_, QApplication::focusWidget()).toStdString()
                                : std::string();
    }

    std::string ShownText(const TControl& control) override {
        const QWidget& widget = WidgetOf<QWidget>(control);
        // The widget's Qt class decides where its text is read; a widget that is none of these
        // three gives an empty string.
        if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
            return edit->text().toStdString();
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
            return button->text().toStdString();
        }
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            return label->text().toStdString();
        }
        return {};
    }

    int CaretPosition(const TControl& edit) override {
        return WidgetOf<QLineEdit>(edit).cursorPosition();
    }

    std::string ToolTip(const TControl& control) override {
        return WidgetOf<QWidget>(control).toolTip().toStdString();
    }

    bool DrawnAsDefault(const TBitBtn& button) override {
        return WidgetOf<QPushButton>(button).isDefault();
    }

    TRect Frame(const TForm& form) override { return ToTRect(WidgetOf(form).frameGeometry()); }

    bool AcceptsInput(const TForm& form) override { return WidgetOf<QtWindow>(form).TakesInput(); }

    TAccessibleRole AccessibleRole(const TControl& control) override {
        return FromQt(Accessible(control).role());
    }

    std::string AccessibleName(const TControl& control) override {
        return Accessible(control).text(QAccessible::Name).toStdString();
    }

    std::string Clipboard() override { return QGuiApplication::clipboard()->text().toStdString(); }

    TRect WorkArea() override {
        return ToTRect(QGuiApplication::primaryScreen()->availableGeometry());
    }

    std::vector<TColor::Rgb> Grab(const TControl& control) override {
        // Renders the widget with its children into an image. The pixels are stored row by row
        // from the top: in an image 10 wide, x 2 and y 1 land at index 12.
        const QImage image = WidgetOf<QWidget>(control).grab().toImage();
        std::vector<TColor::Rgb> pixels;
        pixels.reserve(static_cast<std::size_t>(image.width() * image.height()));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) pixels.push_back(ToRgb(image.pixelColor(x, y)));
        }
        return pixels;
    }

    void WhenBoxOpens(std::function<void(BoxView&)> handler) override {
        handler_ = std::move(handler);
        // An empty handler ends the polling.
        if (handler_) {
            poll_.start();
        } else {
            poll_.stop();
        }
    }

private:
    QWindow* Window() const {
        // An open box that is active gets the keys before the form. With no active window, the one
        // given to Show must still exist.
        QWidget* active = QApplication::activeWindow();
        return (active != nullptr ? active : window_.data())->windowHandle();
    }

    static QAccessibleInterface& Accessible(const TControl& control) {
        // Qt keeps the interface in its own cache, so callers must not delete it.
        return *QAccessible::queryAccessibleInterface(&WidgetOf(control));
    }

    // Runs inside the box's modal loop; a box the handler leaves open is closed after it, as
    // its close box would close it.
    void LookForBox() {
        const TMessageForm* box = ModalBoxWatcher::OpenBox();
        // The timer goes on ticking while a box is open, so a box already handed over is skipped.
        if (box == nullptr || &WidgetOf(*box) == answered_ || !handler_) return;
        // Set before the handler runs, because the handler may process events, as Minimised()
        // does, and a tick in there would hand over the same box again.
        answered_ = &WidgetOf(*box);
        if (!ModalBoxWatcher::WaitUntilActive(*answered_)) {
            ADD_FAILURE() << "the box did not get active";
        }
        QtBoxView view(*box);
        handler_(view);
        // The handler may have closed or destroyed the box, so it is reached through the QPointer,
        // which is null once the widget is gone.
        if (!answered_.isNull() && answered_->isVisible()) answered_->close();
    }

    QPalette palette_;
    QPointer<QWidget> window_;
    const TForm* form_ = nullptr;
    QTimer poll_;
    // The box handed over last. As a QPointer it clears itself when the box is destroyed, so a
    // later box at the same address is not taken for it.
    QPointer<QWidget> answered_;
    std::function<void(BoxView&)> handler_;
};

}  // namespace

std::unique_ptr<BackendDriver> MakeDriver() { return std::make_unique<QtDriver>(); }

}  // namespace tueftelmond
