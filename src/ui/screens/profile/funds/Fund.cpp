/*
 * Joins a fund's reward table with the player's progress, claims and purchases, and works out what
 * can be claimed. The constructor fills everything the other methods read. The claim counters are
 * pointers into the save, so ClaimAll changes the save directly and a Fund must not outlive that
 * document.
 */
#include "ui/screens/profile/funds/Fund.h"

#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stores/UserFundData_Utility.h"

Fund::Fund(Type type) {
  UserFundData& save = UserDoc().fund;
  if (type == kLevel) {
    for (const Ptr<const FundData> row : FundDataHandler::Instance().GetDatas()) {
      // Both branches keep the row's ID and so its threshold; new players only get rewards from
      // other columns.
      AddRung(UserFundData_Utility::GetIsNewPlayer()
                  ? FundStep{row->ID, row->GemFundBonus, row->GemVipBonus2, row->GemVipBonus3}
                  : FundStep(*row));
    }
    progress = UserDoc().userExpLevel.level;
    claimed = {&save.indexList1, &save.indexList2, &save.indexList3};
    isBought = {true, save.vip1, save.vip2};
    shopIds = {"", "4001_1", "4001_2"};
  } else if (type == kAdventure) {
    for (const Ptr<const FundStep> row : AdventureFundDataHandler::Instance().GetDatas()) AddRung(*row);
    progress = UserFundData_Utility::GetAdventurePoints();
    claimed = {&save.indexRiskList1, &save.indexRiskList2, &save.indexRiskList3};
    isBought = {true, save.riskVip1, save.riskVip2};
    shopIds = {"", "4001_3", "4001_4"};
  } else {
    for (const Ptr<const FundStep> row : EndlessFundDataHandler::Instance().GetDatas()) AddRung(*row);
    // Progress here is an amount held in the inventory, not a level.
    progress = UserItemData_Utility::GetItemCount(UserItemType::EndlessPassAp);
    claimed = {&save.indexEndList1, &save.indexEndList2, &save.indexEndList3};
    isBought = {true, save.endVip1, save.endVip2};
    shopIds = {"", "4001_7", "4001_8"};
  }
}

void Fund::AddRung(const FundStep& row) {
  // The threshold is the part of the ID after the first underscore: an ID of 1_15 gives 15.
  rungs.push_back({ParseInt(AfterFirst(row.ID, '_')), {row.FundBonus, row.VipBonus2, row.VipBonus3}});
}

int Fund::LastReached() const {
  // The last in table order, so that a claim takes every rung before it whatever their thresholds.
  for (int rung = Count(rungs) - 1; rung >= 0; --rung) {
    if (rungs[rung].threshold <= progress) return rung;
  }
  return -1;
}

Fund::CellState Fund::StateOf(int rung, int track) const {
  // The counter is a number of rungs, so 2 means rungs 0 and 1 are taken. Tested before the
  // progress, so a claimed rung stays claimed even if progress drops.
  if (isBought.at(track) && rung < *claimed.at(track)) return kClaimed;
  if (progress < rungs.at(rung).threshold) return kAhead;
  return isBought[track] ? kClaimable : kNotBought;
}

std::vector<std::string> Fund::ClaimAll() {
  std::vector<std::string> keys;
  // With 1 claimed and rung 3 the last reached, this collects rungs 1, 2 and 3 and leaves the
  // counter at 4, where CanClaim turns false.
  for (int track = 0; track < kTrackCount; ++track) {
    while (CanClaim(track)) keys.push_back(rungs.at((*claimed[track])++).rewardKeys[track]);
  }
  // The rungs now count as claimed, so the caller has to grant the returned keys.
  SaveData();
  return keys;
}
