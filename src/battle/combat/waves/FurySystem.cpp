/*
 * Advances each fury timer by one fixed step and moves it between calm and fury. A fury
 * strengthens enemies in two ways: those on the field have their own stats multiplied, and those
 * still to come are spawned with the level's raised scales. While it lasts, each of the two attack
 * scales contains the current `furyAddRate` exactly once; Begin adds it, Escalate swaps the old
 * for the new, and Calm takes it out.
 */
#include "battle/combat/waves/FurySystem.h"

#include "ecs/components/FuryComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "ecs/factory/PrefabName.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"

REGISTER_SYSTEM(FurySystem);

namespace {

constexpr float kSecondsUntilFury = 90;
constexpr float kSecondsPerDoubling = 30;
constexpr float kHighestFuryRate = 1 << 30;

}  // namespace

void FurySystem::Init() {
  units.Init<UnitComponent, TeamComponent>(world);
  timers.Init<FuryComponent>(world);
}

void FurySystem::FixedUpdate() {
  const Ptr<LevelComponent> level = world->GetSingleCompoent<LevelComponent>();
  if (!level) return;
  for (const Ptr<EcsEntity> entity : timers.GetEntitys()) Advance(*entity->Get<FuryComponent>(), *level);
}

void FurySystem::Advance(FuryComponent& fury, LevelComponent& level) {
  // Past the highest rate the fury calms too. If `furyStart` is still set, the full 90 seconds
  // then begin again.
  if (!fury.furyStart || fury.furyAddRate > kHighestFuryRate) {
    fury.nowWaveTime = 0;
    if (fury.isFury) Calm(fury, level);
    return;
  }
  fury.nowWaveTime += MyTime::fixedDeltaTime();
  if (!fury.isFury && fury.nowWaveTime >= kSecondsUntilFury) Begin(fury, level);
  if (!fury.isFury) return;
  fury.addFuryTime += MyTime::fixedDeltaTime();
  if (fury.addFuryTime >= kSecondsPerDoubling) Escalate(fury, level);
}

void FurySystem::Begin(FuryComponent& fury, LevelComponent& level) {
  fury.furyAddRate *= 2;
  fury.isFury = level.isFury = true;
  // From a scale and a rate of 1, the rate becomes 2 and the scale 3. The first escalation makes
  // them 4 and 5, and Calm brings both back to 1.
  level.totalAtkSpeedScale += fury.furyAddRate;
  level.totalAtkScale += fury.furyAddRate;
  FuryMapEnemy(true);
  Debuger::Log(fmt::format("狂暴开始--{}", fury.furyAddRate));
}

void FurySystem::Escalate(FuryComponent& fury, LevelComponent& level) {
  fury.addFuryTime = 0;
  const float old = std::exchange(fury.furyAddRate, 2 * fury.furyAddRate);
  level.totalAtkSpeedScale = level.totalAtkSpeedScale - old + fury.furyAddRate;
  level.totalAtkScale = level.totalAtkScale - old + fury.furyAddRate;
  Debuger::Log(
      fmt::format("狂暴开始叠加--{}| {} |{}", fury.furyAddRate, level.totalAtkSpeedScale, level.totalAtkScale));
  // No new effect here: the enemies got theirs when the fury began or when they spawned.
  FuryMapEnemy(false);
}

/// The level's scales lose what the fury added; the enemies that it doubled stay so.
void FurySystem::Calm(FuryComponent& fury, LevelComponent& level) {
  level.totalAtkSpeedScale -= fury.furyAddRate;
  level.totalAtkScale -= fury.furyAddRate;
  fury.furyAddRate = 1;
  fury.addFuryTime = 0;
  fury.isFury = level.isFury = false;
  Debuger::Log(fmt::format("狂暴还原--{}|{}", level.totalAtkSpeedScale, level.totalAtkScale));
}

void FurySystem::FuryMapEnemy(bool showEffect) {
  for (const Ptr<EcsEntity> entity : units.GetEntitys()) {
    if (entity->Get<TeamComponent>()->teamId != TeamComponent::kEnemy) continue;
    UnitComponent& unit = *entity->Get<UnitComponent>();
    // The base values too, or the next recalculation would undo it.
    for (float* stat : {&unit.atk, &unit.baseAtk, &unit.atkSpeed, &unit.baseAtkSpeed}) *stat *= 2;
    // Walls grow stronger as well, but do not show the effect.
    if (showEffect && !entity->Has<WallComponent>())
      GameEnetityFactory::CreatFollowEffect(PrefabName::Base_MyEffect_Buff_Fury_FuryEffect, entity, true);
  }
}
