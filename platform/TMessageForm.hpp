#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NativeButton.hpp"
#include "platform/NativeMessageText.hpp"
#include "platform/NativeWindow.hpp"
#include "platform/NativeWindowEvents.hpp"
#include "platform/TObject.hpp"

namespace tueftelmond {

class TControl;
class TForm;

enum class TMsgDlgType { mtError, mtInformation };

// What a screen reader is told a box is: an alert interrupts, a dialog waits to be read.
enum class TMessageRole { Alert, Dialog };

// A modal message box: the kind's icon at the top left, the message beside it and one OK
// button that is both default (Enter) and cancel (Escape). Lines break at carriage returns
// and line feeds; a line wider than half the screen wraps at word boundaries, or inside a word
// too wide for a line by itself, and a message too tall for the screen scrolls (by the arrow
// keys, Page Up and Down, Home and End, and the wheel), so the OK button always stays in
// reach. Tab and Shift+Tab go between the message and OK and never leave the box; Ctrl+C
// copies the selected text, or the whole message. While it is open the program's other
// windows accept no input; it stands over the active form (else the form with the focus, else
// the main form), whose focused control gets the keyboard back when it closes.
class TMessageForm : public TObject, private NativeWindowEvents {
public:
    static constexpr char kOkCaption[] = "OK";
    // Lines the wheel scrolls the message by, per notch.
    static constexpr int kWheelLines = 3;

    TMessageForm(TMsgDlgType type, std::string caption, std::string message);
    ~TMessageForm() override;

    TMsgDlgType Type() const;
    const std::string& Caption() const;
    // The message as given, every line break a line feed.
    const std::string& Message() const;
    // Centred on the screen; returns when the box is closed.
    void ShowModal();

    // The boxes open now, the newest last.
    static const std::vector<TMessageForm*>& OpenBoxes();

    // An error is an alert, spoken as it opens; the information is a dialog.
    static TMessageRole RoleOf(TMsgDlgType type);
    // What the kind's icon means, for those who cannot see it.
    static std::string IconMeaningOf(TMsgDlgType type);
    // What a screen reader reads as the box opens: the icon's meaning, then the message.
    static std::string DescriptionOf(TMsgDlgType type, std::string_view message);

private:
    friend NativeWindow& NativeOf(const TMessageForm& box);
    friend NativeMessageText& NativeTextOf(const TMessageForm& box);
    friend NativeButton& NativeOkOf(const TMessageForm& box);

    void Describe();
    void DrawColours();
    void LayOut();
    void Close();
    // The parts that Tab goes round, in their order, and which of them has the focus.
    std::vector<NativeControl*> TabStops() const;
    void Tab(const TKeyEvent& key);
    bool Scroll(TKey key);
    void ScrollBy(int pixels);
    void Copy() const;

    TKeyOutcome KeyDown(const TKeyEvent& key) override;
    void FocusChanged() override {}
    void Activated() override;
    void Deactivated() override {}
    void CloseRequested() override;
    void Minimised() override;
    void ThemeChanged() override;
    void WorkAreaChanged() override;

    TMsgDlgType type_;
    std::string caption_;
    std::string message_;
    std::unique_ptr<NativeWindow> window_;
    std::unique_ptr<NativeControl> icon_;
    std::unique_ptr<NativeMessageText> text_;
    std::unique_ptr<NativeButton> ok_;
    int textHeight_ = 0;
    int shownHeight_ = 0;
    bool open_ = false;
};

// A box's native parts, for backends and their tests.
NativeWindow& NativeOf(const TMessageForm& box);
NativeMessageText& NativeTextOf(const TMessageForm& box);
NativeButton& NativeOkOf(const TMessageForm& box);

}  // namespace tueftelmond
