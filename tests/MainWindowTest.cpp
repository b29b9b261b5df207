/*
 * Drives the main form through real key presses and mouse clicks and compares what its Qt widgets
 * then show. Qt Test runs each private slot as a test and calls it once per row where a slot of
 * the same name ending in _data supplies rows. A new form is built and shown before each such run
 * and destroyed after it, so texts and focus don't carry over, though the clipboard does. Input
 * goes in through the small helpers, and results are read back from the form's edits or from the
 * widgets found by name. Actions that may open a modal box run inside a ModalBoxWatcher, whose
 * list of boxes is compared once the action has returned.
 */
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
#include "tests/support/NamedWidgets.hpp"
#include "tests/support/QtTestMain.hpp"

namespace tueftelmond {

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Owned here and replaced for each run. The widgets the helpers return belong to this form, so
    // no pointer to one may be kept past cleanup().
    std::unique_ptr<TForm1> form_;

    QWidget* Window() const { return &WidgetOf<QWidget>(*form_); }
    QWidget* Control(const QString& name) const { return WidgetNamed(*form_, name); }
    // Gives null when the named widget is of another class, since qobject_cast checks the type at
    // run time. Most tests use the result at once, so the class asked for must match the form's.
    template <class Widget>
    Widget* Control(const QString& name) const {
        return qobject_cast<Widget*>(Control(name));
    }
    // The placeholder for no focus lets a failed comparison print a readable name instead of
    // dereferencing null. The application has no focus widget while none of its windows is active.
    QString FocusName() const {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? NameOfWidget(*form_, focus) : QStringLiteral("<none>");
    }
    // Keys go to the native window and not to a widget, so Qt passes them on to whatever has the
    // focus, as with a real keyboard. A test therefore has to set the focus first or rely on where
    // the form puts it at the start.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Window()->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }
    void Type(const QString& text) {
        // toLatin1() turns a character outside Latin-1 into 0, so this helper is for plain text
        // such as digits. Texts like '½' and 'ä' go in through SetInputs() instead.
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
        // QCOMPARE returns from the function it stands in. On a mismatch the test is marked as
        // failed, but the caller carries on after FocusOn().
        QCOMPARE(FocusName(), name);
    }
    // Sets the texts through the form's own edits, without key presses, so a test can fill both
    // fields without moving the focus there first. toStdString() encodes as UTF-8, which TextOf()
    // decodes again.
    void SetInputs(const QString& first, const QString& second) {
        form_->EdtEingabe1->SetText(first.toStdString());
        form_->EdtEingabe2->SetText(second.toStdString());
    }
    static QImage MainIcon() {
        const TIcon::Image image = ApplicationIcon().Images().front();
        // The image format is recognised from the bytes themselves. Bytes that can't be read give
        // a null image of size 0 x 0, which the size check in icon() would report.
        return QImage::fromData(image.data(), static_cast<int>(image.size()));
    }
    static QString TextOf(const TEdit* edit) { return QString::fromStdString(edit->Text()); }
    // Both outputs in one list, first output first, so that a single comparison covers the pair
    // and a failure can't hide that the two were swapped.
    QStringList Outputs() const { return {TextOf(form_->EdtAusgabe1), TextOf(form_->EdtAusgabe2)}; }

private slots:
    void init() {
        form_ = std::make_unique<TForm1>();
        form_->Show();
        // Without an active window there is no focus widget, and the key tests would have nothing
        // to type into. Activation arrives from the window system after Show() has returned, hence
        // the wait.
        QVERIFY(QTest::qWaitForWindowActive(Window()));
    }
    // Destroys the form before the next init() builds another. Without this, make_unique would
    // construct the new form while the old one was still alive, and two windows would compete for
    // activation.
    void cleanup() { form_.reset(); }

