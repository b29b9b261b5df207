#pragma once

#include <string>

namespace tueftelmond {

// Eleven lines, separated by single carriage returns.
std::string InformationText();

// The modal "Informationen" box; returns when it is closed.
void ShowInformationDialog();

}  // namespace tueftelmond
