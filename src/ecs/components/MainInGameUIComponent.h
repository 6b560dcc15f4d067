// Ties a campaign or endless battle to its screens, which open when it is added.
#pragma once

#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

class InGameInteractUI;
class InGameMainUI;
class InGameRestraintInfoUI;
class InGameTopUI;

struct MainInGameUIComponent : ComponentOf<ComponentId::MainInGameUIComponent> {
  Ref<InGameMainUI> ui;
  Ref<InGameTopUI> topUI;
  Ref<InGameRestraintInfoUI> restraintInfoUI;
  Ref<InGameInteractUI> interactUI;

  bool isInft = false;
  bool isInftSpeed = false;  ///< The endless speed-up is on.
  bool isEditorMode = true;
  bool triggerFreshWave = true;
  std::vector<bool> timeLimitebuffAction;  ///< Which timed boosts count in this battle.
  float kingUIUnbindTime = 0;
  bool initKingUI = false;

  // The experience bar, as last shown.
  bool triggerFreshLevel = true;
  int maxExp = 0;
  int oldExp = 0;
  int oldLeftExp = 0;
  int nowLevel = 0;

  // Requests for the restraint tips, each with its delay.
  bool triggerShowRestraint = false;
  float showShowRestraintWaitTime = 0;
  bool triggerShowRestraintWarn = false;
  float showShowRestraintWarnWaitTime = 0;
  bool triggerHideRestraintWarn = false;
  float showHideRestraintWarnWaitTime = 0;

  JSON_FIELDS(isInft, isInftSpeed, isEditorMode, triggerFreshWave, timeLimitebuffAction, initKingUI, triggerFreshLevel,
              maxExp, oldExp, oldLeftExp, nowLevel, triggerShowRestraint, showShowRestraintWaitTime,
              triggerShowRestraintWarn, showShowRestraintWarnWaitTime, triggerHideRestraintWarn,
              showHideRestraintWarnWaitTime)
};
