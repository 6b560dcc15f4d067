/*
 * Puts one unit with a ready attack on an almost empty field and checks which action its mind
 * chooses. Wake builds the unit on a given graph, Choice runs two steps and reads the chosen
 * action's name, and the tests then move units, doors or flags and ask again. Only the AI system
 * is named for the battle. Distances are chosen around the shot range of 5, often as 3-4-5
 * triangles, so that the borders are exact.
 */
#include "battle/ai/units/UnitAction.h"

#include "ecs/components/FormationComponent.h"
#include "ecs/components/WallComponent.h"
#include "tests/support/CombatTest.h"

namespace {

class UnitActionTest : public CombatTest {
 protected:
  /// An attack that is always ready and never ends by itself.
  struct EndlessAttack : BuffBase {
    void ActionInit(Ptr<EcsWorld>, Ptr<EcsEntity> unit) override { UnitOf(unit)->isActing = true; }
    void ActionEnd(Ptr<EcsWorld>, Ptr<EcsEntity> unit) override { UnitOf(unit)->isActing = false; }
    // Adds one only when the unit is not acting, so a use in the middle of its own blow is not
    // counted.
    void ActivelyUse(Ptr<EcsWorld>, Ptr<EcsEntity> unit) override { count += !UnitOf(unit)->isActing; }
  };

  void SetUp() override {
    CombatTest::SetUp();
    StartBattle({"AISystem"});
    board = Spawn<FormationComponent>()->Get<FormationComponent>();
    // The three doors stand on the line z = -4; units with a smaller z are still inside the city.
    board->doorPos = {{-7, 0, -4}, {0, 0, -4}, {7, 0, -4}};
    board->isEditorMode = false;
  }

  // The mind is added last, when the range and the attack that its graph looks at are already in
  // place.
  void Wake(const char* graph, Vec3 pos) {
    self = MakeUnit(TeamComponent::kPlayer, pos);
    self->Add<AnimatorComponent>();
    unit = UnitOf(self);
    unit->shotRange = 5;
    attack->isActionReady = true;
    self->Get<BuffComponent>()->buffList.push_back(attack);
    auto mind = std::make_unique<AIComponent>();
    mind->fsmName = graph;
    ai = self->Add(std::move(mind));
  }

  std::string Choice() {
    RunSteps(2);
    return ai->aiChoose;
  }

  Ptr<FormationComponent> board;
  Ptr<EcsEntity> self;
  Ptr<UnitComponent> unit;
  Ptr<AIComponent> ai;
  std::shared_ptr<EndlessAttack> attack = std::make_shared<EndlessAttack>();
};

// The enemy starts 10 away, twice the range, in the direction (0.6, 0, 0.8). At (3, 0, 4) it is 5
// from the start point and is attacked. A blow once begun goes on even when the enemy jumps out of
// range; only the ban on actions ends it, and isActing shows that ActionEnd was called.
TEST_F(UnitActionTest, AUnitChasesThenAttacksAndFinishesItsBlow) {
  Wake("AI1", {});
  const Ptr<EcsEntity> enemy = MakeUnit(TeamComponent::kEnemy, {6, 0, 8});
  EXPECT_EQ(Choice(), "AIMoveToTarget");
  EXPECT_LT(Distance(unit->dir, Vec3(0.6f, 0, 0.8f)), 1e-5);

  MovePosOf(enemy, {3, 0, 4});
  EXPECT_EQ(Choice(), "AIRunBuffAction");
  EXPECT_EQ(unit->dir, Vec3());
  MovePosOf(enemy, {0, 0, 20});
  EXPECT_EQ(Choice(), "AIRunBuffAction");

  MovePosOf(enemy, {3, 0, 4});
  unit->banAction = 1;
  EXPECT_EQ(Choice(), "AIWait");
  EXPECT_FALSE(unit->isActing);
}

// The enemy is 4 away and so within range throughout. A ranged unit shoots at it from inside,
// while a melee unit first has to walk out.
TEST_F(UnitActionTest, AMeleeUnitLeavesByAnOpenDoorBeforeItFights) {
  const Ptr<EcsEntity> wall = Spawn<WallComponent>();
  board->WallID = wall->id;
  Wake("AI1", {1, 0, -6});
  MakeUnit(TeamComponent::kEnemy, {1, 0, -2});
  unit->ghost = 1;
  ai->moveOutCity = true;
  ai->toGateIndex = 1;
  ai->inCityTargetPos = board->doorPos[1];
  EXPECT_EQ(Choice(), "AIRunBuffAction");
  unit->isMelee = true;
  EXPECT_EQ(Choice(), "AIMoveOutCity");

  // With door 1 blocked on the way, the unit turns to door 2, which at x = 7 is nearer to it than
  // door 0 at x = -7. Standing 0.4 short of the door line already counts as outside, so it fights
  // and its ghost count returns to 0.
  wall->Get<WallComponent>()->blockUpGate = {1};
  RunSteps();
  EXPECT_EQ(ai->toGateIndex, 2);
  MovePosOf(self, {PosOf(self).x, PosOf(self).y, -4.4f});
  EXPECT_EQ(Choice(), "AIRunBuffAction");
  EXPECT_EQ(unit->ghost, 0);
}

TEST_F(UnitActionTest, OnlyAUnitInALaneMarchesOffTheField) {
  Wake("AI1", {0, 0, 30});
  EXPECT_EQ(Choice(), "AIMoveToTargetLine");
  // The ID is kept because the entity itself is expected to be gone after the next step.
  const int id = self->id;
  self->Get<TeamComponent>()->group = 2;
  RunSteps();
  EXPECT_FALSE(World()->GetEntityByID(id));
}

// Were the attack not broken off, it would hold the king forever, as it never ends by itself. The
// count of 1 shows that it is also used just once around the skill.
TEST_F(UnitActionTest, TheKingBreaksOffHisAttackForHisSkill) {
  Wake("AIKing", {});
  MakeUnit(TeamComponent::kEnemy, {0, 0, 3});
  EXPECT_EQ(Choice(), "AIRunBuffAction");
  BuffUtility::TriggerSkill(self);
  RunSteps(5);
  EXPECT_EQ(attack->count, 1);
}

// The enemy is 3 off in z, so a range of 5 leaves sqrt(25 - 9) = 4 in x, and the king has to stop
// at 5 - 4 = 1. He is set down at 0.9 so that a full step would carry him past that point.
TEST_F(UnitActionTest, TheKingWalksOnlyAsFarAsHeMustToReach) {
  Wake("AIKing", {-5, 0, 0});
  MakeUnit(TeamComponent::kEnemy, {5, 0, 3});
  RunSteps(2);
  EXPECT_EQ(unit->dir.x, 1);
  MovePosOf(self, {0.9f, PosOf(self).y, PosOf(self).z});
  RunSteps();
  EXPECT_FLOAT_EQ(PosOf(self).x, 1);
}

// The second blessing comes while the first still bans steering. The ban is a count, so each
// blessing must give back exactly what it took, or the king would never steer again.
TEST_F(UnitActionTest, TheKingSteersAgainAfterTwoBlessingsInARow) {
  board->isEditorMode = true;
  Wake("AIKing", {});
  for (int blessing = 0; blessing < 2; ++blessing) {
    board->triggerKingAddBuffAni = true;
    RunSeconds(0.6f);
    EXPECT_TRUE(unit->IsBanDirCtrl());
  }
  RunSeconds(0.6f);
  EXPECT_EQ(unit->banDirCtrl, 0);
}

}  // namespace
