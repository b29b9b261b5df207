#pragma once

#include <QLineEdit>
#include <string>
#include <string_view>

#include "platform/TControl.hpp"

namespace tueftelmond {

// A one-line text field. Its text crosses to the program's logic as UTF-8 bytes. A read-only
// field refuses typing but its text can still be selected and copied.
class TEdit : public TControl<QLineEdit> {
public:
    explicit TEdit(QWidget* parent);

    std::string Text() const;
    void SetText(std::string_view text);
    void SetReadOnly(bool readOnly);
};

}  // namespace tueftelmond
