/*
 * Runs the seasons of the endless mode from one key/value record that holds the end, number and
 * best wave. A refresh compares the stored end with the clock and starts the first or the next
 * season. Starting the next one raises a notice and leaves the old progress in place, and a
 * separate call clears points, fund, best wave and notice. The season number also selects which
 * variant of the reward pools and rules is in use.
 */
#include "playerdata/endless/EndlessSeason.h"

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Math.h"
#include "kernel/MyTime.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stores/UserFundData_Utility.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "ui/screens/profile/funds/AllFundUI.h"

namespace UserEndlessData_Utility {
namespace {

/// Its `s` is the season's end, `v` its number and `l` its best wave.
constexpr char kSeasonKey[] = "EndlessSeasonTime";
constexpr char kSeasonNoticeKey[] = "EndlessSeasonTime_UIUp";

/// Counted from today, however long ago the last season ended.
int64_t EndOfNewSeason() {
  // One day is the shortest season, and also stands in for a rule that is not a finite number.
  const float days = GameRule("EndlessModeUnlock").F2;
  return Timestamp_Utility::GetTargetAddDayTimestamp(MyTime::SystemTime(),
                                                     days > 1 && std::isfinite(days) ? ToInt(days) : 1);
}

// Leaves `l` alone, so the best wave of the old season can still be read until
// ClearDataOnSeasonSwitch.
void StartSeason(int number) {
  const KVRecord season = EditUserKVData(kSeasonKey);
  season->s = Timestamp_Utility::TimestampToDateTime(EndOfNewSeason());
  season->v = static_cast<float>(number);
}

std::string VariantId(std::string_view base, int variant) { return fmt::format("{}_{}", base, variant); }

std::string CurrentVariantOf(std::string_view base, const std::function<bool(int)>& hasVariant) {
  // Turn 1 is the base itself, turn 2 is "base_1" and turn 3 is "base_2".
  const int turn = GetCycleSeasonIndex(GetEndlessSeasonIndex(), hasVariant);
  return turn < 2 ? std::string(base) : VariantId(base, turn - 1);
}

}  // namespace

void RefreshEndlessSeason() {
  // An empty end means that no season was ever started. An end that cannot be parsed counts as 0,
  // so that season is over at once. After a long absence the number still rises by just one, as
  // the new end is counted from today.
  const std::string end = GetUserKVData(kSeasonKey)->s;
  if (end.empty()) {
    StartSeason(1);
    ClearDataOnSeasonSwitch(false);
  } else if (MyTime::SystemTime() >= TryParseSeasonEndStringToUnixSeconds(end).value_or(0)) {
    EndCurrentSeasonAndStartNextCountdown(true);
  }
}

void EndCurrentSeasonAndStartNextCountdown(bool showSeasonEndUI) {
  StartSeason(std::max(GetEndlessSeasonIndex() + 1, 1));
  // Need not save by itself, since StartSeason has already edited the season record.
  SetUpEndlessSeasonUI(showSeasonEndUI, false);
}

// Each step marks the save for writing, which costs nothing until the frame ends.
void ClearDataOnSeasonSwitch(bool /*autoSave*/) {
  const int points = UserItemData_Utility::GetItemCount(UserItemType::EndlessPassAp);
  if (points != 0) UserItemData_Utility::ReduceUserItemCount(UserItemType::EndlessPassAp, points);
  UserFundData_Utility::SetEndVipData(0, 0, 0, false, false);
  EditUserKVData(kSeasonKey)->l = 0;
  SetUpEndlessSeasonUI(false, false);
  // Comes last, so that an open fund screen is redrawn with the cleared values.
  if (const Ptr<AllFundUI> funds = ShownUI<AllFundUI>()) funds->RefreshCurrentView();
}

bool IsShowEndlessSeasonUI() { return GetUserKVData(kSeasonNoticeKey)->v == 1; }

bool SetUpEndlessSeasonUI(bool isShow, bool autoSave) {
  if (IsShowEndlessSeasonUI() == isShow) return false;
  // Written through the plain getter, so the save is marked only by the `autoSave` branch below.
  GetUserKVData(kSeasonNoticeKey)->v = isShow ? 1 : 0;
  if (autoSave) SaveData();
  return true;
}

int GetEndlessSeasonIndex() { return ToInt(GetUserKVData(kSeasonKey)->v); }

DateTime GetEndlessSeasonEndTime() {
  // A stored end is cut to the start of its day. If it is missing or unreadable, the end that a
  // season starting now would have is returned.
  const std::optional<int64_t> end = TryParseSeasonEndStringToUnixSeconds(GetUserKVData(kSeasonKey)->s);
  return DateTime::FromSeconds(end ? Date::StartOfDay(*end) : EndOfNewSeason());
}

std::optional<int64_t> TryParseSeasonEndStringToUnixSeconds(std::string_view text) {
  return Timestamp_Utility::TryParseDateTime(text);
}

int GetEndlessSeasonMaxWave() { return Saturate(GetUserKVData(kSeasonKey)->l); }

void SetEndlessSeasonMaxWave(int maxWave) {
  // The comparison keeps the best wave and spares an edit when nothing improves.
  if (maxWave > GetEndlessSeasonMaxWave()) EditUserKVData(kSeasonKey)->l = maxWave;
}

// Variants are counted from 1 up to the first gap, and the base adds one more turn. With variants
// 1 and 2 the cycle is 3 long, so seasons 1 to 4 give 1, 2, 3, 1. `hasSuffixData` must return
// false at some number, or the loop never ends.
int GetCycleSeasonIndex(int season, const std::function<bool(int)>& hasSuffixData) {
  if (season < 2) return 1;
  int cycleLength = 1;
  while (hasSuffixData(cycleLength)) ++cycleLength;
  return (season - 1) % cycleLength + 1;
}

bool HasLotteryPool(std::string_view poolId) { return LotteryDataHandler::Instance().Find(poolId) != nullptr; }

// A variant that lacks even one of these pools ends the cycle, so the four pools change together.
bool HasSeasonSuffixPools(int variant) {
  static constexpr std::string_view kPools[] = {"EndlessBonus2", "EndlessBonus3", "EndlessBonus4", "EndlessBonus5"};
  return std::ranges::all_of(kPools,
                             [variant](std::string_view pool) { return HasLotteryPool(VariantId(pool, variant)); });
}

bool HasGameRule(std::string_view key) { return GameRuleDataHandler::Instance().Find(key) != nullptr; }

std::string GetCurrentSeasonRewardPool(std::string_view basePoolId) {
  const std::string pool = CurrentVariantOf(basePoolId, HasSeasonSuffixPools);
  // The cycle follows the four bonus pools, so another base may have no pool for this variant and
  // then keeps its own.
  return HasLotteryPool(pool) ? pool : std::string(basePoolId);
}

// Counts the variants of this key alone, so its cycle may differ in length from that of the pools.
// With one variant of the rule and two of the pools, season 3 uses the base rule but pool variant
// 2.
std::string GetCurrentSeasonGameRuleKey(std::string_view baseKey) {
  return CurrentVariantOf(baseKey, [baseKey](int variant) { return HasGameRule(VariantId(baseKey, variant)); });
}

Ptr<const GameRuleData> GetCurrentSeasonEndlessModeBonusRule() {
  return GameRuleDataHandler::Instance().Get(GetCurrentSeasonGameRuleKey("EndlessModeBonus"));
}

}  // namespace UserEndlessData_Utility
