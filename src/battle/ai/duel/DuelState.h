// The base of the duel's rule states.
#pragma once

#include "battle/ai/machine/BTNodeFactory.h"
#include "battle/ai/rules/BattleParts.h"
#include "battle/combat/duel/DuelHero.h"
#include "config/tables/stages/HolidayLevelData.h"
#include "ecs/components/OnoComponent.h"
#include "ecs/components/OnoInGameUIComponent.h"
#include "engine/core/Text.h"

class InGameOnoMainUI;

// Looks the duel's components up on each call instead of holding references, so a derived state
// keeps just its own progress.
class DuelState : public BTActionNode {
 protected:
  static OnoComponent& Duel() { return Battle::The<OnoComponent>(); }
  static OnoInGameUIComponent& DuelHud() { return Battle::The<OnoInGameUIComponent>(); }
  static InGameOnoMainUI& Screen() { return *DuelHud().ui; }

  // Needs the waves that RuleOnoChooseHero fills in; at() throws for an index outside them.
  static const HolidayLevelData& CurrentWave() { return *Duel().waves.at(Duel().nowEnemyIndex); }
  // A first group entry of "1203_1" gives the enemy "1203".
  static std::string EnemyOf(const HolidayLevelData& wave) { return std::string(BeforeFirst(wave.Group.at(0), '_')); }

  static void ClearRing() {
    GameCore::World()->TryDestoryEntityByID(Duel().heroid);
    GameCore::World()->TryDestoryEntityByID(Duel().enemyid);
  }

  /// Counts the step towards `waitTime`, and says whether that has reached `seconds`.
  bool HasWaited(float seconds, float delta) {
    // Not reset here, so a derived state sets waitTime to 0 when it enters.
    waitTime += delta;
    return waitTime >= seconds;
  }

  float waitTime = 0;
};
