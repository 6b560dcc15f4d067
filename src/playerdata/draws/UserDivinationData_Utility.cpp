/*
 * Gives the hero draw its saved state and tells the draw page which hints to show. The daily
 * count, cooldown and chests go through kHeroVideoDraws, while the pity counters are read and
 * written directly in a key-value record. The ten-draw hints weigh the player's currency against a
 * price and drop out once the hint has been clicked. The resets do not run by themselves: callers
 * decide when a day or a pity run ends.
 */
#include "playerdata/draws/UserDivinationData_Utility.h"

#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/UserItemType.h"
#include "playerdata/draws/DailyVideoDraws.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/save/KeyValues.h"

namespace UserDivinationData_Utility {
namespace {

// Owning exactly the price is enough. The hint position is the key under which the click is looked
// up, so it has to match the one used when the click is stored.
bool HintsAtTenDraws(std::string_view currency, int price, std::string_view hintPosition) {
  return UserItemData_Utility::GetItemCount(currency) >= price &&
         !UserDailyBuffData_Utility::GetRedPosClick(hintPosition);
}

}  // namespace

int GetDayLottery() { return kHeroVideoDraws.CountToday(); }
// Reads the saved count and writes it back one higher, so call it once per video draw.
void SetDayLottery() { kHeroVideoDraws.SetCountToday(GetDayLottery() + 1); }
void ReSetDayLottery() { kHeroVideoDraws.SetCountToday(0); }
void SetDivinationByVideTime() { kHeroVideoDraws.StartCooldown(); }
int64_t GetDivinationByVideTime() { return kHeroVideoDraws.CooldownEnd(); }

// Both pity counters share one record: N sits in its field v and M in its field l. Writing one
// leaves the other alone, but clearing the whole record would lose both.
void SetDivinationNGet(int index) { EditUserKVData(KVkeyType::Divination)->v = index; }
void SetDivinationMGet(int index) { EditUserKVData(KVkeyType::Divination)->l = index; }
int GetDivinationNData() { return ToInt(GetUserKVData(KVkeyType::Divination)->v); }
// The field l also carries 64-bit times in other records, so the value is narrowed to the int that
// callers expect.
int GetDivinationMData() { return Saturate(GetUserKVData(KVkeyType::Divination)->l); }
void ReSetDivinationNGet() { SetDivinationNGet(0); }
void ReSetDivinationMGet() { SetDivinationMGet(0); }

void SetDivinationChestGet(int index) { kHeroVideoDraws.ClaimChest(index); }
std::vector<std::string> GetDivinationData() { return kHeroVideoDraws.ClaimedChests(); }
void RefreshData() { kHeroVideoDraws.ResetChests(); }
bool GetRedBoxHeroShow() { return kHeroVideoDraws.IsChestWaiting(); }
// Reads the gear page's records and chest rule, although it sits among the hero functions.
bool GetRedBoxGearShow() { return kGearVideoDraws.IsChestWaiting(); }

bool GetIsShowDivinationUIHeroBtnRedPoin() { return kHeroVideoDraws.IsDrawWaiting(); }

// One coupon is enough here, unlike the ten that GetLotteryKingTen asks for.
bool GetIsShowDivinationUIKingBtnRedPoin() { return UserItemData_Utility::GetItemCount(UserItemType::KingCoupon) > 0; }

bool GetLotteryHeroTen() {
  return HintsAtTenDraws(UserItemType::Gem, ToInt(GameRule("LotteryPrice").F3), "BottomUITenHero");
}

bool GetLotteryFunGearTen() {
  // F7 of the price rule is text and has to be parsed, while F3 above is already a number.
  return HintsAtTenDraws(UserItemType::Gem, ParseInt(GameRule("LotteryPrice").F7), "BottomUITenGear");
}

// The price is a fixed 10 coupons, so changing the rule "LotteryPrice" does not affect this hint.
bool GetLotteryKingTen() { return HintsAtTenDraws(UserItemType::KingCoupon, 10, "BottomUITenKing"); }

}  // namespace UserDivinationData_Utility
