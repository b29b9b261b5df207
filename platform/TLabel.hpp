#pragma once

#include <string>
#include <string_view>

#include "platform/TControl.hpp"

namespace tueftelmond {

// Static text; never takes the focus.
class TLabel : public TControl {
public:
    explicit TLabel(TControl& parent);

    void SetCaption(std::string_view caption);
    const std::string& Caption() const;
    // The caption as a screen reader names the control by it: without its colon.
    std::string SpokenCaption() const;
    // The control this label names. Screen readers speak the control by the label, after the
    // caption of the group the control sits in: "Eingabe, Erste Zahl".
    void SetFocusControl(TControl& control);
    // The name screen readers are told for the control the label names: the caption without
    // its colon, after the caption of the control's group when it sits in one.
    std::string AccessibleNameOf(const TControl& control) const;
    // The label that names the control, among its siblings; none if no label does.
    static const TLabel* LabelOf(const TControl& control);

    bool ArrowStop() const override { return false; }

private:
    void Describe() override;

    std::string caption_;
    const TControl* focusControl_ = nullptr;
};

}  // namespace tueftelmond
