// The campaign's waves, and the creators of a row. EndlessWaves.cpp draws the endless ones.
#include "battle/combat/waves/LevelUtility.h"

#include "battle/combat/waves/EnemyKind.h"
#include "battle/combat/waves/EnemySpawner.h"
#include "config/tables/stages/LevelEvoData.h"
#include "config/tables/units/HeroData.h"
#include "engine/core/Text.h"
#include "kernel/Debuger.h"

namespace {

/// `entry` is an enemy's id, "_" and the size of a batch.
std::shared_ptr<LevelEvoEnemyCreatorData> NewCreator(const LevelEvoData& row, std::string_view entry) {
  // For "1001_6" the id is "1001" and the batch size 6. A further "_" would end the number, and
  // what follows it is ignored.
  auto creator = std::make_shared<LevelEvoEnemyCreatorData>();
  creator->enemyID = BeforeFirst(entry, '_');
  creator->oneTimeCreatCount = ParseInt(BeforeFirst(AfterFirst(entry, '_'), '_'));
  creator->isBoss = EnemyKind::IsBoss(creator->enemyID);
  // A boss takes its number of batches from a column of its own.
  creator->creatTime = creator->isBoss ? row.BossCreatTimes : row.CreatTimes;
  creator->level = row.EnemyLevel;
  creator->hpScale = row.HpScale;
  creator->atkScale = row.AtkScale;
  creator->critScale = row.CritScale;
  const Ptr<const HeroData> enemy = HeroDataHandler::Instance().Get(creator->enemyID);
  // Without a hero row, the wave's scale alone serves as the speed.
  creator->speed = enemy ? row.CreatSpeedScale * enemy->CreatSpeed : row.CreatSpeedScale;
  return creator;
}

}  // namespace

namespace LevelUtility {

void TriggerMainWaveEveLevel(Ptr<LevelComponent> level) {
  const std::shared_ptr<LevelEvoData> row = level->nowWaveEvoData();
  // Without a row for nowWave the list becomes empty, so no creators of the previous wave are left
  // over.
  level->nowEnemyCreatDatas = row ? GetEnemyCreatDatas(*row, level) : EnemyCreators();
  level->showEmenyComingTip = true;
  Debuger::Log(
      fmt::format("主关卡怪物波数数据{} 怪物总数：{}", level->nowEnemyCreatDatas.size(), level->nowWaveMaxEnemys));
}

EnemyCreators GetEnemyCreatDatas(const LevelEvoData& levelEvoData, Ptr<LevelComponent> level) {
  EnemyCreators walkers;
  // The inner call runs to its end before the loop starts, so the old wall is cleared before a new
  // one is built. Track 0 belongs to no endless lane.
  for (const auto& creator : GetEnemyCreatDatas(levelEvoData, level, 0)) {
    if (EnemyKind::IsWall(creator->enemyID)) {
      EnemySpawner::BuildWall(*level, *creator);
    } else {
      walkers.push_back(creator);
    }
  }
  return walkers;
}

EnemyCreators GetEnemyCreatDatas(const LevelEvoData& levelEvoData, Ptr<LevelComponent> level, int track) {
  // Clears the wall even though this overload builds none. Any wall built before this call is
  // lost, which is why endless walls wait for StartWave.
  EnemySpawner::ClearWall(*level);
  EnemyCreators creators;
  for (const std::string& entry : levelEvoData.Group)
    creators.emplace_back(NewCreator(levelEvoData, entry))->groupTrack = track;
  return creators;
}

}  // namespace LevelUtility
