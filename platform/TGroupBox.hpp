#pragma once

#include <string>
#include <string_view>

#include "platform/TControl.hpp"

namespace tueftelmond {

// A captioned frame around controls. It is a tab stop of its own, before its children, but
// never draws a focus mark: nothing looks focused while it has the focus.
class TGroupBox : public TControl {
public:
    explicit TGroupBox(TControl& parent);

    void SetCaption(std::string_view caption);
    const std::string& Caption() const;

    bool TabStop() const override { return true; }

private:
    std::string caption_;
};

}  // namespace tueftelmond
