/*
 * Answers on demand whether a red dot should show, from the player's items, tasks and castle, and
 * stores no dot state of its own. The small checks each look at one cause, and the wider ones join
 * them with "or", so a screen's dot lights as soon as one cause holds. The skill slot checks read
 * the saved slot list by index and therefore pad it first.
 */
#include "playerdata/progression/RedDotData_Utility.h"

#include "config/tables/castle/CastleSkinData.h"
#include "config/tables/gears/FunGearLvData.h"
#include "config/tables/lottery/StickerData.h"
#include "config/tables/profile/MonsterBookData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/UserTaskData_Utility.h"

namespace RedDotData_Utility {

int GetStickerPackTotalCount() {
  int total = 0;
  for (const char* pack : {UserItemType::StickerPack0, UserItemType::StickerPack1, UserItemType::StickerPack2,
                           UserItemType::StickerPack3}) {
    total += UserItemData_Utility::GetItemCount(pack);
  }
  return total;
}

bool StickerPackRedPoint() { return GetStickerPackTotalCount() > 0; }
bool StickerNewRedPoint() { return UserItemData_Utility::HasNewSticker(); }
bool StickerRewardRedPoint() { return StickerDataHandler::Instance().HasAnySeriesRewardCanClaim(); }
bool StickerRedPoint() { return StickerPackRedPoint() || StickerNewRedPoint() || StickerRewardRedPoint(); }

bool ArchiveChestRewardRedPoint() {
  const auto chest = UserTaskData_Utility::GetCurrentMonsterBookChestTask();
  return UserTaskData_Utility::GetMonsterBookChestState(chest) == TaskState::kClaimable;
}

bool ArchiveMonsterBookRewardRedPoint() {
  return std::ranges::any_of(MonsterBookDataHandler::Instance().GetDatas(), [](const auto& entry) {
    return UserTaskData_Utility::HasMonsterBookRewardCanGet(entry->ID);
  });
}

bool ArchiveRedPoint() { return ArchiveChestRewardRedPoint() || ArchiveMonsterBookRewardRedPoint(); }

bool IsShowFunGearRedPiont() {
  const FunGearLvDataHandler& levels = FunGearLvDataHandler::Instance();
  // One gear is enough, for either of two reasons. The count may equal the need: 10 pieces for a
  // NeedMaterial of 10 light the dot. A new gear lights it at the top level too, where `level` is
  // null and the material test is skipped.
  return std::ranges::any_of(UserItemData_Utility::GetItemsByType(UserItemType::FunGear), [&](const ItemPtr& gear) {
    // The top level has a row of its own too, but nothing to level up to.
    const auto level = gear->level < levels.GetGearMaxLevel() ? levels.GetByLevel(gear->level) : nullptr;
    return (level && gear->count >= level->NeedMaterial) || UserItemData_Utility::GetNewGearID(gear->uuid);
  });
}

bool CastleSkinActiveRedPoint(Ptr<const CastleSkinData> data) {
  return UserCastleData_Utility::CanActiveCastleSkin(data);
}
bool CastleSkinUpRedPoint(Ptr<const CastleSkinData> data) { return UserCastleData_Utility::CanUpCastleSkin(data); }
bool CastleSkinRedPoint(Ptr<const CastleSkinData> data) {
  return CastleSkinActiveRedPoint(data) || CastleSkinUpRedPoint(data);
}
bool CastleSkinPageRedPoint() { return UserCastleData_Utility::HasCastleSkinRedPoint(); }

bool HasCastleSkinSkillCanEquip(int slotIndex) {
  return std::ranges::any_of(CastleSkinDataHandler::Instance().GetDatas(), [slotIndex](const auto& skin) {
    // A negative index means that the skin sits in no slot. A skin in slot 0 counts when asked for
    // slot 0, but not for slot 1, as equipping it there would take it from slot 0.
    const int slot = IndexOf(UserDoc().castle.skillSkinList, skin->ID);
    return UserCastleData_Utility::IsCastleSkinActive(skin->ID) && (slot < 0 || slot == slotIndex);
  });
}

bool CastleSkinSkillSlotRedPoint(int slotIndex) {
  // The padding must come before the list is indexed below, as a saved list may be shorter than
  // kSkillSlotCount.
  UserCastleData_Utility::EnsureCastleSkinData();
  if (slotIndex < 0 || slotIndex >= UserCastleData_Utility::kSkillSlotCount) return false;
  // Since the slot must be empty, a skin that is already in another slot cannot light it; an
  // active skin that is in none is needed.
  return UserCastleData_Utility::IsCastleSkillSlotUnlock(slotIndex) &&
         UserDoc().castle.skillSkinList[slotIndex].empty() && HasCastleSkinSkillCanEquip(slotIndex);
}

bool CastleSkinSkillRedPoint() {
  for (int slot = 0; slot < UserCastleData_Utility::kSkillSlotCount; ++slot) {
    if (CastleSkinSkillSlotRedPoint(slot)) return true;
  }
  return false;
}

// Unlike the overload for one skin, this also covers the skill slots.
bool CastleSkinRedPoint() { return CastleSkinPageRedPoint() || CastleSkinSkillRedPoint(); }

}  // namespace RedDotData_Utility
