/*
 * Sums a battle's events under text keys, then hands the sums to the player's task and monster
 * book records. Unit events enter through AddTaskTypeValueBySp, which chooses the keys from the
 * hero row and the game mode; AddTaskTypeValue and AddHeroDamage then find or create the matching
 * entries in the shared statistics. InGameDateToUserData reads those entries without emptying
 * them, so a second call with no ClearData in between books the same sums again.
 */
#include "ecs/progress/InGameTaskStatisUtility.h"

#include "config/tables/tasks/TaskTrackingIDData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/HeroType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Resettable.h"
#include "kernel/Debuger.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/UserTaskData_Utility.h"

namespace InGameTaskStatisUtility {
namespace {

namespace Kind = InGameTaskStatisType;

// Indexed with at() by the player's levelDegree, so a degree outside 0 to 2 throws.
constexpr std::array<std::string_view, 3> degreeTypes = {"Norm", "Eli", "Night"};
constexpr std::string_view kMeetMonster = "MeetMonster";
constexpr std::string_view kBookingLog = "[InGameTask] InGameDateToUserData";

Resettable<InGameTaskStatisData> statistics;

/// Adds to the key that these pieces spell. Every hit comes through here, so the text reuses one buffer.
void AddToKey(std::initializer_list<std::string_view> pieces, float value) {
  static std::string key;
  key.clear();
  for (const std::string_view piece : pieces) key += piece;
  // A new entry stores its own copy of the key, so clearing the buffer on the next call leaves
  // earlier entries intact.
  AddTaskTypeValue(key, value);
}

// One event feeds several sums. With an occupation "X" at degree 1, a support's Kill adds to
// EliKillXSup, AllKillXSup, AllKill and AllKillSup; another hero's adds to EliKillX, AllKillX and
// AllKill. Endless skips the key with the degree.
void CountHeroEvent(const HeroData& row, bool isSupport, std::string_view kind, float value, bool isEndless) {
  const std::string_view suffix = isSupport ? "Sup" : "";
  if (!isEndless) AddToKey({degreeTypes.at(UserDoc().levelDegree), kind, row.Occupation, suffix}, value);
  AddToKey({"All", kind, row.Occupation, suffix}, value);
  AddToKey({"All", kind}, value);
  if (kind == Kind::Dmg) {
    AddHeroDamage(row.ID, value);
    // A support's damage is listed twice, under its full id and under the part before the dash:
    // "a-1" also adds to "a".
    if (isSupport) AddHeroDamage(BeforeFirst(row.ID, '-'), value);
  }
  if (isSupport) AddToKey({"All", kind, suffix}, value);
}

/// Books a key of the form kind_level_hero. False for a malformed one.
bool BookMonster(const InGameTaskStatisItemData& entry) {
  // "KillMonster_2_x" splits into the kind, level 2 and hero x. An id with an underscore of its
  // own makes more than three fields and is refused.
  const std::vector<std::string> fields = Split(entry.type, '_');
  const std::optional<int> level = fields.size() == 3 ? TryParseInt(fields[1]) : std::nullopt;
  if (!level) {
    Debuger::Warn(fmt::format("{} MeetMonster_ type error:{}", kBookingLog, entry.type));
    return false;
  }
  if (Contains(entry.type, kMeetMonster)) {
    UserTaskData_Utility::UnlockMonsterBookByHeroID(fields[2], true);
  } else {
    UserTaskData_Utility::AddMonsterBookKillCount(fields[2], *level, ToInt(entry.value), true);
  }
  return true;
}

}  // namespace

InGameTaskStatisData& data() { return *statistics; }

void AddTaskTypeValue(std::string_view type, float addValue) {
  auto& sums = statistics->statisList;
  const auto found = std::ranges::find(sums, type, &InGameTaskStatisItemData::type);
  (found == sums.end() ? sums.emplace_back(std::string(type)) : *found).value += addValue;
}

void AddHeroDamage(std::string_view heroID, float addDamage) {
  auto& sums = statistics->heroDamageList;
  const auto found = std::ranges::find(sums, heroID, &InGameTaskHeroDamageData::heroID);
  (found == sums.end() ? sums.emplace_back(std::string(heroID)) : *found).damage += addDamage;
}

void AddTaskTypeValueBySp(std::string_view heroID, std::string_view dmgType, float addValue) {
  const Ptr<const HeroData> row = HeroDataHandler::Instance().Find(heroID);
  if (!row) return;
  const bool isEndless = GameKnowledgeData::escGameLocate == "inft";
  const bool isSupport = Contains(heroID, "-");

  if (!isEndless && (dmgType == Kind::Meet || dmgType == Kind::KillMonster)) {
    // Meet is spelled out as MeetMonster because the booking step recognises the key by that text.
    const std::string_view bookKind = dmgType == Kind::Meet ? kMeetMonster : dmgType;
    // The level in the key starts at 1, so degree 0 gives "KillMonster_1_" and the hero id.
    AddToKey({bookKind, "_", ToText(UserDoc().levelDegree + 1), "_", heroID}, addValue);
  } else if (isSupport || row->isHero) {
    CountHeroEvent(*row, isSupport, dmgType, addValue, isEndless);
  } else if (row->Type == HeroType::King) {
    // AnyKingHit grows by 1 for each damage event, whatever its size, while AnyKingDmg sums the
    // damage itself.
    if (dmgType == Kind::Dmg) AddTaskTypeValue("AnyKingHit", 1);
    AddToKey({"AnyKing", dmgType}, addValue);
  }
}

void InGameDateToUserData() {
  std::vector<std::string> booked, notBooked, monsters;
  for (const InGameTaskStatisItemData& entry : statistics->statisList) {
    // Tested first, so a monster key that has a tracking row counts for its task and does not
    // reach the monster book.
    if (TaskTrackingIDDataHandler::Instance().Find(entry.type)) {
      UserTaskData_Utility::AddTaskTrackingID(entry.type, ToInt(entry.value), true);
      booked.push_back(entry.type);
    } else if (Contains(entry.type, kMeetMonster) || Contains(entry.type, Kind::KillMonster)) {
      // A malformed key joins none of the three name lists below; BookMonster has already warned
      // about it.
      if (BookMonster(entry)) monsters.push_back(entry.type);
    } else {
      notBooked.push_back(entry.type);
    }
  }
  SaveData();

  Debuger::Warn(fmt::format("{} 包含:{}", kBookingLog, Join(booked, ",")));
  Debuger::Warn(fmt::format("{} 不包含:{}", kBookingLog, Join(notBooked, ",")));
  Debuger::Warn(fmt::format("{} Meet:{}", kBookingLog, Join(monsters, ",")));
  Debuger::Warn(fmt::format("{} statisListJson:{}", kBookingLog, json::Stringify(statistics->statisList)));
}

void ClearData() { statistics = InGameTaskStatisData(); }

}  // namespace InGameTaskStatisUtility
