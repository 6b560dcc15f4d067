// Turns an item's view and layout into a blueprint.
#pragma once

#include "toolkit/package/Library.h"

namespace ui {

/// Throws a PackageError.
std::unique_ptr<Blueprint> Compile(Library& library, const Item& item);

}  // namespace ui
