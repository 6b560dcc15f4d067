/*
 * Turns prepared creators into spawned enemies, step by step. When a LevelComponent appears, its
 * limits are read and the wave at nowWave is prepared; nothing spawns until triggerLevel is set.
 * Each fixed step then charges the creators, moves their batches into a queue and lets at most one
 * enemy out. The wave ends on triggerStop, or once no creator is charging and the queue is empty.
 * The same step books kills and then updates the preview, while the frame update only advances the
 * wave clock.
 */
#include "battle/combat/waves/LevelSystem.h"

#include "battle/combat/waves/EnemyKind.h"
#include "battle/combat/waves/EnemySpawner.h"
#include "battle/combat/waves/LevelUtility.h"
#include "battle/combat/waves/WavePreview.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/LevelEvoData.h"
#include "config/tables/stages/StageData.h"
#include "ecs/components/EnemyDropComponent.h"
#include "ecs/components/FormationComponent.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"

REGISTER_SYSTEM(LevelSystem);

namespace {

constexpr int kEndlessWaveCount = 999999999;
constexpr int kStepResting = 0;
constexpr int kStepSpawning = 1;

// Works on nowEnemyCreatDatas as LevelUtility prepared it, so the preparation has to come first.
// On a level that is over it still drops the tip and renews the queue, but leaves nowStep alone.
void StartWave(LevelComponent& level) {
  // Its preview is no longer due. A battle resumed in the middle of this wave never showed it, and at the next board
  // it would show this wave's spent creators.
  level.showEmenyComingTip = false;
  level.hasCreatedEnemyID.clear();
  // In the campaign, the enemies waiting in gmAddEnemys become the start of the queue, and the
  // exchange empties that list so that they come once. An endless wave starts with an empty queue.
  level.willCreatEnemys = level.isInft ? EnemyCreators() : std::exchange(level.gmAddEnemys, {});
  if (level.isOver) return;

  level.nowStep = kStepSpawning;
  level.roundIsOver = false;
  level.nowWaveMaxEnemys = 0;
  level.thisRoundEnemyIDs.clear();
  if (const auto row = level.nowWaveEvoData()) level.canGetCoin = row->Coin;
  if (level.isInft) {
    level.wayInftDoorEmenys.assign(EnemySpawner::kLaneCount, 0);
    // The old wall has to go before the loop below, which builds this wave's own.
    EnemySpawner::ClearWall(level);
  }
  for (const auto& creator : level.nowEnemyCreatDatas) {
    AddUnique(level.thisRoundEnemyIDs, creator->enemyID);
    if (EnemyKind::IsWall(creator->enemyID)) {
      EnemySpawner::BuildWall(level, *creator);
    } else {
      // Three batches of four add 12. This is counted before spawning starts, because FillCreators
      // counts creatTime down.
      level.nowWaveMaxEnemys += creator->creatTime * creator->oneTimeCreatCount;
    }
  }
  Debuger::Log(fmt::format("波数据{} 怪物总数：{}", level.nowEnemyCreatDatas.size(), level.nowWaveMaxEnemys));
}

void EndSpawning(LevelComponent& level) {
  level.nowStep = kStepResting;
  // While roundIsOver is set nowWave stays put, so a stop that follows a wave which ran out by
  // itself does not count it twice.
  if (!level.roundIsOver) ++level.nowWave;
  // nowWave counts from 0: with 10 rows, finishing wave 9 makes it 10 and ends the level.
  if (!level.isInft && level.nowWave >= Count(level.levelEvoDatas)) {
    Debuger::Log("关结束");
    level.isOver = true;
  }
  Debuger::Log("次波创建完毕,波数+1");
}

/// Returns whether any creator was still at work.
bool FillCreators(LevelComponent& level, float delta) {
  bool anyActive = false;
  for (const auto& creator : level.nowEnemyCreatDatas) {
    if (creator->creatTime <= 0 || EnemyKind::IsWall(creator->enemyID)) continue;
    // A creator without speed would never fill, so it must not hold the wave open. The flag is
    // taken before the batch is queued, so the step that queues the last batch still reports
    // activity.
    anyActive |= creator->speed > 0;
    creator->nowValue += creator->speed * delta;
    if (creator->nowValue < 1) continue;
    // Subtracting keeps the remainder for the next batch. At speed 0.5 and a step of 0.02 the
    // value grows by 0.01, which makes one batch every 100 steps.
    creator->nowValue -= 1;
    --creator->creatTime;
    for (int i = 0; i < creator->oneTimeCreatCount; ++i) level.willCreatEnemys.push_back(creator);
  }
  return anyActive;
}

// The cooldown also runs while the queue is empty, so the first enemy after a lull can leave at
// once.
void ReleaseFromQueue(LevelComponent& level, float delta) {
  level.willCreatEnemysCD -= delta;
  if (level.willCreatEnemys.empty() || level.willCreatEnemysCD > 0) return;
  level.willCreatEnemysCD = level.willCreatEnemysMaxCD;
  // Copies the pointer, since erasing the front of the queue would leave a reference pointing at
  // the wrong element.
  const auto creator = level.willCreatEnemys.front();
  level.willCreatEnemys.erase(level.willCreatEnemys.begin());
  EnemySpawner::SpawnEnemy(level, *creator);
}

// Both flags are consumed here. If both are set, the wave starts and is stopped within the same
// step.
void RunWave(LevelComponent& level, float delta) {
  if (std::exchange(level.triggerLevel, false)) StartWave(level);
  if (std::exchange(level.triggerStop, false)) EndSpawning(level);
  if (level.nowStep != kStepSpawning) return;

  const bool anyActive = FillCreators(level, delta);
  ReleaseFromQueue(level, delta);
  if (anyActive || !level.willCreatEnemys.empty()) return;
  EndSpawning(level);
  // Set only after EndSpawning, which would otherwise take the wave for one already counted and
  // not advance nowWave.
  level.roundIsOver = true;
}

}  // namespace

