// A whole battle of the real game, whose fights the test decides.
#pragma once

#include "battle/ai/machine/FSMHandle.h"
#include "battle/ai/rules/BattleParts.h"
#include "battle/combat/BuffKit.h"
#include "ecs/components/BTFSMComponent.h"
#include "playerdata/inventory/Inventory.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

class RulesTest : public GameTest {
 protected:
  RulesTest() { Set("IsGuidance", "false"); }

  static std::string State() { return Battle::The<BTFSMComponent>().fsmhandle->nowState->action->name; }
  static UnitComponent& Wall() { return *GameCore::World()->Get<UnitComponent>(Battle::Board().WallID); }
  static int Coins() { return UserItemData_Utility::GetItemCount("Coin"); }

  void AwaitState(std::string_view state) {
    WaitUntil([state] { return State() == state; });
  }

  void BeginWave() {
    Battle::Board().isEditorMode = false;
    WaitUntil([] { return State().starts_with("RuleFight"); });
  }

  /// Removes every enemy as it comes, and runs on to the next editing or the game's end.
  void WinWave() {
    BeginWave();
    WaitUntil(
        [] {
          for (const Ptr<EcsEntity> unit : GameCore::World()->GetEntitys<UnitComponent, TeamComponent>()) {
            if (TeamOf(unit) == TeamComponent::kEnemy) unit->Destory();
          }
          return !State().starts_with("RuleFight") && !State().starts_with("RuleGetBuyGear");
        },
        120);
  }

  void LoseWave() {
    BeginWave();
    Battle::Level().nowStep = 0;  // A wave that goes on to spawn its last enemy would count as reached.
    Wall().hp = 0;
    WaitUntil([] { return State().starts_with("RuleGameOver"); });
  }

  /// Quits, and accepts the offer to go on with the battle.
  void RelaunchAndResume() {
    startsFirstGame = true;
    Relaunch();
    Drive("until DialogUI\nwait 0.5\ntap DialogUI.m_window.m_YesBtn\nuntil FormationUI");
  }
};
