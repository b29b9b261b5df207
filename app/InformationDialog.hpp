#pragma once

#include <QString>

class QWidget;

namespace tueftelmond {

// Eleven lines, separated by single carriage returns.
QString InformationText();

// The modal "Informationen" box; returns when it is closed.
void ShowInformationDialog(QWidget* owner);

}  // namespace tueftelmond
