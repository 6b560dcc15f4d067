#include "kernel/ResPath.h"

#include <fmt/format.h>

#include "config/ConfigModule.h"
#include "engine/assets/Assets.h"
#include "engine/core/Text.h"

namespace ResPath {

std::string GetJsonPath(std::string_view name) { return fmt::format("{}MyData/{}.json", kAssetRoot, name); }

std::string GetSound(std::string_view name, std::string_view suffix) {
  return fmt::format("{}MySound/{}.{}", kAssetRoot, name, suffix);
}

std::string GetIcon(std::string_view path) { return fmt::format("{}Icon/{}", kAssetRoot, path); }

std::string GetUIKit_Icon(std::string_view name) { return fmt::format("ui://InGameUI/{}", name); }
std::string GetUIKit_EndlessSeason(std::string_view name) { return fmt::format("ui://InGameUI/Season_{}", name); }
std::string GetUIKit_Icon_BaseUI(std::string_view name) { return fmt::format("ui://BaseUI/{}", name); }
std::string GetItemIcon(std::string_view name) { return GetUIKit_Icon(name); }

// The folder brings its own trailing slash, as the format adds none: GetItem_Hero("A/2") ends in
// "Icon/Unit/A/2.png".
std::string IconFolder::operator()(std::string_view name, std::string_view type) const {
  return GetIcon(fmt::format("{}{}{}", folder, name, type));
}

std::string GetText_Icon(std::string_view name, std::string_view type) {
  const auto inLanguage = [&](std::string_view language) {
    return GetIcon(fmt::format("PictureText/{}/{}{}", language, name, type));
  };
  // Only this address is tested. The EN one is returned untested, so it can still name a picture
  // that does not exist.
  const std::string own = inLanguage(Settings().language);
  return Assets::Exists(own) ? own : inLanguage("EN");  // As a text without a translation does.
}

std::string GetItem_HeroUnit(std::string_view name, int level, std::string_view type) {
  return GetItem_Hero(fmt::format("{}/{}", name, level), type);
}

std::string GetItem_KingUnit(std::string_view name, int level, std::string_view type) {
  return GetItem_HeroUnit(name, level, type);
}

std::string GetItem_KingHead(std::string_view name, int level, std::string_view type) {
  return GetItem_Hero(fmt::format("{}/Head{}", name, level), type);
}

std::string GetItem_KingSkill(std::string_view name, std::string_view type) {
  return GetItem_Hero(fmt::format("{}/S1", name), type);
}

std::string GetItem_KingUnitVideo(std::string_view name, int level) {
  // Levels up to 1 have no suffix: "A" at level 1 gives KingVideo/A.mp4, at level 3
  // KingVideo/A_3.mp4.
  return level <= 1 ? fmt::format("KingVideo/{}.mp4", name) : fmt::format("KingVideo/{}_{}.mp4", name, level);
}

std::string GetBearing(std::string_view id, int star, std::string_view type) {
  // Without an id the star is ignored, and the name is Bearing_0.
  return GetItem_Hero(fmt::format("W_Bearing/{}Bearing_{}", id, id.empty() ? 0 : star), type);
}

std::string GetIconAtlas(std::string_view path) {
  for (const std::string_view atlas : {"Skill", "Weapon"}) {
    const std::string folder = GetIcon(fmt::format("{}/", atlas));
    // The match needs the whole address, root included. An address ending in "Icon/Skill/a.png"
    // becomes one ending in "Icon/Skill/Skill.spriteatlas|a.png": the sprite name keeps its
    // extension.
    if (Contains(path, folder)) return fmt::format("{}{}.spriteatlas|{}", folder, atlas, ReplaceAll(path, folder, ""));
  }
  return {};
}

}  // namespace ResPath
