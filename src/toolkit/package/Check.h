// Builds every item of every package to find what is wrong with them.
#pragma once

#include "toolkit/package/Library.h"

namespace ui {

struct CheckResult {
  std::vector<std::string> errors;  // "file:line: reason"; a view without a layout is one
};

CheckResult CheckPackages(Library& library);

}  // namespace ui
