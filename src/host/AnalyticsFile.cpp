#include "host/AnalyticsFile.h"

#include <fstream>

void AnalyticsFile::Append(std::string_view line) const {
  if (file.empty() || line.size() >= kMaxBytes) return;

  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size + line.size() >= kMaxBytes) std::filesystem::rename(file, file.string() + ".old", error);
  std::ofstream(file, std::ios::app) << line << '\n';
}
