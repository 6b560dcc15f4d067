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

void SaveLevelDatas(int difficulty, std::string_view stageId) {
  if (difficulty < 0 || difficulty >= Difficulty::kCount) return;
  FakeData player = GetLevelDatas();
  FakeLevelTypeData& best = *std::array{&player.ordinaryData, &player.eliteData, &player.nightmareData}[difficulty];
  const FakeLevelTypeData win{ParseInt(stageId), MyTime::SystemTime() - GameKnowledgeData::battleStatTime};
  if (win.maxLevel > best.maxLevel || (win.maxLevel == best.maxLevel && win.timeDate < best.timeDate)) best = win;
  WriteSubDocument(kRankingKey, player);
}

void SetPlayerDataIcon(std::string_view iconUrl) {
  FakeData player = GetLevelDatas();
  player.iconUrl = iconUrl;
  WriteSubDocument(kRankingKey, player);
}

void SetPlayerIiconDatas(std::string_view heroId) { EditUserKVData("PlayerIconDatas")->s = heroId; }

}  // namespace UserStageData_Utility
