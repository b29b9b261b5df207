// The behaviour test's driver for the Qt backend: Qt's offscreen platform, real key and mouse
// events through Qt's window-system interface, boxes seen by a timer inside their modal loop.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/qt/KeyTranslator.hpp"
#include "platform/qt/QtMessageBox.hpp"
#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtStyling.hpp"
#include "tests/behaviour/BackendDriver.hpp"

namespace tueftelmond {
namespace {

TRect ToTRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

Qt::KeyboardModifiers ModifiersOf(const TShiftState& held) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, held.shift);
    modifiers.setFlag(Qt::ControlModifier, held.ctrl);
    modifiers.setFlag(Qt::AltModifier, held.alt);
    return modifiers;
}

// What the keyboard types with the key: a letter in the case Shift gives it, nothing with Ctrl.
QString TextOf(const TKeyEvent& key) {
    if (key.letter == 0 || key.shift.ctrl) return {};
    const QChar letter = QChar::fromLatin1(key.letter);
    return key.shift.shift ? QString(letter) : QString(letter.toLower());
}

void Press(QWindow* window, const TKeyEvent& key) {
    QTest::sendKeyEvent(QTest::Click, window, KeyTranslator::ToQtKey(key), TextOf(key),
                        ModifiersOf(key.shift));
}

class QtBoxView : public BoxView {
public:
    explicit QtBoxView(QtMessageBox& box) : box_(box) {}

    std::string Caption() override { return box_.windowTitle().toStdString(); }
    std::string Message() override { return box_.Message().toStdString(); }
    TMsgDlgType Type() override { return box_.Type(); }
    TRect Frame() override { return ToTRect(box_.frameGeometry()); }
    TRect OkButton() override {
        const QPushButton& ok = Ok();
        return ToTRect(QRect(ok.mapToGlobal(QPoint(0, 0)), ok.size()));
    }
    void PressKey(const TKeyEvent& key) override { Press(box_.windowHandle(), key); }
    void ClickOk() override { QTest::mouseClick(&Ok(), Qt::LeftButton); }

private:
    QPushButton& Ok() const { return *box_.findChild<QPushButton*>(); }

    QtMessageBox& box_;
};

class QtDriver : public BackendDriver {
public:
    QtDriver() : palette_(QApplication::palette()) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] { LookForBox(); });
    }
    ~QtDriver() override { QApplication::setPalette(palette_); }

    bool UseTheme(TColor::Rgb face, TColor::Rgb text) override {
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
        form.Show();
        QWidget& window = WidgetOf<QWidget>(form);
        window_ = &window;
        if (!QTest::qWaitForWindowActive(&window)) ADD_FAILURE() << "the form did not get active";
    }

    void PressKey(const TKeyEvent& key) override { Press(Window(), key); }

    void Type(std::string_view text) override {
        for (const char c : text) QTest::keyClick(Window(), c);
    }

    void Click(const TControl& control) override {
        QTest::mouseClick(&WidgetOf<QWidget>(control), Qt::LeftButton);
    }

    std::string FocusedName() override {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName().toStdString() : std::string();
    }

    std::string ShownText(const TControl& control) override {
        const QWidget& widget = WidgetOf<QWidget>(control);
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

    std::string Clipboard() override { return QGuiApplication::clipboard()->text().toStdString(); }

    TRect WorkArea() override {
        return ToTRect(QGuiApplication::primaryScreen()->availableGeometry());
    }

    std::vector<TColor::Rgb> Grab(const TControl& control) override {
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
        if (handler_) {
            poll_.start();
        } else {
            poll_.stop();
        }
    }

private:
    QWindow* Window() const {
        QWidget* active = QApplication::activeWindow();
        return (active != nullptr ? active : window_.data())->windowHandle();
    }

    // Runs inside the box's modal loop; a box the handler leaves open is closed after it.
    void LookForBox() {
        auto* box = dynamic_cast<QtMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == answered_ || !handler_) return;
        answered_ = box;
        if (!QTest::qWaitForWindowActive(box)) ADD_FAILURE() << "the box did not get active";
        QtBoxView view(*box);
        handler_(view);
        if (!answered_.isNull() && answered_->isVisible()) answered_->reject();
    }

    QPalette palette_;
    QPointer<QWidget> window_;
    QTimer poll_;
    QPointer<QtMessageBox> answered_;
    std::function<void(BoxView&)> handler_;
};

}  // namespace

std::unique_ptr<BackendDriver> MakeDriver() { return std::make_unique<QtDriver>(); }

}  // namespace tueftelmond
