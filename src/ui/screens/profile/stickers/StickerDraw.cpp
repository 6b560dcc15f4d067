/*
 * Draws packs from a pool one by one and works out what they give, without touching the inventory.
 * For each sticker drawn, rewardIds and convertList get one entry at the same index, while items
 * gathers what the caller has to grant.
 */
#include "ui/screens/profile/stickers/StickerDraw.h"

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/lottery/StickerData.h"
#include "config/vocabulary/UserItemType.h"
#include "playerdata/inventory/RewardKeys.h"

StickerDraw StickerDraw::From(std::string_view pool, int packs) {
  const StickerDataHandler& album = StickerDataHandler::Instance();
  StickerDraw draw;
  LotteryDataHandler::StickerSet drawn;
  for (; packs > 0; --packs) {
    const std::string id = LotteryDataHandler::Instance().GetStickerLotteryRewardId(pool, drawn);
    if (id.empty()) continue;
    const Ptr<const StickerData> sticker = album.Get(id);
    // The insert stands first so that it runs for each id, as the next draw is given this set. A
    // new sticker drawn twice is kept the first time and is a spare the second. A spare without a
    // conversion is still given as a sticker.
    const bool isSpare = !drawn.insert(id).second || album.IsStickerUnlocked(id);
    const bool isConverted = isSpare && sticker && !sticker->Conversion.empty();
    draw.rewardIds.push_back(id);
    draw.convertList.push_back(isConverted);
    if (!isConverted) {
      draw.items.push_back(UserItemData_Utility::CreatUserItemDataByKey("Sticker_" + id + "_1"));
      continue;
    }
    draw.convertedIds.push_back(id);
    for (const ItemPtr& item : UserItemData_Utility::GetItemsByKeyList({sticker->Conversion}, true)) {
      // A total for the caller's use; these coins are in items too, so granting both would pay
      // them twice.
      if (item->type == UserItemType::Coin) draw.coins += item->count;
      draw.items.push_back(item);
    }
  }
  return draw;
}
