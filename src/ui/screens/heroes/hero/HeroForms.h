// A hero's six forms, and the marks on those that the player has reached but not yet seen.
#pragma once

#include <string_view>

class UI_HeroDSkinSlide;
struct UserItemData;

namespace HeroForms {

/// While the page is open, the marked forms flash and count as seen.
void ShowPage(UI_HeroDSkinSlide& page, const UserItemData& hero, bool isOpen);

/// Marks the form that begins at that level, or else at that star.
void SetSkinRedPointData(std::string_view heroId, int value, bool isLevel);
void ClearSkinRedPointData(std::string_view heroId);
bool HasUnseen(std::string_view heroId);

}  // namespace HeroForms
