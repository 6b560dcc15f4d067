// What the names in a layout mean: items, pictures, colours and styles.
#pragma once

#include <vector>

#include "toolkit/package/Library.h"

namespace ui {

/// Each lookup throws a PackageError for a name that means nothing.
struct LayoutScope {
  const Item& FindItem(const Attribute& name) const;
  /// The address of a picture, whether it is there or not. Empty for an empty name.
  std::string PictureUrl(const Attribute& name) const;
  Color FindColor(const Attribute& name) const;
  const Markup& FindShared(std::string_view tag, const Attribute& name) const;
  /// The element with its styles' attributes and children before its own.
  Markup Styled(const Markup& markup, int depth = 0) const;

  Library* library = nullptr;
  std::vector<const Package*> packages;  // The item's own first, then those that it borrows from.
  Blueprint* notes = nullptr;            // Takes flaws, while it is being compiled.
};

}  // namespace ui
