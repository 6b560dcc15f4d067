#include "playerdata/progression/Formation.h"

#include "config/tables/units/HeroData.h"
#include "config/vocabulary/HeroType.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/save/UserData.h"

namespace UserHeroData_Utility {
namespace {

/// A seat opens beyond that wave of any stage beyond that one.
struct SeatUnlock {
  int seat, afterStage, afterWave;
};
// The third opens as stage 3 is won, in time for the hero that it pays, which the fourth lesson teaches with.
constexpr SeatUnlock kSeatUnlocks[] = {{2, 10000, 0}, {3, 10002, 6}, {4, 10008, 6}};

std::string& CurrentFormation() {
  UserHeroGroupData& formations = UserDoc().heroGroup;
  return formations.groups.at(formations.nowIndex);
}

}  // namespace

std::vector<std::string> GetGroupList(bool onlyHeroID, bool NoKingID) {
  std::vector<std::string> seats = Split(CurrentFormation(), '|');
  if (NoKingID) seats.erase(seats.begin());
  if (onlyHeroID) std::erase_if(seats, [](const std::string& seat) { return seat.empty() || seat == kLockedSlot; });
  return seats;
}

void SaveNewGroup(const std::vector<std::string>& groupList) {
  CurrentFormation() = Join(groupList, "|");
  UserKingData_Utility::UpdateAllCombatValue();  // Whoever seated the unit, the army's strength follows.
  SaveData();
}

bool HeroJoinInGroup(const ItemPtr& item, int index) {
  std::vector<std::string> seats = GetGroupList(false, false);
  const Ptr<const HeroData> unit = HeroDataHandler::Instance().Get(item->uuid);
  if (!HasIndex(seats, index) || !unit || unit->Type != (index == 0 ? HeroType::King : HeroType::Unit)) return false;

  seats[index] = item->uuid;
  SaveNewGroup(seats);
  return true;
}

void UnlockEmptySeats(std::string_view nowLevel, int nowWave) {
  const int stage = ParseInt(nowLevel);
  std::vector<std::string> seats = GetGroupList(false, false);
  for (const auto& [seat, afterStage, afterWave] : kSeatUnlocks) {
    const bool isLocked = HasIndex(seats, seat) && seats[seat] == kLockedSlot;
    if (isLocked && stage > afterStage && nowWave > afterWave) seats[seat].clear();
  }
  SaveNewGroup(seats);
}

bool IsHeroInGroup(std::string_view heroid) { return Contains(GetGroupList(false, false), heroid); }

}  // namespace UserHeroData_Utility
