// Every picture that the content build made. Finding one reads no picture file.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/Sprite.h"

namespace SpriteCatalog {

/// Reads the list of pictures in the folder of built assets. Logs an error and gives false if there is none.
bool Open(const std::filesystem::path& assetFolder);

/// By address, or by the short name it has under content/art ("Icon/Common/Coin"). Null, silently, if there is none.
SpriteHandle Find(std::string_view address);

/// An atlas is a folder of pictures: "Icon/Skill/Skill.spriteatlas" holds everything in "Icon/Skill/".
bool HasAtlas(std::string_view atlasAddress);
/// `name` may come with or without ".png".
SpriteHandle FindInAtlas(std::string_view atlasAddress, std::string_view name);

}  // namespace SpriteCatalog
