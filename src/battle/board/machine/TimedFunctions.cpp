// Each of these gears keeps its state in its piece's free values, which the first lines of its function name.
#include "battle/board/machine/GearFunctions.h"
#include "ecs/components/FormationUIComponent.h"
#include "engine/core/Time.h"
#include "kernel/MyTime.h"
#include "kernel/audio/AudioModule.h"

namespace GearFunctions {
namespace {

// The states of a gear that runs once.
constexpr float kIdle = 0, kRunning = 1, kDue = 2;

/// Counts a running gear down until it is due.
void CountDown(float& state, float& secondsLeft, float elapsed) {
  if (state == kRunning && (secondsLeft -= elapsed) <= 0) state = kDue;
}

void Explode(GearMachine& machine, const FormatioRoleData& bomb) {
  const CellPtr cell = FormatioUtility::GetGrid(machine.board, bomb.nowSetGridPos);
  for (const CellPtr& next : FormatioUtility::Get4862AroundGrid(machine.board, *cell)) {
    const PiecePtr victim = FormatioUtility::PieceOn(machine.board, *next);
    if (victim && IsPowerSource(*victim)) continue;
    if (victim && victim->creatTargetFun == GearFun::Crump) {
      victim->freeF1 = 0;
      victim->freeF2 = kDue;
    } else if (victim) {
      machine.RemoverGrid(*victim);
    }
    GearMachine::ShowAt(PositionOf(*next), PrefabName::Base_MyUnits_71005_Expo);
  }
  GearMachine::ShowAt(bomb.nowSetGridPos, PrefabName::Base_MyUnits_71005_Expo);
  machine.RemoverGrid(bomb);
}

void BurnFuse(GearMachine& machine, FormatioRoleData& bomb) {
  float &wavesLeft = bomb.freeF1, &state = bomb.freeF2, &fuseSeconds = bomb.freeF3, &flameEntity = bomb.freeF4;
  if (wavesLeft > 0) return;
  if (state == kIdle) {
    flameEntity = static_cast<float>(GearMachine::ShowAt(bomb.nowSetGridPos, PrefabName::Base_MyUnits_71005_Bomb));
    state = kRunning;
    fuseSeconds = 1;
  }
  CountDown(state, fuseSeconds, MyTime::fixedDeltaTime());
  if (state == kDue) Explode(machine, bomb);
}

/// A second into the fight it charges its neighbours, as soon as it has any, and is used up.
void Overspeed(GearMachine& machine, FormatioRoleData& gear) {
  float &state = gear.freeF1, &secondsLeft = gear.freeF2;
  if (state == kIdle) {
    state = kRunning;
    secondsLeft = 1;
  }
  CountDown(state, secondsLeft, Time::Delta());
  if (state != kDue) return;

  bool charged = false;
  for (const Vec2& side : kFourSides) charged |= machine.Charge(gear.nowSetGridPos + side, gear.creatTargetF1);
  if (!charged) return;
  PlaySound(SoundAssetsEnum::Purchase);
  machine.RemoverGrid(gear);
}

/// Speeds its chain up for F2 seconds, and is used up.
void BurnNitrogen(GearMachine& machine, FormatioRoleData& gear) {
  float &state = gear.freeF1, &secondsLeft = gear.freeF2;
  if (state == kIdle) {
    state = kRunning;
    secondsLeft = gear.creatTargetF2;
    machine.NoteChange();
    GearMachine::ShowAt(gear.nowSetGridPos, PrefabName::Base_MyUnits_60017_Nit);
  }
  CountDown(state, secondsLeft, MyTime::fixedDeltaTime());
  if (state != kDue) return;
  GearMachine::ShowAt(gear.nowSetGridPos, PrefabName::Base_MyUnits_60017_Nit);
  machine.RemoverGrid(gear);
}

void CountWaves(GearMachine& machine, FormatioRoleData& gear) {
  float &state = gear.freeF1, &wavesFought = gear.freeF2;
  const bool wasFighting = std::exchange(state, machine.board.isEditorMode ? kIdle : kRunning) == kRunning;
  if (!wasFighting || state == kRunning) return;
  ++wavesFought;
  machine.NoteChange();
}

}  // namespace

void GearTriggerDeal(GearMachine& machine, FormatioRoleData& gear) {
  if (!gear.isFunGear || !gear.isFixedEnable || !FormatioUtility::IsOnBoard(machine.board, gear.uuid)) return;
  if (!GameCore::World()->GetSingleCompoent<FormationUIComponent>()) return;
  const std::string& fun = gear.creatTargetFun;
  const bool inFight = !machine.board.isEditorMode;
  if (fun == GearFun::Crump) BurnFuse(machine, gear);
  if (fun == GearFun::OverspeedGear && inFight) Overspeed(machine, gear);
  if (fun == GearFun::NitrogenGear && inFight) BurnNitrogen(machine, gear);
  if (fun == GearFun::AccelerationGear) CountWaves(machine, gear);
  if (fun == GearFun::AddCoin && !inFight) gear.freeF1 = 0;  // The coins given in this wave.
}

}  // namespace GearFunctions
