// Names a case of a table test after the words that describe it, as the test library allows: letters and digits.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

inline std::string CaseName(std::string_view described) {
  std::string name;
  for (const char letter : described) {
    if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
  }
  return name;
}
