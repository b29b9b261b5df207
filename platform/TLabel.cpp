#include "platform/TLabel.hpp"

#include <QGroupBox>

namespace tueftelmond {

TLabel::TLabel(QWidget* parent) : TControl<QLabel>(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::SetCaption(const QString& caption) { setText(caption); }

void TLabel::SetFocusControl(QWidget* control) {
    setBuddy(control);
    QString name = text();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    if (const auto* group = qobject_cast<const QGroupBox*>(control->parentWidget())) {
        name = group->title() + QStringLiteral(", ") + name;
    }
    control->setAccessibleName(name);
}

}  // namespace tueftelmond
