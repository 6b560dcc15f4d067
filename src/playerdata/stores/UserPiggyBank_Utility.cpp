/*
 * Gathers savings and feeds in one record and pays out the smaller of the savings and the highest
 * unlocked cap. Opening the bank pays and raises two counters but leaves the savings where they
 * are. ResetPiggyBankData later clears savings and feeds together, and only if an opening was
 * counted. Caps and feed gains are read from the rule on each call, so a changed table applies to
 * existing saves at once.
 */
#include "playerdata/stores/UserPiggyBank_Utility.h"

#include <numeric>

#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/KeyValues.h"

namespace UserPiggyBank_Utility {
namespace {

/// `v`: the gems saved, with their fraction. `l`: the feeds.
constexpr std::string_view kBankKey = "PiggyBankData";
/// `v`: the openings since the bank was last emptied, and ever.
constexpr std::string_view kOpenedKey = "PiggyBankDataReset";
constexpr std::string_view kOpeningsKey = "PiggyBankOpen";

const GameRuleData& PiggyRule() { return GameRule("PiggyBank"); }

/// Ascending. The first is unlocked from the start, and the last is all that the bank holds.
std::vector<int> Caps() { return ParseInts(PiggyRule().F5); }

/// What each feed adds to the unlocked cap.
std::vector<int> FeedGains() { return ParseInts(PiggyRule().F8); }

std::vector<int> GainsSoFar() {
  std::vector<int> gains = FeedGains();
  // The clamp lets a saved feed count exceed a list that has become shorter; all its gains then
  // apply. It also keeps the new size from being negative or adding zeros.
  gains.resize(std::clamp(GetFeedNumber(), 0, Count(gains)));
  return gains;
}

}  // namespace

void SetAddDiamond(int count) {
  const std::vector<int> caps = Caps();
  if (caps.empty()) return;
  const KVRecord bank = EditUserKVData(kBankKey);
  // `F1` is a percentage: at 20, spending 30 gems saves 6. Fractions stay in `v`, so small spends
  // add up, and the last cap bounds the total.
  bank->v = std::min<float>(bank->v + PiggyRule().F1 / 100 * count, caps.back());
}

int GetAddDiamond() { return ToInt(GetUserKVData(kBankKey)->v); }

bool CanFeed() { return GetFeedNumber() < Count(FeedGains()); }

bool SetFeedNumber() {
  if (!CanFeed()) return false;
  EditUserKVData(kBankKey)->l += 1;
  return true;
}

int GetFeedNumber() { return Saturate(GetUserKVData(kBankKey)->l); }

int GetFeedUpVluae() {
  const std::vector<int> gains = GainsSoFar();
  return gains.empty() ? 0 : gains.back();
}

bool FeedUpperLimit() { return GetFeedNumber() <= Count(FeedGains()); }

bool JudgeUnLock(int value) {
  const std::vector<int> caps = Caps();
  const std::vector<int> gains = GainsSoFar();
  // The unlocked cap is the first cap plus the gains so far. With a first cap of 100 and gains of
  // 100 and 200, one feed unlocks 200 and two unlock 400.
  return !caps.empty() && std::accumulate(gains.begin(), gains.end(), caps.front(), SaturatingAdd) >= value;
}

int GetGearsMaxDiamond() {
  int unlockedCap = 0;
  for (const int cap : Caps()) {
    // Since the caps ascend, the last one that passes is the highest. Savings of 300 with 200
    // unlocked pay 200, and savings of 150 pay 150.
    if (JudgeUnLock(cap)) unlockedCap = cap;
  }
  return std::min(GetAddDiamond(), unlockedCap);
}

bool UnLockADBtn() {
  const std::vector<int> caps = Caps();
  return !caps.empty() && GetAddDiamond() >= caps.front();
}

void SetResetPiggyBankData() {
  // ResetPiggyBankData acts only when this counter is not zero, so it must be raised for the bank
  // to be emptied later.
  EditUserKVData(kOpenedKey)->v += 1;
  SetAddGetPiggyBankNumber();
  UserItemData_Utility::GrantRewardKeys({fmt::format("{}_{}", UserItemType::Gem, GetGearsMaxDiamond())});
}

void SetAddGetPiggyBankNumber() { EditUserKVData(kOpeningsKey)->v += 1; }

bool GetResetPiggyBankData() { return GetUserKVData(kOpenedKey)->v == 0; }

void ResetPiggyBankData() {
  if (GetResetPiggyBankData()) return;
  ResetPiggyBank();
  SetResetPiggyBankDataNull();
}

// Feeds share this record with the savings, so the caps lock again too. The count of openings ever
// made has its own record and survives.
void ResetPiggyBank() { ClearUserKVData(kBankKey); }

void SetResetPiggyBankDataNull() { ClearUserKVData(kOpenedKey); }

bool GetPiggyBankOpenType() {
  const float mostOpenings = PiggyRule().F2;
  // Zero means no limit. A limit of 3 allows an opening after 0, 1 or 2 earlier ones, but not
  // after 3.
  return mostOpenings == 0 || GetUserKVData(kOpeningsKey)->v < mostOpenings;
}

}  // namespace UserPiggyBank_Utility
