/*
 * Works out which rewards of three ladders can be claimed and stores how far each track has come.
 * Each fund's five save fields are bound into one tuple of references, so one claim routine serves
 * all the funds. A track's claimable rows run from its first unclaimed row up to the last row that
 * the progress reaches. Nothing here grants a reward or advances an index: after granting, the
 * caller writes the new indexes back through the setters.
 */
#include "playerdata/stores/UserFundData_Utility.h"

#include <tuple>

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/FundData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"

namespace UserFundData_Utility {
namespace {

constexpr std::string_view kNewPlayerKey = "NewPlayer";
constexpr int kAllTracks = 0;

/// One fund's fields of the save: the first unclaimed row of each track, then the two passes.
using FundState = std::tuple<int&, int&, int&, bool&, bool&>;

// The three functions must keep the same field order, because ClaimList and the setters go by
// position. The tuple refers into `f` and must not outlive it.
FundState LevelFund(UserFundData& f) { return {f.indexList1, f.indexList2, f.indexList3, f.vip1, f.vip2}; }
FundState AdventureFund(UserFundData& f) {
  return {f.indexRiskList1, f.indexRiskList2, f.indexRiskList3, f.riskVip1, f.riskVip2};
}
FundState EndlessFund(UserFundData& f) {
  return {f.indexEndList1, f.indexEndList2, f.indexEndList3, f.endVip1, f.endVip2};
}

/// How many rows lie up to the last one whose threshold is reached.
int RowsReached(const auto& rows, int progress) {
  // The threshold is the second part of the row's id. With thresholds of 5, 10 and 15 and a
  // progress of 12, the search starts at 3, drops the last row and returns 2. Going down from the
  // end relies on rows in ascending order.
  int reached = Count(rows);
  while (reached > 0 && ParseInt(Split(rows[reached - 1]->ID, '_').at(1)) > progress) --reached;
  return reached;
}

std::vector<std::string> ClaimList(const auto& table, int progress, FundState state, int mode) {
  const auto& rows = table.GetDatas();
  const int reached = RowsReached(rows, progress);
  std::vector<std::string> keys;
  const auto addTrack = [&](int track, int firstUnclaimed, std::string FundStep::*reward) {
    if (mode != kAllTracks && mode != track) return;
    // `reached` is a count, so it is also the first row out of reach: a first unclaimed row of 1
    // and 3 rows reached give rows 1 and 2. A track claimed up to that point adds nothing.
    for (int row = std::max(firstUnclaimed, 0); row < reached; ++row) keys.push_back((*rows[row]).*reward);
  };
  const auto [freeIndex, tier2Index, tier3Index, hasTier2, hasTier3] = state;
  addTrack(1, freeIndex, &FundStep::FundBonus);
  // A paid track needs its pass even when `mode` asks for it by number, so mode 2 without the pass
  // gives an empty list.
  if (hasTier2) addTrack(2, tier2Index, &FundStep::VipBonus2);
  if (hasTier3) addTrack(3, tier3Index, &FundStep::VipBonus3);
  return keys;
}

int PointsFor(const UserLevelProgressData& campaign, float pointsPerStage) {
  // The first unlocked level earns nothing: 4 unlocked at 10 points each give 30. The lower bound
  // keeps an empty list from giving negative points.
  return SaturatingMultiply(std::max(Count(campaign.unLockLevels) - 1, 0), ToInt(pointsPerStage));
}

}  // namespace

bool GetIsNewPlayer() { return GetUserKVData(kNewPlayerKey)->v != 0; }

void SetIsNewPlayer(bool isNew) { EditUserKVData(kNewPlayerKey)->v = isNew ? 1 : 0; }

void SetAllInfo(int indexList1, int indexList2, int indexList3, bool vip1, bool vip2) {
  // Assigning to the temporary tuple writes through its references into the save. The arguments
  // must stand in the order of FundState.
  LevelFund(EditUserDoc().fund) = std::tie(indexList1, indexList2, indexList3, vip1, vip2);
}

void SetRiskVipData(int indexList1, int indexList2, int indexList3, bool vip1, bool vip2) {
  AdventureFund(EditUserDoc().fund) = std::tie(indexList1, indexList2, indexList3, vip1, vip2);
}

void SetEndVipData(int indexList1, int indexList2, int indexList3, bool vip1, bool vip2) {
  EndlessFund(EditUserDoc().fund) = std::tie(indexList1, indexList2, indexList3, vip1, vip2);
}

void SetFundData(const UserFundData& fundData) { EditUserDoc().fund = fundData; }

bool IsGetFunReward() {
  const UserFundData& fund = UserDoc().fund;
  // Only the indexes are looked at, so a pass bought without a claim still gives false.
  return fund.indexList1 != 0 || fund.indexList2 != 0 || fund.indexList3 != 0;
}

int GetAdventurePoints() {
  const GameRuleData& rule = GameRule("AdventureFund");
  return SaturatingAdd(PointsFor(UserDoc().levelProgress2, rule.F1), PointsFor(UserDoc().levelProgress3, rule.F2));
}

bool IsShowFundUIRedPoint(int mode) {
  return !ClaimList(FundDataHandler::Instance(), UserDoc().userExpLevel.level, LevelFund(UserDoc().fund), mode).empty();
}

bool IsShowRiskVipUIRedPoint(int mode) { return !IsShowRiskVipAwardList(mode).empty(); }

bool IsShowEndVipUIRedPoint(int mode) { return !GetEndVipAwardList(mode).empty(); }

std::vector<std::string> GetEndVipAwardList(int mode) {
  // Progress is the amount of this item held, so gaining the item opens rows without a change to
  // the fund's own fields.
  const int points = UserItemData_Utility::GetItemCount(UserItemType::EndlessPassAp);
  return ClaimList(EndlessFundDataHandler::Instance(), points, EndlessFund(UserDoc().fund), mode);
}

std::vector<std::string> IsShowRiskVipAwardList(int mode) {
  return ClaimList(AdventureFundDataHandler::Instance(), GetAdventurePoints(), AdventureFund(UserDoc().fund), mode);
}

}  // namespace UserFundData_Utility
