// Looks the shown UI over for what a player would call broken.
#pragma once

#include <string>
#include <vector>

/// One line for each finding, with the widget's path.
std::vector<std::string> AuditShownViews();
