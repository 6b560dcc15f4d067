// Turns short names into asset addresses and UI item URLs. Nothing here checks that the asset exists.
#pragma once

#include <string>
#include <string_view>

namespace ResPath {

inline constexpr std::string_view kAssetRoot = "Assets/_GameProj/GameRes/";
inline constexpr std::string_view kPng = ".png";

std::string GetJsonPath(std::string_view name);
std::string GetSound(std::string_view name, std::string_view suffix = "mp3");
std::string GetIcon(std::string_view path);

// Items of the UI packages.
std::string GetUIKit_Icon(std::string_view name);
std::string GetUIKit_EndlessSeason(std::string_view name);
std::string GetUIKit_Icon_BaseUI(std::string_view name);
std::string GetItemIcon(std::string_view name);

/// Pictures, one folder each. `type` is the file extension.
class IconFolder {
 public:
  constexpr explicit IconFolder(std::string_view folder) : folder(folder) {}
  std::string operator()(std::string_view name, std::string_view type = kPng) const;

 private:
  std::string_view folder;
};
inline constexpr IconFolder GetSticker_Icon{"Sticker/"};
inline constexpr IconFolder GetItem_Weapon{"Weapon/"};
inline constexpr IconFolder GetItem_Common{"Common/"};
inline constexpr IconFolder GetItem_Gear{"Gear/"};
inline constexpr IconFolder GetItem_Enemy{"Unit/Enemy/"};
inline constexpr IconFolder GetItem_Hero{"Unit/"};
inline constexpr IconFolder GetItem_Wall{"Unit/Wall/"};
inline constexpr IconFolder GetItem_Stage{"Stage/"};
inline constexpr IconFolder GetItem_Help{"Help/"};
inline constexpr IconFolder GetItem_UIBG{"UIBg/"};
inline constexpr IconFolder GetItem_Rougue{"Rogue/"};
inline constexpr IconFolder GetItem_Head{"Head/"};
inline constexpr IconFolder GetItem_HeadFrame{"HeadFrame/"};

/// A picture that holds text, in the current language.
std::string GetText_Icon(std::string_view name, std::string_view type = kPng);

// A unit's pictures at one of its forms.
std::string GetItem_HeroUnit(std::string_view name, int level, std::string_view type = kPng);
std::string GetItem_KingUnit(std::string_view name, int level = 1, std::string_view type = kPng);
std::string GetItem_KingHead(std::string_view name, int level = 1, std::string_view type = kPng);
std::string GetItem_KingSkill(std::string_view name, std::string_view type = kPng);
/// A path for the video player, not an asset address.
std::string GetItem_KingUnitVideo(std::string_view name, int level = 1);
std::string GetBearing(std::string_view id, int star = 0, std::string_view type = kPng);

/// "atlas address|sprite name" for an icon that is served from an atlas, else empty.
std::string GetIconAtlas(std::string_view path);

}  // namespace ResPath
