#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/ApplicationFrame.hpp"
#include "app/uDidoderuvod.hpp"
#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtStyling.hpp"
#include "tests/support/ModalBoxWatcher.hpp"
#include "tests/support/QtTestMain.hpp"

namespace tueftelmond {

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;

    QWidget* Window() const { return &WidgetOf<QWidget>(*form_); }
    QWidget* Control(const QString& name) const {
        if (name == QLatin1String("Form1")) return Window();
        return Window()->findChild<QWidget*>(name);
    }
    template <class Widget>
    Widget* Control(const QString& name) const {
        return qobject_cast<Widget*>(Control(name));
    }
    QString FocusName() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QStringLiteral("<none>");
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Window()->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
    void Type(const QString& text) {
        for (const QChar c : text) QTest::keyClick(Window()->windowHandle(), c.toLatin1());
    }
    void FocusOn(const QString& name) {
        // The heading is no tab stop; the arrow keys are the user's way onto it.
        if (name == QLatin1String("PnlUeberschrift")) {
            Control("GrpBoxEingabe")->setFocus(Qt::OtherFocusReason);
            Press(Qt::Key_Up);
        } else {
            Control(name)->setFocus(Qt::OtherFocusReason);
        }
        QCOMPARE(FocusName(), name);
    }
    void SetInputs(const QString& first, const QString& second) {
        form_->EdtEingabe1->SetText(first.toStdString());
        form_->EdtEingabe2->SetText(second.toStdString());
    }
    static QImage MainIcon() {
        const TIcon::Image image = ApplicationIcon().Images().front();
        return QImage::fromData(image.data(), static_cast<int>(image.size()));
    }
    static QString TextOf(const TEdit* edit) { return QString::fromStdString(edit->Text()); }
    QStringList Outputs() const { return {TextOf(form_->EdtAusgabe1), TextOf(form_->EdtAusgabe2)}; }

private slots:
    void init() {
        form_ = std::make_unique<TForm1>();
        form_->Show();
        QVERIFY(QTest::qWaitForWindowActive(Window()));
    }
    void cleanup() { form_.reset(); }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("parent");