    // Positions are relative to the parent in the last column, not to the form. The first input at
    // (85, 29) inside the group at (14, 91) therefore lies at (99, 120) in the form. A control
    // moved to another parent needs new numbers even if it stays where it was on the screen.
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
        // The caption keeps its ampersand because QPushButton::text() returns the text with the
        // shortcut mark, not the text as drawn.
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
        // Stops here with the control's name if the lookup fails, before the pointer is used
        // below.
        QVERIFY2(control != nullptr, qPrintable(name));
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(NameOfWidget(*form_, control->parentWidget()), parent);
        QCOMPARE(control->font().family(), QStringLiteral("Arial"));
        QCOMPARE(control->font().pixelSize(), fontHeight);
        QCOMPARE(control->font().bold(), bold);
        // These four widget classes share no common accessor for their text. None of them derives
        // from another, so at most one cast succeeds. A control of a different class would leave
        // the string empty and so pass only in a row whose caption is empty.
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
        // Equal minimum and maximum sizes are what makes the window fixed: the user can't drag it
        // larger or smaller.
        QCOMPARE(Window()->minimumSize(), Window()->maximumSize());
        QCOMPARE(Window()->font().pixelSize(), 11);
        // The expected background comes from the application's palette instead of a fixed colour,
        // so the comparison holds under light and dark themes alike.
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
        // findChildren() searches the whole tree below the window, so it reaches the edits
        // although they are children of the group boxes.
        for (const QLineEdit* edit : Window()->findChildren<QLineEdit*>()) {
            QVERIFY(edit->text().isEmpty());
        }
    }

    // Looks for enough pixels of the right kind instead of comparing with a stored picture, so
    // small differences in how edges are smoothed don't matter.
    void glyphs() {
        for (const QPushButton* button :
             {Control<QPushButton>("BitBtnLosGehts"), Control<QPushButton>("BitBtnInformation")}) {
            QCOMPARE(button->iconSize(), QSize(18, 18));
            // The ratio of 1.0 is given explicitly so that the image has 18 x 18 pixels on a dense
            // screen too. The loops below index exactly that many.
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
                    // Accepts green as well as teal, because blue isn't looked at. A grey pixel
                    // can't pass, as its red equals its green. The alpha limit leaves out the
                    // faint pixels along smoothed edges.
                    if (pixel.alpha() > 200 && pixel.green() > 100 && pixel.red() < 60) ++coloured;
                    // Equal red, green and blue make a grey, whatever its brightness. The alpha
                    // test matters here too: a fully transparent black pixel has equal channels
                    // and would otherwise be counted.
                    if (disabled.alpha() > 200 && disabled.red() == disabled.green() &&
                        disabled.green() == disabled.blue()) {
                        ++grey;
                    }
                }
            }
            QVERIFY2(coloured > 10, qPrintable(NameOfWidget(*form_, button)));
            QVERIFY2(grey > 10, qPrintable(NameOfWidget(*form_, button)));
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
        // On an ordinary screen the run is reported as skipped, not as passed, and nothing below
        // is executed.
        if (ratio < 2) QSKIP("needs a device pixel ratio of 2 (QT_SCALE_FACTOR=2)");
        const QSize device(qRound(18 * ratio), qRound(18 * ratio));
        const QIcon glyph = Control<QPushButton>("BitBtnLosGehts")->icon();
        const QImage dense = glyph.pixmap(QSize(18, 18), ratio).toImage();
        // Images of different sizes compare as unequal, so the size is checked first. Only then
        // does the inequality below say something about the pixels.
        QCOMPARE(dense.size(), device);
        // What a merely enlarged icon would look like: the 18 x 18 drawing stretched to 36 x 36 at
        // a ratio of 2. A glyph drawn for the dense screen has finer edges and differs from it.
        const QImage blownUp = glyph.pixmap(QSize(18, 18), 1.0).toImage().scaled(device);
        QVERIFY(dense != blownUp);

        const QPixmap windowIcon = ToQIcon(ApplicationIcon()).pixmap(QSize(32, 32), ratio);
        // 32 x 2 = 64, so the sizes from here on are those of a ratio of exactly 2.
        QCOMPARE(windowIcon.size(), QSize(64, 64));
        QVERIFY(windowIcon.toImage() != MainIcon().scaled(64, 64));
        // Widget sizes are in device-independent pixels. The density doubles the pixels drawn but
        // leaves these numbers as they are in window().
        QCOMPARE(Window()->size(), QSize(464, 204));
    }

    void icon() {
        const QImage icon = MainIcon();
        QCOMPARE(icon.size(), QSize(32, 32));
        // Counts distinct values including alpha, so a transparent colour takes up one of the
        // sixteen places.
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
        // Grabs the box with its children. The focus is on the box itself and not on an edit
        // within it, so no blinking caret can make the two pictures differ.
        const QImage focused = Control("GrpBoxAusgabe")->grab().toImage();
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held. Leaving by
        // keyboard keeps the style in the same navigation mode, so the focus is what differs
        // between the two pictures.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        const QImage unfocused = Control("GrpBoxAusgabe")->grab().toImage();
        QCOMPARE(focused, unfocused);
    }

    // Shift selects with Up and Down as with Left and Right; the caret's moves are the
    // behaviour test's.
    void upAndDownMoveTheCaretInAnInput() {
        FocusOn("EdtEingabe1");
        Type("123");
        auto* edit = Control<QLineEdit>("EdtEingabe1");
        Press(Qt::Key_Up);
        QCOMPARE(edit->cursorPosition(), 2);
        // The caret goes from 2 to 1 and selects the character between, the "2". The next Down
        // ends at 2 whether it steps on from the caret or drops the selection at its right end.
        Press(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(edit->selectedText(), QStringLiteral("2"));
        Press(Qt::Key_Down);
        QCOMPARE(edit->cursorPosition(), 2);
        Press(Qt::Key_Down);
        QCOMPARE(edit->cursorPosition(), 3);
        // Up and Down have moved the caret and not the focus, unlike on the input group, where
        // FocusOn() uses Up to get to the heading.
        QCOMPARE(FocusName(), QStringLiteral("EdtEingabe1"));
    }

    // Keypad Enter is Enter: what Enter does is the behaviour test's, run on every backend.
    void keypadEnterIsEnter() {
        SetInputs("12", "-7");
        FocusOn("EdtEingabe2");
        ModalBoxWatcher watcher;
        // Qt has two key codes for Enter: Key_Return on the main block and Key_Enter on the
        // keypad. A form that handled just the first would leave both outputs empty here.
        watcher.Run([&] { Press(Qt::Key_Enter, Qt::KeypadModifier); });
        QCOMPARE(Outputs(), QStringList({"-7", "12"}));
        QVERIFY(watcher.Boxes().isEmpty());
        QCOMPARE(FocusName(), QStringLiteral("EdtEingabe2"));
    }

    // Sets neither text nor focus on purpose: the Enter has to work from the state in which the
    // form first appears, with both inputs empty.
    void enterRightAfterStartReportsTheEmptyFirstInput() {
        ModalBoxWatcher watcher;
        watcher.Run([&] { Press(Qt::Key_Return); });
        // The count comes first because a failed comparison leaves the test, so front() isn't
        // called on an empty list.
        QCOMPARE(watcher.Boxes().size(), 1);
        QCOMPARE(watcher.Boxes().front().message,
                 QStringLiteral("'' ist kein gültiger Integerwert."));
    }

    // The expected outputs are the inputs swapped and written as plain decimal numbers. "$1F" is 1
    // x 16 + 15 = 31 and lands in the second output, while "0010" is read as decimal 10 and loses
    // its zeros.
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
        // Lowest and highest value of a signed 32-bit integer. Both must survive the swap without
        // overflowing.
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
        // The inputs keep the text as entered: "$1F" isn't rewritten as "31", nor is the space
        // dropped from " 5".
        QCOMPARE(TextOf(form_->EdtEingabe1), first);
        QCOMPARE(TextOf(form_->EdtEingabe2), second);
        // The second press must write the outputs again, not merely leave them.
        form_->EdtAusgabe1->SetText("alt");
        form_->EdtAusgabe2->SetText("alt");
        QTest::mouseClick(Control("BitBtnLosGehts"), Qt::LeftButton);
        QCOMPARE(Outputs(), outputs);
    }

    // The message quotes the text exactly as it was entered. If both inputs are bad, one box
    // appears and names the first.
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
        // A valid exchange first, so that the outputs hold 8 and 9 when the error comes. Outputs
        // left alone can then be told from outputs cleared.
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
        // Neither output may change, even when just the second input is bad. With "1" and "1.5", a
        // form that wrote the second output before converting the second input would show 1 there
        // instead of 9.
        QCOMPARE(Outputs(), QStringList({"8", "9"}));
        QCOMPARE(TextOf(form_->EdtEingabe1), first);
        QCOMPARE(TextOf(form_->EdtEingabe2), second);
        // Pressed with the mouse, the start button took the focus and has it back.
        QVERIFY(QTest::qWaitForWindowActive(Window()));
        QCOMPARE(FocusName(), QStringLiteral("BitBtnLosGehts"));
    }

    // The fields set no length limit of their own: a pasted text longer than QLineEdit's
    // default of 32,767 characters is kept whole and quoted whole.
    void aPastedHugeInputIsKeptWhole() {
        const QString huge(40000, QLatin1Char('7'));
        // The trailing 'x' does two jobs: it is the first character lost if the text is cut at the
        // end, and it makes the text no integer, so that the error box quotes it in full.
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
            // The outputs are 48 wide, so the caret's middle has to lie within the first 16
            // pixels.
            QVERIFY2(caret.center().x() < field->width() / 3, name);
            // Measured with the field's own font, so the expectation follows the font actually in
            // use. In a field 48 wide, text has to be narrower than 48 - 8 = 40 pixels to go
            // without a tool tip.
            const bool fits =
                field->fontMetrics().horizontalAdvance(field->text()) < field->width() - 8;
            QCOMPARE(field->toolTip(), fits ? QString() : field->text());
        }
    }

    void aLongInputShowsItsWholeTextAsToolTip() {
        FocusOn("EdtEingabe1");
        Type("123456789012");
        QCOMPARE(Control("EdtEingabe1")->toolTip(), QStringLiteral("123456789012"));
        // Selects everything so that the "5" replaces the long number. The tool tip must follow
        // the text both ways: appear when it grows too long and go when it is short again.
        Press(Qt::Key_A, Qt::ControlModifier);
        Type("5");
        QCOMPARE(Control("EdtEingabe1")->toolTip(), QString());
    }

    void outputsRefuseTypingButCopy() {
        SetInputs("4", "5");
        Press(Qt::Key_Return);
        // The first output holds 5, the second input. Read-only fields still take the focus, which
        // the copying below depends on.
        FocusOn("EdtAusgabe1");
        Type("77");
        Press(Qt::Key_Backspace);
        QCOMPARE(TextOf(form_->EdtAusgabe1), QStringLiteral("5"));
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_C, Qt::ControlModifier);
        // The clipboard outlives the form and may hold text from another test, but the copy
        // replaces it with the "5" selected here.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
    }

    // Key codes in Qt are positive, so 0 and -1 are free to stand for the two ways of closing
    // without a key.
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
        // Called with the open box, which it has to close. The click that opened the box doesn't
        // return until then.
        ModalBoxWatcher watcher([closeWith](QWidget& box) {
            if (closeWith == 0) {
                ModalBoxWatcher::ClickOk(box);
            } else if (closeWith == -1) {
                box.close();
            } else {
                ModalBoxWatcher::PressKey(box, closeWith);
            }
        });
        // Opens the box twice, to show that closing it in each of these ways leaves the button
        // working and the text unchanged.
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
            // Guards the indexing below: with any other number of lines the test ends here.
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
        // The inputs hold 1 and 2, so empty outputs show that the information button doesn't
        // trigger the exchange.
        QCOMPARE(Outputs(), QStringList({"", ""}));
        QVERIFY(QTest::qWaitForWindowActive(Window()));
        QCOMPARE(FocusName(), QStringLiteral("BitBtnInformation"));
    }
};

}  // namespace tueftelmond

// A class with Q_OBJECT defined in a .cpp file needs the code moc generates for it included in
// that same file, after the class. The include below does this.
TUEFTELMOND_QTEST_MAIN(tueftelmond::MainWindowTest)
#include "MainWindowTest.moc"
