/*
 * Takes a wave from editing through the fight to its verdict. RuleFight leaves the result in
 * RuleComponent::roundIsWin; RuleFightOver reads it to pay, to let the winners cheer and to write
 * RuleComponent::choose, by which the graph picks the next state. Some effects outlast the state
 * that causes them: the invincibility given when the enemy wall falls is taken back in
 * RuleTriggerLevel.
 */
#include "battle/ai/rules/WaveStates.h"

#include "battle/ai/machine/BTNodeFactory.h"
#include "battle/ai/rules/BattleParts.h"
#include "battle/ai/rules/RuleUtility.h"
#include "battle/combat/BuffKit.h"
#include "config/MyGameConfig.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/KingComponent.h"
#include "ecs/components/UnitCtrlComponent.h"
#include "ecs/components/WallComponent.h"
#include "kernel/audio/AudioModule.h"
#include "services/analytics/SimTrackUtility.h"

namespace {

constexpr float kCheerSeconds = 2;

Ptr<UnitComponent> UnitWithId(int entityId) { return GameCore::World()->Get<UnitComponent>(entityId); }

// A wall whose entity is already gone counts as fallen, as does one with exactly 0 hp.
bool HasFallen(int wallId) {
  const Ptr<UnitComponent> wall = UnitWithId(wallId);
  return !wall || wall->hp <= 0;
}

/// The dying count too.
bool AreEnemiesLeft() {
  for (const Ptr<EcsEntity> unit : GameCore::World()->GetEntitys<UnitComponent, TeamComponent>()) {
    if (TeamOf(unit) == TeamComponent::kEnemy) return true;
  }
  return false;
}

void LoseCastle(const FormationComponent& board) {
  if (const Ptr<UnitComponent> king = UnitWithId(board.KingPrefabId)) king->isDead = true;
  if (const Ptr<WallComponent> wall = GameCore::World()->Get<WallComponent>(board.WallID)) {
    SimTrackUtility::halfTime = wall->halfHptime;
    SimTrackUtility::halfTimeReal = wall->halfHptimeReal;
  }
}

/// The enemies that are left must not undo the win.
void StormEnemyWall() {
  Battle::Level().triggerStop = true;
  // This flag remembers that the wall's `invincible` counter was raised, so that RuleTriggerLevel
  // lowers it once and only after such a win.
  Battle::Rule().inInterInvincible = true;
  ++UnitWithId(Battle::Board().WallID)->invincible;
}

BTNodeResult EndFight(bool isWon) {
  Battle::Rule().roundIsWin = isWon;
  return BTNodeResult::Succeeded;
}

void CheerFor(int team) {
  for (const Ptr<EcsEntity> unit : GameCore::World()->GetEntitys<UnitComponent, UnitCtrlComponent>()) {
    if (!unit->Has<KingComponent>() && !UnitOf(unit)->isDead && TeamOf(unit) == team) RuleUtility::Celebrate(*unit);
  }
}

}  // namespace

REGISTER_NODE(RuleTriggerLevel);
REGISTER_NODE(RuleFight);
REGISTER_NODE(RuleFightOver);

void BoardEditing::Enter() {
  Battle::Hud().triggerFreshWave = true;
  PrepareWave();
  saveNow();
}

BTNodeResult BoardEditing::Visit(float) {
  const bool isDone = !Battle::Board().isEditorMode;
  // The exchange stands first so that the request is cleared even when editing is done. If both
  // hold, there is still just one save.
  if (std::exchange(triggerSave, false) || isDone) saveNow();
  return SucceedsIf(isDone);
}

void RuleTriggerLevel::Enter() {
  Battle::Level().triggerLevel = true;
  if (std::exchange(Battle::Rule().inInterInvincible, false)) --UnitWithId(Battle::Board().WallID)->invincible;
}

void RuleFight::Enter() { PlaySound(SoundAssetsEnum::StartFight); }

BTNodeResult RuleFight::Visit(float delta) {
  FormationComponent& board = Battle::Board();
  const LevelComponent& level = Battle::Level();
  // The player's wall is tested first, so the wave is lost if both walls have fallen by the same
  // tick.
  if (HasFallen(board.WallID)) {
    LoseCastle(board);
    return EndFight(false);
  }
  if (level.haveWall && HasFallen(level.wallID)) {
    StormEnemyWall();
    return EndFight(true);
  }
  // The walls come before the pick and the enemies after it: a fallen wall ends the fight even
  // with the screen open, but an emptied field waits until the player has chosen.
  if (MyGameConfig::isRogeChoose && upgradePick.Serve(board, delta)) return BTNodeResult::Failed;
  // An empty field alone is no win; nowStep must be back at 0 as well.
  return level.nowStep != 0 || AreEnemiesLeft() ? BTNodeResult::Failed : EndFight(true);
}

void RuleFight::Exit() {
  LevelComponent& level = Battle::Level();
  // canGetCoin is not reset here, because RuleFightOver has yet to pay it out.
  level.count = level.addExp = level.kill = 0;
  Battle::Board().banCreate = true;
}

BTNodeResult RuleFightOver::Visit(float delta) {
  // Enter lowers isPaid, so the wave is settled on the first visit after each entry and not again
  // while the cheering lasts.
  if (!std::exchange(isPaid, true)) {
    time = 0;
    Settle();
  }
  time += delta;
  // With steps of 0.5 seconds the fourth visit reaches exactly 2 and still waits; the fifth, at
  // 2.5, ends the state.
  if (time <= kCheerSeconds) return BTNodeResult::Failed;
  // The verdict is written before success is returned, because the machine tests its lines in this
  // same tick.
  Battle::Rule().choose = Conclude();
  return BTNodeResult::Succeeded;
}

void RuleFightOver::Settle() {
  RuleComponent& rule = Battle::Rule();
  Battle::Board().coin += Battle::Level().canGetCoin;
  rule.isWin = rule.roundIsWin;
  isGameOver = !rule.isWin || Battle::Level().isOver;
  if (rule.isWin) PlaySound(SoundAssetsEnum::FightWin);
  CheerFor(rule.isWin ? TeamComponent::kPlayer : TeamComponent::kEnemy);
}

void RuleFightOver::Exit() {
  for (const Ptr<EcsEntity> unit : GameCore::World()->GetEntitys<UnitComponent>()) {
    // The walls, the kings and the gates stay for the next wave; the other units of both sides are
    // cleared away.
    if (!unit->Has<WallComponent>() && !unit->Has<KingComponent>() && !unit->Has<GateComponent>()) unit->Destory();
  }
}