        QTest::newRow("heading") << "PnlUeberschrift" << QRect(14, 14, 435, 53) << "Was mache ich?"
                                 << 27 << true << "Form1";
        QTest::newRow("input group")
            << "GrpBoxEingabe" << QRect(14, 91, 148, 100) << "Eingabe" << 13 << true << "Form1";
        QTest::newRow("first input label") << "LblEingabe1" << QRect(14, 32, 59, 15)
                                           << "Erste Zahl:" << 12 << false << "GrpBoxEingabe";
        QTest::newRow("second input label") << "LblEingabe2" << QRect(14, 67, 66, 15)
                                            << "Zweite Zahl:" << 12 << false << "GrpBoxEingabe";
        QTest::newRow("first input")
            << "EdtEingabe1" << QRect(85, 29, 48, 23) << "" << 12 << true << "GrpBoxEingabe";
        QTest::newRow("second input")
            << "EdtEingabe2" << QRect(85, 64, 48, 23) << "" << 12 << true << "GrpBoxEingabe";
        QTest::newRow("start button") << "BitBtnLosGehts" << QRect(182, 110, 99, 29)
                                      << "Los geht's!" << 11 << false << "Form1";
        QTest::newRow("information button") << "BitBtnInformation" << QRect(182, 152, 99, 29)
                                            << "&Information" << 11 << false << "Form1";
        QTest::newRow("output group")
            << "GrpBoxAusgabe" << QRect(301, 91, 148, 100) << "Ausgabe" << 13 << true << "Form1";
        QTest::newRow("first output label") << "LblAusgabe1" << QRect(14, 32, 59, 15)
                                            << "Erste Zahl:" << 12 << false << "GrpBoxAusgabe";
        QTest::newRow("second output label") << "LblAusgabe2" << QRect(14, 67, 66, 15)
                                             << "Zweite Zahl:" << 12 << false << "GrpBoxAusgabe";
        QTest::newRow("first output, one pixel taller")
            << "EdtAusgabe1" << QRect(85, 29, 48, 24) << "" << 13 << true << "GrpBoxAusgabe";
        QTest::newRow("second output, one pixel taller")
            << "EdtAusgabe2" << QRect(85, 64, 48, 24) << "" << 13 << true << "GrpBoxAusgabe";
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, fontHeight);
        QFETCH(bool, bold);
        QFETCH(QString, parent);

        const QWidget* control = Control(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->font().family(), QStringLiteral("Arial"));
        QCOMPARE(control->font().pixelSize(), fontHeight);
        QCOMPARE(control->font().bold(), bold);
        QString shown;
        if (const auto* label = qobject_cast<const QLabel*>(control)) shown = label->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(control)) shown = box->title();
        if (const auto* button = qobject_cast<const QPushButton*>(control)) shown = button->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(control)) shown = edit->text();
        QCOMPARE(shown, caption);
    }

    void window() {
        QCOMPARE(Window()->windowTitle(), QStringLiteral("Tüftelmond (V1.0)"));
        QCOMPARE(Window()->size(), QSize(464, 204));
        QCOMPARE(Window()->minimumSize(), Window()->maximumSize());
        QCOMPARE(Window()->font().pixelSize(), 11);
        QCOMPARE(Window()->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Button));
        const auto* heading = Control<QLabel>("PnlUeberschrift");
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(heading->frameStyle(), QFrame::Panel | QFrame::Raised);
        QCOMPARE(heading->lineWidth(), 1);
        QCOMPARE(heading->alignment(), Qt::AlignCenter);
        QVERIFY(!form_->EdtEingabe1->ReadOnly());
        QVERIFY(!form_->EdtEingabe2->ReadOnly());
        QVERIFY(form_->EdtAusgabe1->ReadOnly());
        QVERIFY(form_->EdtAusgabe2->ReadOnly());
        for (const QLineEdit* edit : Window()->findChildren<QLineEdit*>()) {
            QVERIFY(edit->text().isEmpty());
        }
    }

    void windowIsCentred() {
        const QRect screen = Window()->screen()->availableGeometry();
        const QRect frame = Window()->frameGeometry();
        QVERIFY(screen.contains(frame));
        QVERIFY(qAbs((frame.left() - screen.left()) - (screen.right() - frame.right())) <= 1);
        QVERIFY(qAbs((frame.top() - screen.top()) - (screen.bottom() - frame.bottom())) <= 1);
    }

    void glyphs() {
        for (const QPushButton* button :
             {Control<QPushButton>("BitBtnLosGehts"), Control<QPushButton>("BitBtnInformation")}) {
            QCOMPARE(button->iconSize(), QSize(18, 18));
            const QImage normal = button->icon().pixmap(QSize(18, 18), 1.0).toImage();
            const QImage greyed =
                button->icon().pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage();
            QCOMPARE(normal.size(), QSize(18, 18));
            int coloured = 0;
            int grey = 0;
            for (int y = 0; y < 18; ++y) {
                for (int x = 0; x < 18; ++x) {
                    const QColor pixel = normal.pixelColor(x, y);
                    const QColor disabled = greyed.pixelColor(x, y);
                    if (pixel.alpha() > 200 && pixel.green() > 100 && pixel.red() < 60) ++coloured;
                    if (disabled.alpha() > 200 && disabled.red() == disabled.green() &&
                        disabled.green() == disabled.blue()) {
                        ++grey;
                    }
                }
            }
            QVERIFY2(coloured > 10, qPrintable(button->objectName()));
            QVERIFY2(grey > 10, qPrintable(button->objectName()));
        }
        // Green check mark and teal question mark differ in their blue.
        const QImage ok =
            Control<QPushButton>("BitBtnLosGehts")->icon().pixmap(QSize(18, 18), 1.0).toImage();
        const QImage help =
            Control<QPushButton>("BitBtnInformation")->icon().pixmap(QSize(18, 18), 1.0).toImage();
        QVERIFY(ok != help);
    }

    // Run with QT_SCALE_FACTOR=2 too: the glyphs and the window icon must then be drawn for
    // the dense screen, not blown up from their 1x pixels.
    void sharpOnDenseScreens() {
        const qreal ratio = Window()->devicePixelRatioF();
        if (ratio < 2) QSKIP("needs a device pixel ratio of 2 (QT_SCALE_FACTOR=2)");
        const QSize device(qRound(18 * ratio), qRound(18 * ratio));
        const QIcon glyph = Control<QPushButton>("BitBtnLosGehts")->icon();
        const QImage dense = glyph.pixmap(QSize(18, 18), ratio).toImage();
        QCOMPARE(dense.size(), device);
        const QImage blownUp = glyph.pixmap(QSize(18, 18), 1.0).toImage().scaled(device);
        QVERIFY(dense != blownUp);

        const QPixmap windowIcon = ToQIcon(ApplicationIcon()).pixmap(QSize(32, 32), ratio);
        QCOMPARE(windowIcon.size(), QSize(64, 64));
        QVERIFY(windowIcon.toImage() != MainIcon().scaled(64, 64));
        QCOMPARE(Window()->size(), QSize(464, 204));
    }

    void icon() {
        const QImage icon = MainIcon();
        QCOMPARE(icon.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
        }
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    }

    void groupBoxesShowNoFocusMark() {
        // Reached with Tab, as styles draw focus marks only after keyboard navigation.
        FocusOn("BitBtnInformation");
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("GrpBoxAusgabe"));
        const QImage focused = Control("GrpBoxAusgabe")->grab().toImage();
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        const QImage unfocused = Control("GrpBoxAusgabe")->grab().toImage();
        QCOMPARE(focused, unfocused);
    }

    void initialFocusIsTheInputGroup() { QCOMPARE(FocusName(), QStringLiteral("GrpBoxEingabe")); }

    void tabChain_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("visited");
        QTest::newRow("Tab runs forward and wraps to the input group")
            << int(Qt::Key_Tab)
            << QStringList{"EdtEingabe1",       "EdtEingabe2",   "BitBtnLosGehts",
                           "BitBtnInformation", "GrpBoxAusgabe", "EdtAusgabe1",
                           "EdtAusgabe2",       "GrpBoxEingabe", "EdtEingabe1"};
        QTest::newRow("Shift+Tab runs backward and wraps to the last output")
            << int(Qt::Key_Backtab)
            << QStringList{"EdtAusgabe2",       "EdtAusgabe1",    "GrpBoxAusgabe",
                           "BitBtnInformation", "BitBtnLosGehts", "EdtEingabe2",
                           "EdtEingabe1",       "GrpBoxEingabe",  "EdtAusgabe2"};
    }
    void tabChain() {
        QFETCH(int, key);
        QFETCH(QStringList, visited);
        QStringList seen;
        for (qsizetype i = 0; i < visited.size(); ++i) {
            Press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            seen << FocusName();
        }
        QCOMPARE(seen, visited);
    }

    void altStopsTabAndArrows_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::newRow("Alt+Tab on the input group") << "GrpBoxEingabe" << int(Qt::Key_Tab);
        QTest::newRow("Alt+Tab in an input") << "EdtEingabe1" << int(Qt::Key_Tab);
        QTest::newRow("Alt+Down on a button") << "BitBtnLosGehts" << int(Qt::Key_Down);
        QTest::newRow("Alt+Right on a group") << "GrpBoxAusgabe" << int(Qt::Key_Right);
    }
    void altStopsTabAndArrows() {
        QFETCH(QString, from);
        QFETCH(int, key);
        FocusOn(from);
        Press(key, Qt::AltModifier);
        QCOMPARE(FocusName(), from);
    }

    void arrows_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("visited");
        QTest::newRow("Down from the start button reaches the heading")
            << "BitBtnLosGehts" << int(Qt::Key_Down)
            << QStringList{"BitBtnInformation", "GrpBoxAusgabe", "PnlUeberschrift", "GrpBoxEingabe",
                           "BitBtnLosGehts"};
        QTest::newRow("Right is Down") << "BitBtnLosGehts" << int(Qt::Key_Right)
                                       << QStringList{"BitBtnInformation", "GrpBoxAusgabe"};
        QTest::newRow("Up walks back and wraps")
            << "GrpBoxEingabe" << int(Qt::Key_Up)
            << QStringList{"PnlUeberschrift", "GrpBoxAusgabe", "BitBtnInformation"};
        QTest::newRow("Left is Up")
            << "PnlUeberschrift" << int(Qt::Key_Left) << QStringList{"GrpBoxAusgabe"};
        QTest::newRow("a group steps over its own fields")
            << "GrpBoxEingabe" << int(Qt::Key_Down) << QStringList{"BitBtnLosGehts"};
        QTest::newRow("an input keeps the arrows for its caret")
            << "EdtEingabe1" << int(Qt::Key_Down) << QStringList{"EdtEingabe1"};
        QTest::newRow("an output keeps the arrows too")
            << "EdtAusgabe2" << int(Qt::Key_Left) << QStringList{"EdtAusgabe2"};
    }
    void arrows() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QStringList, visited);
        FocusOn(from);
        QStringList seen;
        for (qsizetype i = 0; i < visited.size(); ++i) {
            Press(key);
            seen << FocusName();
        }
        QCOMPARE(seen, visited);
    }

    void arrowsMoveTheCaretInAnInput() {
        FocusOn("EdtEingabe1");
        Type("123");
        Press(Qt::Key_Left);
        Press(Qt::Key_Left);
        QCOMPARE(Control<QLineEdit>("EdtEingabe1")->cursorPosition(), 1);
    }

    // A one-line edit moves its caret with Up and Down as with Left and Right, Shift selecting.
    void upAndDownMoveTheCaretInAnInput() {
        FocusOn("EdtEingabe1");
        Type("123");
        auto* edit = Control<QLineEdit>("EdtEingabe1");
        Press(Qt::Key_Up);
        QCOMPARE(edit->cursorPosition(), 2);
        Press(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(edit->selectedText(), QStringLiteral("2"));
        Press(Qt::Key_Down);
        QCOMPARE(edit->cursorPosition(), 2);
        Press(Qt::Key_Down);
        QCOMPARE(edit->cursorPosition(), 3);
        QCOMPARE(FocusName(), QStringLiteral("EdtEingabe1"));
    }

    void enter_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<QString>("boxCaption");  // empty: no box
        const QStringList exchanged{"-7", "12"};
        const QStringList untouched{"", ""};
        const int none = Qt::NoModifier;
        QTest::newRow("in the first input")
            << "EdtEingabe1" << int(Qt::Key_Return) << none << exchanged << "";
        QTest::newRow("in the second input")
            << "EdtEingabe2" << int(Qt::Key_Return) << none << exchanged << "";
        QTest::newRow("keypad Enter")
            << "EdtEingabe2" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << exchanged << "";
        QTest::newRow("on the input group")
            << "GrpBoxEingabe" << int(Qt::Key_Return) << none << exchanged << "";
        QTest::newRow("on an output")
            << "EdtAusgabe1" << int(Qt::Key_Return) << none << exchanged << "";
        QTest::newRow("on the heading")
            << "PnlUeberschrift" << int(Qt::Key_Return) << none << exchanged << "";
        QTest::newRow("on the start button")
            << "BitBtnLosGehts" << int(Qt::Key_Return) << none << exchanged << "";
        QTest::newRow("on the information button opens the dialog instead")
            << "BitBtnInformation" << int(Qt::Key_Return) << none << untouched << "Informationen";
        QTest::newRow("Shift+Enter does nothing")
            << "EdtEingabe1" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << untouched << "";
        QTest::newRow("Ctrl+Enter does nothing") << "GrpBoxEingabe" << int(Qt::Key_Return)
                                                 << int(Qt::ControlModifier) << untouched << "";
        QTest::newRow("Alt+Enter does nothing")
            << "BitBtnLosGehts" << int(Qt::Key_Return) << int(Qt::AltModifier) << untouched << "";
    }
    void enter() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, outputs);
        QFETCH(QString, boxCaption);
        SetInputs("12", "-7");
        FocusOn(focus);
        ModalBoxWatcher watcher;
        watcher.Run([&] { Press(key, Qt::KeyboardModifiers(modifiers)); });
        QCOMPARE(Outputs(), outputs);
        QCOMPARE(watcher.Boxes().size(), boxCaption.isEmpty() ? 0 : 1);
        if (!boxCaption.isEmpty()) QCOMPARE(watcher.Boxes().front().caption, boxCaption);
        QCOMPARE(FocusName(), focus);
    }

    void enterRightAfterStartReportsTheEmptyFirstInput() {
        ModalBoxWatcher watcher;
        watcher.Run([&] { Press(Qt::Key_Return); });
        QCOMPARE(watcher.Boxes().size(), 1);
        QCOMPARE(watcher.Boxes().front().message,
                 QStringLiteral("'' ist kein gültiger Integerwert."));
    }

    void defaultButtonFrame_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("startIsDefault");
        QTest::addColumn<bool>("informationIsDefault");
        QTest::newRow("input group") << "GrpBoxEingabe" << true << false;
        QTest::newRow("input") << "EdtEingabe2" << true << false;
        QTest::newRow("output") << "EdtAusgabe1" << true << false;
        QTest::newRow("start button") << "BitBtnLosGehts" << true << false;
        QTest::newRow("information button") << "BitBtnInformation" << false << true;
    }
    void defaultButtonFrame() {
        QFETCH(QString, focus);
        QFETCH(bool, startIsDefault);
        QFETCH(bool, informationIsDefault);
        FocusOn(focus);
        QCOMPARE(Control<QPushButton>("BitBtnLosGehts")->isDefault(), startIsDefault);
        QCOMPARE(Control<QPushButton>("BitBtnInformation")->isDefault(), informationIsDefault);
    }

    void accelerator_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("firstInput");  // what the first input holds afterwards
        const int alt = Qt::AltModifier;
        const int none = Qt::NoModifier;
        QTest::newRow("Alt+I in an input") << "EdtEingabe1" << int(Qt::Key_I) << alt << true << "";
        QTest::newRow("Alt+I in an output") << "EdtAusgabe2" << int(Qt::Key_I) << alt << true << "";
        QTest::newRow("Alt+I on the start button")
            << "BitBtnLosGehts" << int(Qt::Key_I) << alt << true << "";
        QTest::newRow("Alt+Shift+I in an input: a letter whatever the case")
            << "EdtEingabe1" << int(Qt::Key_I) << int(Qt::AltModifier | Qt::ShiftModifier) << true
            << "";
        QTest::newRow("Alt+Shift+I on a button")
            << "BitBtnLosGehts" << int(Qt::Key_I) << int(Qt::AltModifier | Qt::ShiftModifier)
            << true << "";
        QTest::newRow("I right after start, on the input group")
            << "GrpBoxEingabe" << int(Qt::Key_I) << none << true << "";
        QTest::newRow("Shift+I on a button")
            << "BitBtnLosGehts" << int(Qt::Key_I) << int(Qt::ShiftModifier) << true << "";
        QTest::newRow("I on the heading")
            << "PnlUeberschrift" << int(Qt::Key_I) << none << true << "";
        QTest::newRow("i in an input is typed")
            << "EdtEingabe1" << int(Qt::Key_I) << none << false << "i";
        QTest::newRow("I in an output is no accelerator")
            << "EdtAusgabe1" << int(Qt::Key_I) << none << false << "";
        QTest::newRow("the start button has no accelerator")
            << "GrpBoxEingabe" << int(Qt::Key_L) << none << false << "";
        QTest::newRow("Alt+L neither") << "EdtEingabe2" << int(Qt::Key_L) << alt << false << "";
        QTest::newRow("the groups have none")
            << "GrpBoxAusgabe" << int(Qt::Key_A) << alt << false << "";
    }
    void accelerator() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        QFETCH(QString, firstInput);
        FocusOn(focus);
        ModalBoxWatcher watcher;
        watcher.Run([&] { Press(key, Qt::KeyboardModifiers(modifiers)); });
        QCOMPARE(watcher.Boxes().size(), opens ? 1 : 0);
        if (opens) QCOMPARE(watcher.Boxes().front().caption, QStringLiteral("Informationen"));
        QCOMPARE(TextOf(form_->EdtEingabe1), firstInput);
        QCOMPARE(Outputs(), QStringList({"", ""}));
    }

    void escapeDoesNothing_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("input group") << "GrpBoxEingabe";
        QTest::newRow("input") << "EdtEingabe1";
        QTest::newRow("button") << "BitBtnInformation";
    }
    void escapeDoesNothing() {
        QFETCH(QString, focus);
        SetInputs("1", "2");
        FocusOn(focus);
        ModalBoxWatcher watcher;
        watcher.Run([&] { Press(Qt::Key_Escape); });
        QVERIFY(watcher.Boxes().isEmpty());
        QVERIFY(form_->Visible());
        QCOMPARE(FocusName(), focus);
        QCOMPARE(TextOf(form_->EdtEingabe1), QStringLiteral("1"));
        QCOMPARE(Outputs(), QStringList({"", ""}));
    }

    void exchange_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("plain") << "12"
                               << "-7" << QStringList{"-7", "12"};
        QTest::newRow("hexadecimal and leading zeros") << "$1F"
                                                       << "0010" << QStringList{"10", "31"};
        QTest::newRow("space and plus") << " 5"
                                        << "+6" << QStringList{"6", "5"};
        QTest::newRow("the bounds") << "-2147483648"
                                    << "2147483647" << QStringList{"2147483647", "-2147483648"};
    }
    void exchange() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, outputs);
        SetInputs(first, second);
        QTest::mouseClick(Control("BitBtnLosGehts"), Qt::LeftButton);
        QCOMPARE(Outputs(), outputs);
        QCOMPARE(TextOf(form_->EdtEingabe1), first);
        QCOMPARE(TextOf(form_->EdtEingabe2), second);
        // The second press must write the outputs again, not merely leave them.
        form_->EdtAusgabe1->SetText("alt");
        form_->EdtAusgabe2->SetText("alt");
        QTest::mouseClick(Control("BitBtnLosGehts"), Qt::LeftButton);
        QCOMPARE(Outputs(), outputs);
    }

    void errorBox_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad first input") << "x"
                                         << "5"
                                         << "'x' ist kein gültiger Integerwert.";
        QTest::newRow("both bad: the first is named") << "abc"
                                                      << "xyz"
                                                      << "'abc' ist kein gültiger Integerwert.";
        QTest::newRow("bad second input") << "1"
                                          << "1.5"
                                          << "'1.5' ist kein gültiger Integerwert.";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "'' ist kein gültiger Integerwert.";
        QTest::newRow("non-ASCII quoted unchanged") << "½"
                                                    << "ä"
                                                    << "'½' ist kein gültiger Integerwert.";
        QTest::newRow("spaces kept") << "  4 2 "
                                     << "1"
                                     << "'  4 2 ' ist kein gültiger Integerwert.";
    }
    void errorBox() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        SetInputs("9", "8");
        QTest::mouseClick(Control("BitBtnLosGehts"), Qt::LeftButton);
        QCOMPARE(Outputs(), QStringList({"8", "9"}));

        SetInputs(first, second);
        ModalBoxWatcher watcher;
        watcher.Run([&] { QTest::mouseClick(Control("BitBtnLosGehts"), Qt::LeftButton); });
        QCOMPARE(watcher.Boxes().size(), 1);
        const ModalBoxWatcher::Box& box = watcher.Boxes().front();
        QCOMPARE(box.message, message);
        QCOMPARE(box.caption, QStringLiteral("Didoderuvod"));
        QCOMPARE(box.type, TMsgDlgType::mtError);
        QVERIFY(box.modal);
        QVERIFY(box.active);
        QCOMPARE(Outputs(), QStringList({"8", "9"}));
        QCOMPARE(TextOf(form_->EdtEingabe1), first);
        QCOMPARE(TextOf(form_->EdtEingabe2), second);
        // Pressed with the mouse, the start button took the focus and has it back.
        QVERIFY(QTest::qWaitForWindowActive(Window()));
        QCOMPARE(FocusName(), QStringLiteral("BitBtnLosGehts"));
    }

    void errorBoxClosesAndGivesTheFocusBack_data() {
        QTest::addColumn<int>("closeWith");  // 0: click OK
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("OK button") << 0;
    }
    void errorBoxClosesAndGivesTheFocusBack() {
        QFETCH(int, closeWith);
        FocusOn("EdtEingabe2");
        ModalBoxWatcher watcher([closeWith](QWidget& box) {
            if (closeWith == 0) {
                ModalBoxWatcher::ClickOk(box);
            } else {
                ModalBoxWatcher::PressKey(box, closeWith);
            }
        });
        watcher.Run([&] { Press(Qt::Key_Return); });
        QCOMPARE(watcher.Boxes().size(), 1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(QTest::qWaitForWindowActive(Window()));
        QCOMPARE(FocusName(), QStringLiteral("EdtEingabe2"));
        Type("3");
        QCOMPARE(TextOf(form_->EdtEingabe2), QStringLiteral("3"));
    }

    void errorBoxFitsTheScreenForAHugeInput() {
        const QString huge(30000, QLatin1Char('9'));
        SetInputs(huge, "1");
        ModalBoxWatcher watcher;
        watcher.Run([&] { Press(Qt::Key_Return); });
        QCOMPARE(watcher.Boxes().size(), 1);
        const ModalBoxWatcher::Box& box = watcher.Boxes().front();
        QCOMPARE(box.message, "'" + huge + "' ist kein gültiger Integerwert.");
        QVERIFY2(box.screen.contains(box.frame), qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                                                .arg(box.frame.x())
                                                                .arg(box.frame.y())
                                                                .arg(box.frame.width())
                                                                .arg(box.frame.height())));
        QVERIFY(box.screen.contains(box.okButton));
    }

    // The fields set no length limit of their own: a pasted text longer than QLineEdit's
    // default of 32,767 characters is kept whole and quoted whole.
    void aPastedHugeInputIsKeptWhole() {
        const QString huge(40000, QLatin1Char('7'));
        QGuiApplication::clipboard()->setText(huge + QLatin1Char('x'));
        FocusOn("EdtEingabe1");
        Press(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(TextOf(form_->EdtEingabe1).size(), huge.size() + 1);
        ModalBoxWatcher watcher;
        watcher.Run([&] { Press(Qt::Key_Return); });
        QCOMPARE(watcher.Boxes().size(), 1);
        QCOMPARE(watcher.Boxes().front().message, "'" + huge + "x' ist kein gültiger Integerwert.");
    }

    void longNumbersShowFromTheirStart_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("the lowest number, sign first")
            << "7"
            << "-2147483648" << QStringList{"-2147483648", "7"};
        QTest::newRow("both long") << "2147483647"
                                   << "-2147483648" << QStringList{"-2147483648", "2147483647"};
        QTest::newRow("short numbers fit") << "1"
                                           << "-2" << QStringList{"-2", "1"};
    }
    void longNumbersShowFromTheirStart() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, outputs);
        SetInputs(first, second);
        Press(Qt::Key_Return);
        QCOMPARE(Outputs(), outputs);
        for (const char* name : {"EdtAusgabe1", "EdtAusgabe2"}) {
            const auto* field = Control<QLineEdit>(name);
            QCOMPARE(field->cursorPosition(), 0);
            // The caret sits at the left edge of the text area when the view starts at the
            // text's first character; scrolled to the end it would sit far to the right.
            const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            QVERIFY2(caret.center().x() < field->width() / 3, name);
            const bool fits =
                field->fontMetrics().horizontalAdvance(field->text()) < field->width() - 8;
            QCOMPARE(field->toolTip(), fits ? QString() : field->text());
        }
    }

    void aLongInputShowsItsWholeTextAsToolTip() {
        FocusOn("EdtEingabe1");
        Type("123456789012");
        QCOMPARE(Control("EdtEingabe1")->toolTip(), QStringLiteral("123456789012"));
        Press(Qt::Key_A, Qt::ControlModifier);
        Type("5");
        QCOMPARE(Control("EdtEingabe1")->toolTip(), QString());
    }

    void outputsRefuseTypingButCopy() {
        SetInputs("4", "5");
        Press(Qt::Key_Return);
        FocusOn("EdtAusgabe1");
        Type("77");
        Press(Qt::Key_Backspace);
        QCOMPARE(TextOf(form_->EdtAusgabe1), QStringLiteral("5"));
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
    }

    void informationDialog_data() {
        QTest::addColumn<int>("closeWith");  // 0: click OK, -1: the window's close button
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("OK button") << 0;
        QTest::newRow("close button") << -1;
    }
    void informationDialog() {
        QFETCH(int, closeWith);
        SetInputs("1", "2");
        FocusOn("BitBtnInformation");
        ModalBoxWatcher watcher([closeWith](QWidget& box) {
            if (closeWith == 0) {
                ModalBoxWatcher::ClickOk(box);
            } else if (closeWith == -1) {
                box.close();
            } else {
                ModalBoxWatcher::PressKey(box, closeWith);
            }
        });
        watcher.Run([&] {
            QTest::mouseClick(Control("BitBtnInformation"), Qt::LeftButton);
            QTest::mouseClick(Control("BitBtnInformation"), Qt::LeftButton);
        });
        QCOMPARE(watcher.Boxes().size(), 2);
        for (const ModalBoxWatcher::Box& box : watcher.Boxes()) {
            QCOMPARE(box.caption, QStringLiteral("Informationen"));
            QCOMPARE(box.type, TMsgDlgType::mtInformation);
            QVERIFY(box.modal);
            const QStringList lines = box.message.split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), 11);
            QCOMPARE(lines[0], QStringLiteral("Tüftelmond (V1.0)"));
            QCOMPARE(lines[1], QStringLiteral("Ein kleines Rätselprogramm zur Quellcode-Analyse:"));
            QCOMPARE(lines[2], QStringLiteral("Was mache ich?"));
            QVERIFY(lines[3].isEmpty());
            QVERIFY(lines[4].contains(QStringLiteral(", ")));
            QVERIFY(lines[5].isEmpty());
            QVERIFY(lines[9].isEmpty());
            QVERIFY(lines[10].startsWith(QStringLiteral("Kontakt: ")));
        }
        QCOMPARE(watcher.Boxes()[0].message, watcher.Boxes()[1].message);
        QCOMPARE(Outputs(), QStringList({"", ""}));
        QVERIFY(QTest::qWaitForWindowActive(Window()));
        QCOMPARE(FocusName(), QStringLiteral("BitBtnInformation"));
    }
};

}  // namespace tueftelmond

TUEFTELMOND_QTEST_MAIN(tueftelmond::MainWindowTest)
#include "MainWindowTest.moc"
