/*
 * Runs battles with just the named systems and checks what they make of an entity's components.
 * The display cases change fields, advance the battle with RunSteps, then read the node, the
 * health bar or the shadow that belongs to the entity. The recording cases raise a flag before
 * each step and remove the recorder at the end, which is the moment when the record goes to the
 * key-value store. One case needs no steps, as it calls a static method of HudSystem directly.
 */
#include "battle/presentation/systems/HudSystem.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/PlayerRecorderComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/ShadowComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "ecs/records/PlayerFormationCtrlData.h"
#include "engine/scene/Node.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/BattleTest.h"
#include "tests/support/GameTest.h"
#include "views/UI_HpBar.h"

class UnitDisplayTest : public GameTest, public BattleRig {
 protected:
  static Ptr<EcsEntity> Gear(Vec3 pos) { return EcsPrefabUtility::CreatPrefabEntity("Base_MyUnits_90002_90002", pos); }
};

TEST_F(UnitDisplayTest, ANodeFollowsItsEntityAndTheShadowFollowsBoth) {
  StartBattle({"ShadowSystem", "Render3DSystem"});
  const Ptr<EcsEntity> gear = Gear({1, 0, 5});
  const Ptr<Node> node = gear->Get<Render3DComponent>()->sp;
  // The shadow is an entity of its own, known here by its id, so it can still be looked up after
  // the gear is gone.
  const int shadow = gear->Get<ShadowComponent>()->shadow;
  EXPECT_EQ(node->localPosition, Vec3(1, 0, 5));

  gear->Get<TransformComponent>()->MoveTo({3, 0, 5});
  gear->Get<Render3DComponent>()->addYByPosZ = true;
  for (int step = 0; step < 3; ++step) {
    RunSteps();
    // The node must not overshoot while it catches up, so x is checked after each step and not
    // just at the end.
    EXPECT_LE(node->localPosition.x, 3);
  }
  // The entity moved to y = 0; with addYByPosZ on, its place at z = 5 lifts the node alone to y =
  // 4.
  EXPECT_EQ(node->localPosition, Vec3(3, 4, 5));
  EXPECT_EQ(World()->Get<TransformComponent>(shadow)->pos.x, 3);

  gear->Get<Render3DComponent>()->render = false;
  RunSteps(2);
  // Both nodes have to be off, though the flag was cleared on the gear's component only.
  EXPECT_FALSE(node->IsActive() || World()->Get<Render3DComponent>(shadow)->sp->IsActive());
  World()->TryDestoryEntityByID(gear->id);
  EXPECT_FALSE(World()->GetEntityByID(shadow));
}

TEST_F(UnitDisplayTest, ABarRoundsHealthUpAndGoesWithItsUnit) {
  StartBattle({"Render3DSystem", "HudSystem", "CameraSystem"});
  EcsPrefabUtility::CreatPrefabEntity("Base_MyGameCamera");
  const Ptr<EcsEntity> unit = Gear({});
  const Ptr<HudComponent> hud = unit->Add<HudComponent>();
  const Ref<UI_HpBar> bar = hud->hpBar;
  hud->maxHp = 10;
  // 0.2 is rounded up to 1, so a unit with a little health left doesn't read as dead, and -4 stops
  // at 0.
  for (const auto& [health, text] : {std::pair(0.2f, "1"), {-4.0f, "0"}}) {
    hud->nowHp = health;
    RunSteps();
    EXPECT_EQ(bar->m_hpText->Text(), text);
  }

  hud->ban = true;
  hud->addHp = {5};
  RunSteps();
  // A banned bar is hidden, yet the waiting number is still consumed and doesn't pile up.
  EXPECT_TRUE(hud->addHp.empty());
  EXPECT_FALSE(bar->IsVisible());
  unit->Remove<HudComponent>();
  EXPECT_FALSE(bar.IsAlive());
}

TEST_F(UnitDisplayTest, OnlyTheEntriesOfExtraEffectsAreGathered) {
  StartBattle({"HudSystem"});
  const Ptr<EcsEntity> unit = Spawn<UnitComponent>();
  unit->Get<UnitComponent>()->entrys = {"AddEffect_101", "Atk_5", "AddEffect_7"};
  EXPECT_EQ(HudSystem::FreshAddEffect(*unit), (std::vector<std::string>{"AddEffect_101", "AddEffect_7"}));
  EXPECT_TRUE(HudSystem::FreshAddEffect(*Spawn<TransformComponent>()).empty());
}

TEST_F(UnitDisplayTest, OnlyARecordOfFiveRoundsIsStored) {
  StartBattle({"PlayerRecordSystem"});
  // Four rounds must come first: both passes use the same store, and the key from the pass of five
  // would still be there.
  for (const int rounds : {4, 5}) {
    const Ptr<EcsEntity> board = Spawn<FormationComponent, PlayerRecorderComponent>();
    const Ptr<PlayerRecorderComponent> recorder = board->Get<PlayerRecorderComponent>();
    recorder->fomationTarget = board->id;
    for (int round = 0; round < rounds; ++round) {
      recorder->triggerRecorderOneRound = true;
      RunSteps();
    }
    board->Remove<PlayerRecorderComponent>();
    EXPECT_EQ(KeyValueStore::Instance().Has("AiSaveList"), rounds == 5);
  }
}

TEST_F(UnitDisplayTest, AnUnreadableRecordListIsLeftAsItIs) {
  StartBattle({"PlayerRecordSystem"});
  // The array and the object are never closed, so this text can't be parsed as JSON.
  KeyValueStore::Instance().SetText("AiSaveList", "{\"list\": [\"an older record\"");
  const Ptr<EcsEntity> board = Spawn<FormationComponent, PlayerRecorderComponent>();
  const Ptr<PlayerRecorderComponent> recorder = board->Get<PlayerRecorderComponent>();
  recorder->fomationTarget = board->id;
  for (int round = 0; round < 5; ++round) {
    recorder->triggerRecorderOneRound = true;
    RunSteps();
  }
  // Read before the removal, since the label is reached through the recorder.
  const std::string label = recorder->playerFormationCtrlData->time;
  board->Remove<PlayerRecorderComponent>();
  EXPECT_EQ(KeyValueStore::Instance().GetText("AiSaveList"), "{\"list\": [\"an older record\"");
  // The new record is still stored under its own label; only the list stays untouched, with one
  // error reported.
  EXPECT_TRUE(KeyValueStore::Instance().Has(label));
  EXPECT_EQ(TakeErrors().size(), 1u);
}
