#pragma once

#include <string>
#include <string_view>

#include "platform/NativeGroupBox.hpp"
#include "platform/TControl.hpp"

namespace tueftelmond {

// A captioned frame around controls. It is a tab stop of its own, before its children, but
// never draws a focus mark: nothing looks focused while it has the focus.
class TGroupBox : public TControl {
public:
    explicit TGroupBox(TControl& parent);
    ~TGroupBox() override;

    void SetCaption(std::string_view caption);
    const std::string& Caption() const;
    // A live group announces the texts the program gives its fields (LiveRegion).
    void SetLive(bool live);
    bool Live() const;

    bool TabStop() const override { return true; }

private:
    friend class LiveRegion;
    // To screen readers, to be read when they are done with what they are saying.
    void Announce(const std::string& text);
    void Describe() override;

    std::string caption_;
    bool live_ = false;
};

}  // namespace tueftelmond
