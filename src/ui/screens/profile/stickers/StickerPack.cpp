/*
 * Maps a pack kind to its fixed table entry, then reads the held count from the inventory and the
 * price from the "Sticker" rule.
 */
#include "ui/screens/profile/stickers/StickerPack.h"

#include <array>

#include "config/tables/rules/GameRuleData.h"
#include "playerdata/inventory/Inventory.h"

const StickerPack& StickerPack::OfKind(int kind) {
  static constexpr std::array<StickerPack, kKinds> kPacks{{{1, "StickerPack1", "StickerPack_1"},
                                                           {2, "StickerPack2", "StickerPack_2"},
                                                           {3, "StickerPack3", "StickerPack_3"},
                                                           {kAnyStar, "StickerPack0", "StickerPack_0"}}};
  // Kinds start at 1 and the array at 0; at() throws for a kind outside 1 to 4.
  return kPacks.at(kind - 1);
}

int StickerPack::Held() const { return UserItemData_Utility::GetItemCount(item); }

int StickerPack::Price() const {
  const GameRuleData& rule = GameRule("Sticker");
  // Fractions in the rule are cut off.
  return static_cast<int>(std::array{rule.F1, rule.F2, rule.F3, 0.0f}.at(kind - 1));
}
