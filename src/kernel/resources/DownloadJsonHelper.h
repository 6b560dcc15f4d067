// Fetches copies of the tables for development builds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"

struct DownloadJsonResult {
  std::string url;
  std::string json;
  std::string error;  ///< Empty when a JSON object arrived in time.
};

namespace DownloadJsonHelper {

/// Downloads one URL after another, and appends one result for each. Both lists must outlive the routine.
Routine DownloadMultipleJson(const std::vector<std::string>& urls, std::vector<DownloadJsonResult>& results);

}  // namespace DownloadJsonHelper
