#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NativeWindow.hpp"
#include "platform/NativeWindowEvents.hpp"
#include "platform/TColor.hpp"
#include "platform/TControl.hpp"

namespace tueftelmond {

class TBitBtn;

// A top-level window of fixed size with a single border, centred on the screen when first
// shown, with dialog-style keys: Tab and Shift+Tab follow the tab order; Enter presses the
// focused button or the default button; the arrow keys step among the controls of one parent
// on controls that have no use for them; an accelerator letter presses its button, alone only
// outside edit fields. Its controls are its children; it owns them. The control that had the
// focus when the window was left gets it back when the window is active again.
class TForm : public TControl, private NativeWindowEvents {
public:
    TForm();
    ~TForm() override;

    void SetCaption(std::string_view caption);
    const std::string& Caption() const;
    void SetClientSize(int width, int height);
    void SetColor(TColor color);
    // The whole focus chain, in order; it wraps from the last to the first.
    void SetTabOrder(std::initializer_list<TControl*> chain);
    const std::vector<TControl*>& TabOrder() const;

    // The button that Enter presses when no button has the focus: the first of kind bkOK.
    TBitBtn* DefaultButton() const;

    void Show();
    void Close();
    bool Visible() const;
    // Whether the window system has made this the active window.
    bool Active() const;

    // Every form that exists, in the order they were made.
    static const std::vector<TForm*>& Forms();

private:
    friend class TApplication;
    friend class TControl;
    friend class TMessageForm;

    NativeWindow& Window() const;
    // Called once the form has been closed; the application ends its loop when its main form
    // closes.
    void SetOnClosed(std::function<void()> handler);
    // Where the parts go for the work area of the moment (NarrowLayout), and where the window
    // stands in it.
    void Arrange();
    void RestoreFocus();

    void DrawColours() override;
    void Describe() override;

    TKeyOutcome KeyDown(const TKeyEvent& key) override;
    void FocusChanged() override;
    void Activated() override;
    void Deactivated() override;
    void CloseRequested() override;
    void Minimised() override {}
    void ThemeChanged() override;
    void WorkAreaChanged() override;

    std::string caption_;
    std::vector<TControl*> tabOrder_;
    std::function<void()> onClosed_;
    TSize clientSize_;
    TColor color_ = clBtnFace;
    bool shownBefore_ = false;
    // The control that gets the focus when the window is active again.
    TControl* focusToRestore_ = nullptr;
};

}  // namespace tueftelmond
