// Records from JSON files.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Console.h"
#include "engine/core/Json.h"

namespace json {

/// Logs an error and gives nothing if the file is missing or bad.
template <class T>
std::optional<T> Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  std::string problem = "it cannot be opened";
  std::optional<T> value = stream ? TryParse<T>(text.view(), &problem) : std::nullopt;
  if (!value) Console::Error("Cannot read {}: {}", file.string(), problem);
  return value;
}

}  // namespace json
