// What text layout needs to know of the fonts.
#pragma once

#include <span>
#include <string_view>

class FontFace;

namespace Fonts {

/// In order of preference: the default font's for an unknown name, and none before Open. Faces live for the whole run.
std::span<FontFace* const> FacesOf(std::string_view name);

/// Goes up whenever a name may have come to mean other faces.
int Edition();

}  // namespace Fonts
