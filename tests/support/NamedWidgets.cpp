/*
 * Looks up widgets by control name and names by widget, through one depth-first search that tests
 * a parent before its children. The first match wins, so of duplicate names the earliest in that
 * order is found.
 */
#include "tests/support/NamedWidgets.hpp"

#include "platform/qt/QtNative.hpp"

namespace tueftelmond {
namespace {

const TControl* Find(const TControl& root, const auto& matches) {
    if (matches(root)) return &root;
    for (const auto& child : root.Controls()) {
        if (const TControl* found = Find(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

QWidget* WidgetNamed(const TControl& root, const QString& name) {
    const std::string wanted = name.toStdString();
    const TControl* found = Find(root, [&](const TControl& at) { return at.Name() == wanted; });
    return found != nullptr ? &WidgetOf(*found) : nullptr;
}

QString NameOfWidget(const TControl& root, const QWidget* widget) {
    const TControl* found = Find(root, [&](const TControl& at) { return &WidgetOf(at) == widget; });
    // An empty result can also mean a control that was found but has an empty name.
    return found != nullptr ? QString::fromStdString(found->Name()) : QString();
}

}  // namespace tueftelmond
