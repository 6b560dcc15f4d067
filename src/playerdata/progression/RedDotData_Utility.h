// Whether something waits for the player in the sticker album, the monster book, the gears or the castle skins.
#pragma once

#include "engine/core/Object.h"

struct CastleSkinData;

namespace RedDotData_Utility {

int GetStickerPackTotalCount();
bool StickerPackRedPoint();
bool StickerNewRedPoint();
bool StickerRewardRedPoint();
bool StickerRedPoint();

bool ArchiveChestRewardRedPoint();
bool ArchiveMonsterBookRewardRedPoint();
bool ArchiveRedPoint();

/// Whether a gear is new or can level up.
bool IsShowFunGearRedPiont();

bool CastleSkinActiveRedPoint(Ptr<const CastleSkinData> data);
bool CastleSkinUpRedPoint(Ptr<const CastleSkinData> data);
bool CastleSkinRedPoint(Ptr<const CastleSkinData> data);
bool CastleSkinPageRedPoint();
/// Whether an active skin sits in none of the other skill slots.
bool HasCastleSkinSkillCanEquip(int slotIndex);
bool CastleSkinSkillSlotRedPoint(int slotIndex);
bool CastleSkinSkillRedPoint();
/// Any of the castle's dots.
bool CastleSkinRedPoint();

}  // namespace RedDotData_Utility
