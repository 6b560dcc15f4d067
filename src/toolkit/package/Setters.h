// The attributes of layouts: each is parsed once into a function that applies it to a widget.
#pragma once

#include "toolkit/package/LayoutScope.h"

namespace ui {

/// Throws a PackageError if the kind has no such attribute or the value is bad.
Setter MakeSetter(Kind kind, const Attribute& attribute, const LayoutScope& scope);

/// The value that an attribute has when it is not written, where one can be named.
std::optional<std::string_view> NeutralValue(std::string_view attribute);

/// "m_list" or "list" gives "list".
std::string_view WithoutMemberPrefix(std::string_view name);

}  // namespace ui
