#include "platform/TMessageForm.hpp"

#include <QApplication>

#include "platform/MessageText.hpp"
#include "platform/TApplication.hpp"
#include "platform/qt/QtForm.hpp"
#include "platform/qt/QtMessageBox.hpp"
#include "platform/qt/QtNative.hpp"
#include "platform/qt/QtStyling.hpp"

namespace tueftelmond {
namespace {

// The box belongs to the window the user is looking at: another box, the active window, or
// failing both (right after another box has closed, before the window below is active again)
// the main form, or any form on the screen.
QWidget* BoxOwner() {
    if (QWidget* active = QApplication::activeModalWidget()) return active;
    if (QWidget* active = QApplication::activeWindow()) return active;
    const TApplication* application = TApplication::Instance();
    if (application != nullptr && application->MainForm() != nullptr) {
        return &WidgetOf<QWidget>(*application->MainForm());
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<QtForm*>(window) != nullptr && window->isVisible()) return window;
    }
    return nullptr;
}

}  // namespace

TMessageForm::TMessageForm(TMsgDlgType type, std::string caption, std::string message)
    : type_(type),
      caption_(std::move(caption)),
      message_(WithLineFeeds(message)),
      native_(std::make_unique<TNative>()) {
    auto box = std::make_unique<QtMessageBox>(type, ToQString(caption_), message_, BoxOwner());
    native_->widget = box.get();
    native_->window = std::move(box);
}

TMessageForm::~TMessageForm() = default;

void TMessageForm::ShowModal() { BoxOf(*this).ShowModal(); }

TNativeHandle TMessageForm::Handle() const { return native_->widget.data(); }

QtMessageBox& BoxOf(const TMessageForm& box) {
    return *static_cast<QtMessageBox*>(static_cast<QWidget*>(box.Handle()));
}

}  // namespace tueftelmond
