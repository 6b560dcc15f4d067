/*
 * Keeps the player's ranking line as one sub-document of the save. The setters for wins and for
 * the icon read the whole line, change their part and write it all back, so the other fields
 * survive. Until one of them has written, readers get a default line that is not stored.
 */
#include "playerdata/stages/PlayerRanking.h"

#include "config/tables/units/HeroData.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/MyTime.h"
#include "playerdata/save/SubDocument.h"
#include "playerdata/stages/StageProgress.h"

namespace UserStageData_Utility {

constexpr char kRankingKey[] = "PlayerLevelDatas";

FakeData GetLevelDatas() {
  if (const auto stored = PeekSubDocument<FakeData>(kRankingKey)) return *stored;
  FakeData fresh;
  fresh.name = "你";
  if (const auto hero = HeroDataHandler::Instance().Get("10001")) fresh.iconUrl = hero->IconRes;
  return fresh;
}

namespace {

/// A clock set back during the battle would make it shorter than nothing.
std::int64_t BattleLength() {
  return std::max<std::int64_t>(MyTime::SystemTime() - GameKnowledgeData::battleStatTime, 0);
}

// The higher stage wins whatever the time; on the same stage the shorter time does, and an equal
// result keeps the old one. Stage 12 in 90 seconds beats stage 11 in 40, but loses to stage 12 in
// 80.
bool RanksAbove(const FakeLevelTypeData& win, const FakeLevelTypeData& best) {
  if (win.maxLevel != best.maxLevel) return win.maxLevel > best.maxLevel;
  // A time below 0 is damage, which no real time could otherwise ever replace.
  return win.timeDate < best.timeDate || best.timeDate < 0;
}

}  // namespace

void SaveLevelDatas(int difficulty, std::string_view stageId) {
  if (difficulty < 0 || difficulty >= Difficulty::kCount) return;
  FakeData player = GetLevelDatas();
  // The array is temporary, but its pointers lead into player, so assigning to best changes the
  // line that is written below.
  FakeLevelTypeData& best = *std::array{&player.ordinaryData, &player.eliteData, &player.nightmareData}[difficulty];
  const FakeLevelTypeData win{ParseInt(stageId), BattleLength()};
  if (RanksAbove(win, best)) best = win;
  WriteSubDocument(kRankingKey, player);
}

void SetPlayerDataIcon(std::string_view iconUrl) {
  FakeData player = GetLevelDatas();
  player.iconUrl = iconUrl;
  WriteSubDocument(kRankingKey, player);
}

void SetPlayerIiconDatas(std::string_view heroId) { EditUserKVData("PlayerIconDatas")->s = heroId; }

}  // namespace UserStageData_Utility
