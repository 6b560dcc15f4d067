// Fonts by name. A font is a list of faces: the display face, then fallbacks that are opened when a text needs them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Fonts {

/// Reads the list of fonts in the folder of built assets, and makes the first one the default.
/// Logs an error and gives false if there is no list.
bool Open(const std::filesystem::path& assetFolder);

/// By name, with or without a leading "Fonts/".
bool Exists(std::string_view name);

/// Whether some face of the font, the default one for an empty or unknown name, has every character of the text.
bool CanDraw(std::string_view text, std::string_view name = {});

/// The font of every text that names none, or one that does not exist. Texts on screen follow at once.
void SetDefault(std::string_view name);
const std::string& Default();

}  // namespace Fonts
