/*
 * Reports campaign and endless battles, combining what the caller passes with the castle level,
 * boosts, registration day and squad read from the save. The helpers flatten pairs into one list
 * of alternating names and values, which is then sent as an array or joined with commas. Functions
 * that read the save ask IsOn before they build anything, because arguments are evaluated before
 * Send makes its own check. The lists of heroes and gears must hold no null entries.
 */
#include "services/analytics/BattleEvents.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/KVkeyType.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/records/BoardRecords.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "playerdata/features/PlayCounters.h"
#include "playerdata/perks/UserTimeLimitedBuffData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/save/UserData.h"
#include "services/analytics/Analytics.h"

namespace TrackSdkUtility {
using namespace Analytics;
namespace {

// `nowWave` counts from 0, so a value of 0 is reported as wave "1".
std::string WaveText(const LevelComponent& level) { return ToText(level.nowWave + 1); }

/// Each boost's name, followed by its level.
std::vector<std::string> BoostLevels() {
  namespace Boosts = UserTimeLimitedBuffData_Utility;
  std::vector<std::string> texts;
  // The order is fixed, and a boost is listed whatever its level, so the result has six entries:
  // name, level, name, level, name, level.
  for (const char* boost : {KVkeyType::PowerBuff, KVkeyType::CoinsBuff, KVkeyType::HPBuff}) {
    Append(texts, {boost, ToText(Boosts::GetLevelByTimes(Boosts::GetVideoTimes(boost)))});
  }
  return texts;
}

/// Each hero's and then each gear's id, followed by its level.
std::vector<std::string> Warband(const BattleHeroes& heroes, const BattleGears& gears) {
  // There is no mark between heroes and gears. A hero "10003" at level 5 and a gear "201" at level
  // 2 give 10003, 5, 201, 2.
  std::vector<std::string> texts;
  for (const Ptr<PlayerHerosData> hero : heroes) Append(texts, {hero->id, ToText(hero->level)});
  for (const Ptr<PlayerFunGearData> gear : gears) Append(texts, {gear->id, ToText(gear->level)});
  return texts;
}

/// "1" before each hero with the daily buff, "2" before each with an endless-mode one.
std::string EndlessBoostTypes() {
  std::vector<std::string> texts;
  // Only the heroes of the daily buff are used here; `rogues` is just unpacked along with them.
  const auto [rogues, dailyHeroes] = UserDailyBuffData_Utility::GetDailyBuffHeroRogue(true);
  for (const std::string& id : dailyHeroes) Append(texts, {"1", id});
  // The two endless-mode lists share the mark "2", so the record can't tell them apart. A hero
  // found in more than one list appears once for each.
  for (const std::string& id : UserDailyBuffData_Utility::GetEndlessModeNotOccupyHero()) Append(texts, {"2", id});
  for (const std::string& id : UserDailyBuffData_Utility::GetEndlessModeDoublingHero()) Append(texts, {"2", id});
  return Join(texts, ",");
}

// Callers pass the video kind, but the record holds what the game rules map it to.
std::string CardType(std::string_view videoKind) { return GameRuleDataHandler::Instance().GetGearAdRare(videoKind); }

// Shared by the offer and the tap, so that both records carry the same four properties and can be
// matched.
void SendCardEvent(std::string_view event, std::string_view videoKind, std::string_view id,
                   const LevelComponent& level) {
  Send(event, {{"card_type", CardType(videoKind)},
               {"card_id", id},
               {"battle_id", level.nowLevelID},
               {"battle_wave", WaveText(level)}});
}

}  // namespace

void battle_vd_down(std::string_view vidoePos, const LevelComponent& level) {
  Send("battle_vd_down",
       {{"ad_position", vidoePos}, {"battle_id", level.nowLevelID}, {"battle_wave", WaveText(level)}});
}

void card_vd_up(std::string_view card_type, std::string_view card_id, const LevelComponent& level) {
  // Needed for the console line, which would otherwise be written, and its texts built, with
  // analytics off.
  if (!IsOn()) return;
  Console::Debug("card_type:{} card_id:{} battle_id:{} battle_wave:{}", CardType(card_type), card_id, level.nowLevelID,
                 WaveText(level));
  // The raw video kind is passed on, not the mapped value from the console line, because
  // SendCardEvent does the mapping itself.
  SendCardEvent("card_vd_up", card_type, card_id, level);
}

void card_vd_down(std::string_view card_type, std::string_view card_id, const LevelComponent& level) {
  SendCardEvent("card_vd_down", card_type, card_id, level);
}

void battle_start(std::string_view levelId) {
  if (!IsOn()) return;
  // `buff_lev` is an array here and in battle, but endless_end sends the same list as one
  // comma-separated text.
  Send("battle_start",
       {{"battle_id", levelId}, {"castle_lev", UserDoc().castle.level}, {"buff_lev", Texts(BoostLevels())}});
}

void battle(bool isWin, int64_t time, const BattleHeroes& heroList, const BattleGears& funGearList,
            std::string_view levelId) {
  if (!IsOn()) return;
  // Built once and sent in two forms: as an array in `battle_array` and as joined text in
  // `battle_warband`.
  const std::vector<std::string> warband = Warband(heroList, funGearList);
  Send("battle", {{"is_pass", isWin},
                  {"battle_time", ToText(time)},
                  {"battle_id", levelId},
                  {"battle_array", Texts(warband)},
                  {"castle_lev", UserDoc().castle.level},
                  {"battle_warband", Join(warband, ",")},
                  {"total_day", UserData_Utility::GetRegisterDay()},
                  {"buff_lev", Texts(BoostLevels())}});
}

void endless_refresh(bool isVideo) {
  if (!IsOn()) return;
  // The squad comes from the saved endless data, not from a running battle, so this reports what
  // the save holds at the time of the call.
  const Ptr<UserEndlessData> squad = UserDoc().endlessData;
  std::vector<std::string> warband;
  for (const ItemList* members : {&squad->heroList, &squad->gearList}) {
    // Members are named by `uuid` here, whereas Warband uses the `id` of the battle records.
    for (const Ptr<UserItemData> member : *members) Append(warband, {member->uuid, ToText(member->level)});
  }
  // A `refresh_type` of 2 means that the refresh came from a video, 1 that it didn't.
  Send("endless_refresh", {{"refresh_type", isVideo ? 2 : 1}, {"warband", Join(warband, ",")}});
}

void endless_start() {
  // The check stands outside Send because GetRegisterDay would otherwise run even with analytics
  // off.
  if (IsOn()) Send("endless_start", {{"total_day", UserData_Utility::GetRegisterDay()}});
}

void endless_end(int64_t time, int nowWave, const BattleHeroes& heroList, const BattleGears& funGearList) {
  if (!IsOn()) return;
  // The three texts are made up front because the console line and the record both use them.
  const std::string warband = Join(Warband(heroList, funGearList), ",");
  const std::string boosts = Join(BoostLevels(), ",");
  const std::string boostTypes = EndlessBoostTypes();
  Console::Debug("打点 endless_end: warband:{} battle_time:{} wave_num:{} buff_lev:{} boost_type：{}", warband, time,
                 nowWave, boosts, boostTypes);
  // `nowWave` goes out as passed, without the added 1 of WaveText, and the time is sent as text.
  Send("endless_end", {{"warband", warband},
                       {"battle_time", ToText(time)},
                       {"wave_num", nowWave},
                       {"castle_lev", UserDoc().castle.level},
                       {"buff_lev", boosts},
                       {"total_day", UserData_Utility::GetRegisterDay()},
                       {"boost_type", boostTypes}});
}

}  // namespace TrackSdkUtility
