// Ties a duel to its screens.
#pragma once

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

class InGameOnoMainUI;
class InGameRestraintInfoUI;

struct OnoInGameUIComponent : ComponentOf<ComponentId::OnoInGameUIComponent> {
  Ref<InGameOnoMainUI> ui;
  Ref<InGameRestraintInfoUI> restraintInfoUI;

  // Starts true, so a new component already asks for its first refresh.
  bool triggerFreshWave = true;
  int nowLevel = 0;

  // Choosing the hero.
  int chooseHeroIndex = 0;  ///< -1 for none.
  bool resetChoose = false;
  bool chooseHeroDone = false;

  // The hero's card.
  bool flashCard = false;
  float flashCardWaitTime = 0;
  bool showLvUp = false;
  // A float, while the duel's own `exp` is an int, so it can hold values between whole points.
  float nowExp = 0;
  int nowHeroLv = 1;
  int oldHeroLv = 1;

  // `ui` and `restraintInfoUI` are left out, since they refer to live screens and have to be bound
  // again after loading.
  JSON_FIELDS(triggerFreshWave, nowLevel, chooseHeroIndex, resetChoose, chooseHeroDone, flashCard, flashCardWaitTime,
              showLvUp, nowExp, nowHeroLv, oldHeroLv)
};
