/*
 * Builds the Qt widgets behind the neutral control interfaces, so that callers handle them through
 * those interfaces alone. Parts that live inside another control go through Child, which parents
 * and shows them; a window is built directly, from its kind and its event receiver.
 */
#include "platform/NativeFactory.hpp"

#include <QApplication>
#include <QClipboard>
#include <QStyle>

#include "platform/qt/QtButton.hpp"
#include "platform/qt/QtEdit.hpp"
#include "platform/qt/QtGroupBox.hpp"
#include "platform/qt/QtLabel.hpp"
#include "platform/qt/QtMessageText.hpp"
#include "platform/qt/QtPanel.hpp"
#include "platform/qt/QtWindow.hpp"

namespace tueftelmond {
namespace {

// Shown with its parent, whether the parent is on the screen yet or not.
template <class Part>
std::unique_ptr<Part> Child(NativeControl& parent) {
    // The parent must also be a QWidget, or the cast throws std::bad_cast. The part has two
    // owners, the returned pointer and its Qt parent, so it must be destroyed before the parent;
    // Qt would otherwise delete it first and the pointer a second time.
    auto part = std::make_unique<Part>(&dynamic_cast<QWidget&>(parent));
    part->show();
    return part;
}

QStyle::StandardPixmap IconOf(TMsgDlgType type) {
    return type == TMsgDlgType::mtError ? QStyle::SP_MessageBoxCritical
                                        : QStyle::SP_MessageBoxInformation;
}

}  // namespace

std::unique_ptr<NativeWindow> MakeNativeWindow(TWindowKind kind, NativeWindowEvents& events) {
    return std::make_unique<QtWindow>(kind, events);
}

std::unique_ptr<NativePanel> MakeNativePanel(NativeControl& parent) {
    return Child<QtPanel>(parent);
}

std::unique_ptr<NativeGroupBox> MakeNativeGroupBox(NativeControl& parent) {
    return Child<QtGroupBox>(parent);
}

std::unique_ptr<NativeControl> MakeNativeLabel(NativeControl& parent) {
    return Child<QtLabel>(parent);
}

std::unique_ptr<NativeEdit> MakeNativeEdit(NativeControl& parent) { return Child<QtEdit>(parent); }

std::unique_ptr<NativeButton> MakeNativeButton(NativeControl& parent) {
    return Child<QtButton>(parent);
}

std::unique_ptr<NativeMessageText> MakeNativeMessageText(NativeControl& parent) {
    return Child<QtMessageText>(parent);
}

std::unique_ptr<NativeControl> MakeNativeBoxIcon(NativeControl& parent, TMsgDlgType type) {
    std::unique_ptr<QtLabel> icon = Child<QtLabel>(parent);
    const QStyle& style = *icon->style();
    // The style sets the size: if it says 32, a pixmap of at most 32 by 32 is requested, as QIcon
    // does not scale pictures up.
    const int size = style.pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, icon.get());
    icon->setPixmap(style.standardIcon(IconOf(type), nullptr, icon.get()).pixmap(size));
    return icon;
}

// Line feeds are the line ends of the platform.
void CopyToClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQString(text));
}

}  // namespace tueftelmond
