/*
 * Drives the platform layer through real Qt widgets and input events, then compares what the user
 * would see or get back. Tests of modal boxes open them inside ModalBoxWatcher::Run and check the
 * recorded boxes once it has returned. Where a test needs more than that record, it hands the
 * watcher a callback that reads the live widgets and then presses Escape to end the box. The edit
 * tests send keys to a shown QtEdit, so they first wait for its window to become active.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/TBitBtn.hpp"
#include "platform/TEdit.hpp"
#include "platform/TForm.hpp"
#include "platform/TMessageForm.hpp"
#include "platform/qt/QtEdit.hpp"
#include "platform/qt/QtNative.hpp"
#include "tests/support/ModalBoxWatcher.hpp"
#include "tests/support/QtTestMain.hpp"

namespace tueftelmond {

// A form whose default button throws whatever the test asks for.
class ThrowingForm : public TForm {
public:
    // Has to be set before the button is pressed: calling an empty std::function throws
    // std::bad_function_call, and that would be reported in place of the test's own exception.
    std::function<void()> onClick;
    TBitBtn* button;
    TEdit* edit;
    int clicks = 0;

    ThrowingForm() {
        SetClientSize(200, 100);
        edit = CreateControl<TEdit>(*this, "edit", 10, 10, 100, 23);
        button = CreateControl<TBitBtn>(*this, "button", 10, 50, 100, 29);
        button->SetKind(TBitBtnKind::bkOK);
        button->SetOnClick([this](TObject*) {
            // Counted before the throw, so a click whose handler fails is still counted.
            ++clicks;
            onClick();
        });
    }
};

// Throws from inside Qt's own event delivery rather than from a handler of the program's.
class ThrowingReceiver : public QObject {
public:
    bool event(QEvent* event) override {
        // Only the posted User event throws; other events the object receives take the normal
        // path.
        if (event->type() == QEvent::User) throw std::runtime_error("aus der Ereignisschleife");
        return QObject::event(event);
    }
};

// QtTest runs the private slots as tests, and a slot with the suffix _data fills the table that
// the slot of the same name then runs through row by row.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void escapedExceptionsAreReported_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("a message-bearing exception") << 0 << QStringLiteral("Etwas ging schief.");
        // The handler throws "boom" and the box shows "boom.", so the report adds the full stop.
        // In the row before, the text already ends in one and gets no second.
        QTest::newRow("a standard exception with no full stop") << 1 << QStringLiteral("boom.");
        // The handler throws the int 42, which has no what() to read, so a fixed sentence stands
        // in for the message.
        QTest::newRow("a type that carries no message")
            << 2 << QStringLiteral("Ein unbekannter Fehler ist aufgetreten.");
        QTest::newRow("an empty message stays empty") << 3 << QString();
    }
    void escapedExceptionsAreReported() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        ThrowingForm form;
        form.onClick = [kind] {
            switch (kind) {
                case 0:
                    throw std::runtime_error("Etwas ging schief.");
                case 1:
                    throw std::logic_error("boom");
                case 2:
                    throw 42;
                default:
                    throw std::runtime_error("");
            }
        };
        form.Show();
        QWidget& window = WidgetOf<QWidget>(form);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // With the focus in the edit field, Return can reach the button only because it is the
        // form's default button.
        WidgetOf<QWidget>(*form.edit).setFocus();

        ModalBoxWatcher watcher;
        watcher.Run([&] {
            // The key goes to the window, which passes it to the focused widget, while the mouse
            // click goes straight to the button. The two ways of pressing it are thus both
            // covered.
            QTest::keyClick(window.windowHandle(), Qt::Key_Return);
            QTest::mouseClick(&WidgetOf<QWidget>(*form.button), Qt::LeftButton);
        });
        // Each press gets its own box, and the loop goes on after each.
        QCOMPARE(form.clicks, 2);
        // Two presses must give exactly two boxes: one would mean a lost report, three a report
        // made twice.
        QCOMPARE(watcher.Boxes().size(), 2);
        QCOMPARE(watcher.Boxes()[0].message, message);
        QCOMPARE(watcher.Boxes()[0].caption,
                 QString::fromStdString(TApplication::Instance()->Title()));
        QCOMPARE(watcher.Boxes()[0].type, TMsgDlgType::mtError);
        QVERIFY(form.Visible());
    }

    void exceptionsFromTheEventLoopItselfAreReported() {
        ThrowingReceiver receiver;
        ModalBoxWatcher watcher;
        watcher.Run([&] {
            // The event queue takes ownership of a posted event, so it must be made with new.
            // Nothing is thrown until processEvents delivers it, inside the watcher's run.
            QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
            QCoreApplication::processEvents();
        });
        QCOMPARE(watcher.Boxes().size(), 1);
        QCOMPARE(watcher.Boxes()[0].message, QStringLiteral("aus der Ereignisschleife."));
    }

    void messageLinesBreakAtCarriageReturns() {
        // The pair "\r\n" must count as one break: "zwei\r\ndrei" becomes "zwei\ndrei", with no
        // empty line between.
        const TMessageForm box(TMsgDlgType::mtInformation, "t", "eins\rzwei\r\ndrei\nvier");
        QCOMPARE(box.Message(), std::string("eins\nzwei\ndrei\nvier"));
    }

    void longMessagesWrapAndStayOnScreen_data() {
        QTest::addColumn<QString>("message");
        // With no space in 30,000 letters, wrapping between words cannot help; the text has to
        // break inside the word to keep the box narrow.
        QTest::newRow("one word of 30,000 letters") << QString(30000, QLatin1Char('x'));
        QTest::newRow("many short words") << QString("Wort ").repeated(6000);
        QTest::newRow("many lines") << QString("Zeile\r").repeated(2000);
    }
    void longMessagesWrapAndStayOnScreen() {
        QFETCH(QString, message);
        ModalBoxWatcher watcher;
        watcher.Run([&] {
            TMessageForm box(TMsgDlgType::mtError, "t", message.toStdString());
            box.ShowModal();
        });
        QCOMPARE(watcher.Boxes().size(), 1);
        const ModalBoxWatcher::Box& box = watcher.Boxes().front();
        QVERIFY(box.screen.contains(box.frame));
        QVERIFY(box.screen.contains(box.okButton));
        // The limit is three quarters of the screen in whole pixels: on a screen 1280 wide, 3840 /
        // 4 = 960.
        QVERIFY(box.frame.width() <= box.screen.width() * 3 / 4);
    }

    void shortMessagesAreNotWrapped() {
        int blocks = 0;
        int lines = 0;
        ModalBoxWatcher watcher([&](QWidget& box) {
            // The document belongs to the box's text widget, so it is measured while the box is
            // still up. The counters start at 0, so the comparisons fail if this callback never
            // runs.
            const QTextDocument* shown = box.findChild<QTextEdit*>()->document();
            blocks = shown->blockCount();
            // A block is a paragraph and a layout line is a row on screen. A wrapped message would
            // still be one block, so the line count is what shows wrapping.
            lines = shown->firstBlock().layout()->lineCount();
            ModalBoxWatcher::PressKey(box, Qt::Key_Escape);
        });
        watcher.Run([] {
            TMessageForm box(TMsgDlgType::mtError, "t", "'abc' ist kein gültiger Integerwert.");
            box.ShowModal();
        });
        QCOMPARE(watcher.Boxes().size(), 1);
        QCOMPARE(blocks, 1);
        QCOMPARE(lines, 1);
    }

    // The Linux look of a box: 11 pixels of margin, the 32 by 32 icon at the top left, 12
    // between it and the text and between them and the button row, the OK button at least 88
    // wide and centred.
    void messageBoxLayout_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("one line") << QStringLiteral("'abc' ist kein gültiger Integerwert.");
        // Ten times "Zeile" with a break, then "Ende", make eleven lines, enough for the text
        // rather than the icon to set the height.
        QTest::newRow("eleven lines") << QString("Zeile\r").repeated(10) + "Ende";
        QTest::newRow("empty") << QString();
    }
    void messageBoxLayout() {
        QFETCH(QString, message);
        QRect icon;
        QRect text;
        QRect ok;
        QSize box;
        ModalBoxWatcher watcher([&](QWidget& shown) {
            icon = shown.findChild<QLabel*>()->geometry();
            text = shown.findChild<QTextEdit*>()->geometry();
            ok = shown.findChild<QPushButton*>()->geometry();
            box = shown.size();
            ModalBoxWatcher::PressKey(shown, Qt::Key_Escape);
        });
        watcher.Run([&] {
            TMessageForm form(TMsgDlgType::mtInformation, "t", message.toStdString());
            form.ShowModal();
        });
        QCOMPARE(watcher.Boxes().size(), 1);
        QCOMPARE(icon, QRect(11, 11, 32, 32));
        QCOMPARE(text.topLeft(), QPoint(11 + 32 + 12, 11));
        QVERIFY(ok.width() >= 88);
        // The taller of icon and text sets the row: a text 20 high gives 11 + 32 + 12 = 55, one
        // 165 high gives 11 + 165 + 12 = 188.
        QCOMPARE(ok.top(), 11 + std::max(32, text.height()) + 12);
        // QRect::right() is the last pixel inside, left + width - 1, hence the + 1 before the
        // margin. The second term keeps a box with a very narrow text wide enough for its button.
        QCOMPARE(box.width(), std::max(text.right() + 1 + 11, 11 + ok.width() + 11));
        QCOMPARE(box.height(), ok.bottom() + 1 + 11);
        // An odd remainder cannot be halved: in a box 267 wide, a button of 88 leaves 179, so 89
        // on one side and 90 on the other.
        QVERIFY(qAbs(ok.left() - (box.width() - 1 - ok.right())) <= 1);
    }

    void ctrlCCopiesTheMessage() {
        // Emptied first, so that text left by an earlier test cannot pass for the copied message.
        QGuiApplication::clipboard()->clear();
        ModalBoxWatcher watcher([](QWidget& box) {
            QTest::keyClick(box.windowHandle(), Qt::Key_C, Qt::ControlModifier);
            ModalBoxWatcher::PressKey(box, Qt::Key_Escape);
        });
        watcher.Run([] {
            TMessageForm box(TMsgDlgType::mtError, "t", "erste\rzweite");
            box.ShowModal();
        });
        QCOMPARE(watcher.Boxes().size(), 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("erste\nzweite"));
    }

    void editKeepsUndoForTyping() {
        QtEdit edit(nullptr);
        edit.show();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        QTest::keyClicks(&edit, "12");
        // One undo takes back both characters, since typing in a row forms a single step; redo
        // brings both back.
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.text(), QString());
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(edit.text(), QStringLiteral("12"));
    }

    // QLineEdit records every pasted and deleted character for undo; without a bound a long
    // session of pasting long texts grows the program without end.
    void editDropsAnUndoHistoryOverItsBudget() {
        QtEdit edit(nullptr);
        edit.show();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        // 30,000 letters stay below QLineEdit's default maximum of 32,767, so neither paste is cut
        // short.
        const QString first(30000, QLatin1Char('a'));
        const QString second(30000, QLatin1Char('b'));
        QGuiApplication::clipboard()->setText(first);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(second);
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        // Replacing the first text records its 30,000 deleted letters as well as the 30,000 new
        // ones, yet the history is still there right after the paste.
        QVERIFY(edit.isUndoAvailable());

        QTest::keyClick(&edit, Qt::Key_Home);
        // By the end of these two cursor keys the history must be gone, with the text and the
        // selection just made left as they were.
        QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(!edit.isUndoAvailable());
        QCOMPARE(edit.text(), second);
        QCOMPARE(edit.selectedText(), QStringLiteral("b"));
        // Extending to "bb" shows that the selection's anchor survived too, not just the selected
        // text.
        QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(edit.selectedText(), QStringLiteral("bb"));

        // The x replaces "bb", leaving 29,999 letters, and one undo restores them: undo works
        // again from the fresh history.
        QTest::keyClick(&edit, Qt::Key_X);
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.text(), second);
    }

    // Qt's own texts, as in an edit field's context menu, are German like the program's.
    void editContextMenuIsGerman() {
        QtEdit edit(nullptr);
        // The caller owns the menu. Declared after the edit, it is destroyed before it.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            // Qt puts the shortcut behind a tab in the action's text; only the part before it is
            // compared.
            if (!action->isSeparator()) entries << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        QCOMPARE(entries, QStringList({"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",
                                       "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen"}));
    }

    void editTextCrossesAsUtf8() {
        TForm form;
        TEdit* edit = CreateControl<TEdit>(form, "edit", 10, 10, 100, 23);
        // Five bytes for three characters: C2 BD is ½ and C3 A4 is ä. Checking the widget and then
        // Text() covers both directions of the conversion.
        edit->SetText("\xC2\xBD \xC3\xA4");
        QCOMPARE(WidgetOf<QtEdit>(*edit).text(), QStringLiteral("½ ä"));
        QCOMPARE(edit->Text(), std::string("\xC2\xBD \xC3\xA4"));
    }
};

}  // namespace tueftelmond

// The class has Q_OBJECT in a source file, so the moc output is included below, after its
// definition.
TUEFTELMOND_QTEST_MAIN(tueftelmond::PlatformTest)
#include "PlatformTest.moc"
