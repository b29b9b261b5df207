#pragma once

#include <functional>
#include <string>

#include "platform/NativeEdit.hpp"
#include "platform/web/WebPart.hpp"

namespace tueftelmond {

// An <input> of type text.
class WebEdit : public WebPart<NativeEdit> {
public:
    explicit WebEdit(const NativeControl& parent);

    void SetText(std::string_view text) override;
    std::string Text() const override;
    void SetReadOnly(bool readOnly) override;
    void SelectAll() override;
    int TextRoom() const override;
    void SetOnEdited(std::function<void()> handler) override;

private:
    std::function<void()> onEdited_;
};

}  // namespace tueftelmond
