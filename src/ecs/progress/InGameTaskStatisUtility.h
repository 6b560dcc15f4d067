// What happens in a battle is summed up here, and booked into tasks and the monster book when it ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

/// The kinds of event.
namespace InGameTaskStatisType {

inline constexpr char Prod[] = "Prod";  ///< A gear produced the unit.
inline constexpr char Kill[] = "Kill";
inline constexpr char Crit[] = "Crit";
inline constexpr char Ctr[] = "Ctr";  ///< A hit on the class that the unit counters.
inline constexpr char Dmg[] = "Dmg";
inline constexpr char Meet[] = "Meet";                ///< The enemy entered the battle.
inline constexpr char KillMonster[] = "KillMonster";  ///< The enemy died.

}  // namespace InGameTaskStatisType

struct InGameTaskStatisItemData {
  std::string type;
  float value = 0;
  JSON_FIELDS(type, value)
};

struct InGameTaskHeroDamageData {
  std::string heroID;
  float damage = 0;
  JSON_FIELDS(heroID, damage)
};

struct InGameTaskStatisData {
  std::vector<InGameTaskStatisItemData> statisList;  ///< One entry for each key, in order of first use.
  std::vector<InGameTaskHeroDamageData> heroDamageList;
  JSON_FIELDS(statisList, heroDamageList)

  void CopyFrom(Ptr<const InGameTaskStatisData> other) {
    if (other) *this = *other;
  }
};

namespace InGameTaskStatisUtility {

/// The running battle's.
InGameTaskStatisData& data();

void AddTaskTypeValue(std::string_view type, float addValue);
/// Counts one event of a unit under every key that a task may track it by.
void AddTaskTypeValueBySp(std::string_view heroID, std::string_view dmgType, float addValue);
void AddHeroDamage(std::string_view heroID, float addDamage);

/// Books the sums and saves the player's data. They stay until ClearData.
void InGameDateToUserData();
void ClearData();

}  // namespace InGameTaskStatisUtility
