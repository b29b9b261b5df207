#pragma once

#include <string>
#include <string_view>

#include "platform/NativeEdit.hpp"
#include "platform/TControl.hpp"

namespace tueftelmond {

// A one-line text field; its text crosses to the program as UTF-8. A read-only field refuses
// typing, but its text can still be selected and copied. Text set by the program is shown
// from its start.
class TEdit : public TControl {
public:
    explicit TEdit(TControl& parent);

    std::string Text() const;
    // In a live group, the text is announced too (LiveRegion).
    void SetText(std::string_view text);
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;

    // A read-only field takes typed characters too, only it refuses to change: bare letters and
    // the arrow keys stay its own.
    bool TabStop() const override { return true; }
    bool TakesTyping() const override { return true; }
    // As Tab moves it there: the field selects its whole text.
    void SetFocus() override;

    // The tooltip of a field whose text is textWidth pixels wide with room for `room`: the
    // whole text when it does not fit, none when it does. Backends measure; this decides.
    static std::string ToolTipFor(std::string_view text, int textWidth, int room);

private:
    NativeEdit& Field() const;
    void ShowWholeTextWhereItDoesNotFit();
    void Describe() override;

    bool readOnly_ = false;
};

}  // namespace tueftelmond
