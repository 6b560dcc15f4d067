// The "new" badges of heroes, kings, gears and stickers that the player has not looked at yet.
#pragma once

#include <string_view>

namespace UserItemData_Utility {

/// Heroes and kings share one list.
void SetAddNewHeroID(std::string_view id);
void SetClearNewHeroID(std::string_view id);
bool GetNewHeroID(std::string_view id);

void SetAddNewGearID(std::string_view id);
void SetClearNewGearID(std::string_view id);
bool GetNewGearID(std::string_view id);

/// What the `data` of a new sticker reads.
inline constexpr std::string_view kNewStickerMark = "1";

void SetAddNewStickerID(std::string_view id);
void SetClearNewStickerID(std::string_view id);
bool GetNewStickerID(std::string_view id);
bool HasNewSticker();

}  // namespace UserItemData_Utility
