#pragma once

#include <string>
#include <string_view>

#include "platform/TControl.hpp"

namespace tueftelmond {

// A one-line text field; its text crosses to the program as UTF-8. A read-only field refuses
// typing, but its text can still be selected and copied. Text set by the program is shown
// from its start.
class TEdit : public TControl {
public:
    explicit TEdit(TControl& parent);

    std::string Text() const;
    void SetText(std::string_view text);
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;
};

}  // namespace tueftelmond