void LevelSystem::Init() {
  levels.Init<LevelComponent>(world);
  drops.Init<EnemyDropComponent>(world);
}

void LevelSystem::OnAddComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  const Ptr<LevelComponent> level = component->As<LevelComponent>();
  if (!level) return;
  level->willCreatEnemysMaxCD = GameRule("LevelEvoCD").F1;
  if (const Ptr<const StageData> stage = StageDataHandler::Instance().Get(level->nowLevelID)) {
    level->totalAtkScale = stage->AtkScale;
    level->totalHpScale = stage->HpScale;
  }

  if (level->isInft) {
    level->maxWave = kEndlessWaveCount;
    LevelUtility::TriggerWaveEveLevel(level);
    return;
  }
  level->levelEvoDatas.clear();
  // The level gets its own copies of the rows, so a change to one of them does not reach the
  // table.
  for (const auto row : LevelEvoDataHandler::Instance().GetLevelList(level->nowLevelID))
    level->levelEvoDatas.push_back(std::make_shared<LevelEvoData>(*row));
  level->maxWave = Count(level->levelEvoDatas);
  LevelUtility::TriggerMainWaveEveLevel(level);
}

void LevelSystem::Update() {
  for (const Ptr<EcsEntity> entity : levels.GetEntitys()) {
    float& clock = entity->Get<LevelComponent>()->nowWaveTime;
    // A clock at -1 is stopped and stays there.
    if (clock != -1) clock += Time::Delta();
  }
}

void LevelSystem::FixedUpdate() {
  for (const Ptr<EcsEntity> entity : levels.GetEntitys()) {
    LevelComponent& level = *entity->Get<LevelComponent>();
    // Runs before the preview, so a wave that starts in this step has already withdrawn its tip.
    RunWave(level, MyTime::fixedDeltaTime());
    BookKills(level);
    if (const Ptr<FormationComponent> board = world->GetSingleCompoent<FormationComponent>())
      WavePreview::DealBossComing(level, board->isEditorMode);
  }
}

void LevelSystem::BookKills(LevelComponent& level) {
  for (const Ptr<EcsEntity> entity : drops.GetEntitys()) {
    EnemyDropComponent& drop = *entity->Get<EnemyDropComponent>();
    // Taking the flag makes a drop count once, however many steps its entity lives on.
    if (!std::exchange(drop.isCanGet, false)) continue;
    level.addExp += drop.exp;
    ++level.kill;
  }
}
