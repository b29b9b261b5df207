#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TColor.hpp"
#include "platform/TControl.hpp"

namespace tueftelmond {

class TBitBtn;

// A top-level window of fixed size with a single border, centred on the screen when first
// shown, with dialog-style keys: Tab and Shift+Tab follow the tab order; Enter presses the
// focused button or the default button; the arrow keys step among the controls of one parent
// on controls that have no use for them; an accelerator letter presses its button, alone only
// outside edit fields. Its controls are its children; it owns them.
class TForm : public TControl {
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
    // Called once the form has been closed; the application ends its loop when its main form
    // closes.
    void SetOnClosed(std::function<void()> handler);
    void NotifyClosed() const;

private:
    friend class TFormBackend;

    // The backend's part of SetTabOrder: its own focus chain, where it keeps one.
    void ApplyTabOrder();

    std::string caption_;
    std::vector<TControl*> tabOrder_;
    std::function<void()> onClosed_;
};

}  // namespace tueftelmond
