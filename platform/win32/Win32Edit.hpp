#pragma once

#include "platform/NativeEdit.hpp"
#include "platform/win32/Win32Part.hpp"

namespace tueftelmond {

// Windows' own edit control, with no limit on its text.
class Win32Edit : public Win32Part<NativeEdit> {
public:
    explicit Win32Edit(const NativeControl& parent);

    void SetText(std::string_view text) override;
    std::string Text() const override;
    void SetReadOnly(bool readOnly) override;
    void SelectAll() override;
    int TextRoom() const override;
    void SetOnEdited(std::function<void()> handler) override;

private:
    std::function<void()> onEdited_;
    // The program's own changes of the text are no edits.
    bool settingText_ = false;
};

}  // namespace tueftelmond
