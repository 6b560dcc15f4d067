// Records a board wave by wave.
#pragma once

#include <memory>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct PlayerFormationCtrlData;

struct PlayerRecorderComponent : ComponentOf<ComponentId::PlayerRecorderComponent> {
  std::shared_ptr<PlayerFormationCtrlData> playerFormationCtrlData;
  bool triggerRecorderOneRound = false;
  int fomationTarget = -1;

  // The record itself is not listed, so a component freshly read from JSON has a null
  // `playerFormationCtrlData` until one is assigned.
  JSON_FIELDS(triggerRecorderOneRound, fomationTarget)
};
