/*
 * Tests the king's active skills by the shots and ghosts they bring forth. Crown builds a new
 * world with a wall and a castle whose board has three gates, and gives the king one skill;
 * Upgrade adds to it, and Use sets it off and lets the fight run. Upgrades therefore go in between
 * Crown and Use, and wall and board are to be read only after Crown, which replaces them. At the
 * end of a test the king has to be out of his skill, so it must run until the cast is over.
 */
#include "battle/buffs/SkillKit.h"
#include "ecs/components/AutoDeathComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/WallComponent.h"
#include "tests/support/ArmedUnitTest.h"

/// The hero is the king, and the field is empty.
class KingSkillsTest : public ArmedUnitTest {
 protected:
  // Restart brings back an enemy, who is removed so that only those a test places can draw fire or
  // fill a lane. The skill is given last, when hero, castle, board and wall are already tied
  // together.
  void Crown(std::string_view skill, const BuffParams& params) {
    Restart();
    enemy->Destory();
    wall = MakeUnit(TeamComponent::kPlayer);
    const Ptr<EcsEntity> castle = Spawn<FormationComponent>();
    UnitOf(hero)->parent = castle->id;
    board = castle->Get<FormationComponent>();
    board->doorPos = {{-6, 0, 0}, {0, 0, 0}, {6, 0, 0}};
    board->WallID = wall->id;
    board->isEditorMode = false;
    Give(skill, params);
  }

  // The trigger itself must set isSkilling, before a step has run, so a skill that refuses to
  // start fails here.
  void Use(float seconds) {
    BuffUtility::TriggerBuffActivelyUse(hero);
    EXPECT_TRUE(UnitOf(hero)->isSkilling);
    Fight(seconds);
  }

  void TearDown() override {
    EXPECT_FALSE(UnitOf(hero)->isSkilling || UnitOf(hero)->isActing);
    ArmedUnitTest::TearDown();
  }

  Ref<EcsEntity> wall;
  Ptr<FormationComponent> board;
};

TEST_F(KingSkillsTest, ArrowsRainTenToAnEnemyAndEachUpgradeCountsOnce) {
  // f3 is 16 and Level1 adds 8, which makes 24 arrows: ten for each of the two enemies and four
  // without a target, shown as -1. Were the repeated upgrade counted again, there would be 32.
  Crown("KingArrowRain", {.f2 = 120, .f3 = 16});
  const int first = MakeFighter(1, {0, 0, 9})->id, second = MakeFighter(1, {3, 0, 9})->id;
  board->kingSkill.cd = board->kingSkill.maxCd = 10;
  for (int again = 0; again < 2; ++again) {
    Upgrade("KingArrowRain", "Level1", {.f1 = 8});
    Upgrade("KingArrowRain", "Level2", {.f1 = 30, .f2 = 1});
    Upgrade("KingArrowRain", "Level3", {.f1 = 5});
  }
  // Level3 takes 5 off the 10 once; a second time would leave 0.
  EXPECT_EQ(board->kingSkill.cd, 5);
  Upgrade("KingArrowRain", "SkillCd", {.f1 = 5});
  EXPECT_EQ(board->kingSkill.maxCd, 3);

  Use(0.8f);
  Use(2.5f);  // Drops the first cast.
  const std::vector<int> targets = Each(&Shot::Target);
  for (const auto& [target, arrows] : {std::pair(first, 10), std::pair(second, 10), std::pair(-1, 4)})
    EXPECT_EQ(std::ranges::count(targets, target), arrows);
  EXPECT_FLOAT_EQ(shots.at(0).Damage(), 120);
  EXPECT_EQ(shots.at(0).Statuses(), "Vertigo 1 0 30%");
}

TEST_F(KingSkillsTest, RidersTakeTheBusiestLanes) {
  struct Case {
    std::array<int, 3> enemies;
    float lanes;
    std::vector<float> doors;
  };
  // With 2, 5 and 5 enemies and one lane, the earlier of the two fullest wins, at x 0. A lane
  // count of 1.5 sends two riders, and they ride even if no enemy is there.
  for (const Case& c : std::vector<Case>{
           {{2, 5, 5}, 1, {0}}, {{1, 1, 2}, 2, {6, 0}}, {{0, 0, 0}, 1.5f, {-6, 0}}, {{0, 0, 4}, 3, {-6, 0, 6}}}) {
    Crown("SummonCavalry", {.f2 = 100, .f7 = c.lanes, .f8 = kArrow, .f10 = "Push,1,0.1,10"});
    Upgrade("SummonCavalry", "Rare3", {.f1 = 2});
    for (int lane = 0; lane < 3; ++lane) {
      for (int i = 0; i < c.enemies[lane]; ++i) MakeFighter(1, board->doorPos[lane]);
    }
    Use(1);
    // Riders keep the x of their gate, so it still tells the lane after a second's ride.
    EXPECT_EQ(Each([](const Shot& shot) { return PosOf(shot.entity).x; }), c.doors);
    // Rare3's f1 of 2 raises the push of 10 to 10 * (1 + 2) = 30.
    EXPECT_EQ(shots.at(0).Statuses(), "Push 0.1 30 100%");
  }
}

TEST_F(KingSkillsTest, LogsRollFromEveryGateUntilTheyHitAWall) {
  Crown("KingRollingWood", {.f8 = kArrow});
  Upgrade("KingRollingWood", "Level1", {.f1 = 5});
  Upgrade("KingRollingWood", "Level2", {.f1 = 1.5f});
  Use(1);
  ASSERT_THAT(Each(&Shot::Damage), Near({1000, 1000, 1000}));
  EXPECT_EQ(shots[0].Statuses(), "Push 0.5 10 100%, Vertigo 1.5 0 100%");
  // Enters a wall among the first log's victims by hand, in place of a collision; the second log
  // must roll on.
  ShotOf(shots[0].entity)->hitList = {Spawn<WallComponent>()->id};
  RunSteps();
  EXPECT_EQ(ShotOf(shots[0].entity)->keeptime, 0);
  EXPECT_NE(ShotOf(shots[1].entity)->keeptime, 0);
}

TEST_F(KingSkillsTest, TheShieldBurstsByWhatItLostOrKept) {
  struct Case {
    const char* upgrade;
    BuffParams params;
    float hit;
    std::vector<float> bursts, times;
  };
  // The shield holds 500 and bursts for 100. Level3: 500 lost is four steps of 25%, each worth
  // 10%, so 140, and at once since the shield broke. Level4: all of it kept is two steps of 50% at
  // 20% each, again 140, when its time is up. Level2: 20% more makes 600, so a hit of 550 does not
  // break it.
  for (const Case& c : std::vector<Case>{{"Level3", {.f1 = 25, .f2 = 10}, 500, {140}, {1}},
                                         {"Level4", {.f1 = 50, .f2 = 20}, 0, {140}, {5.5f}},
                                         {"Level2", {.f1 = 20}, 550, {100}, {5.5f}},
                                         {"Level1", {.f1 = 10, .f2 = 50, .f3 = 100}, 400, {100, 100}, {5.5f, 5.9f}},
                                         {"Level1", {.f1 = 1, .f2 = 50, .f3 = 100}, 400, {100}, {5.5f}}}) {
    SCOPED_TRACE(c.upgrade);
    Crown("KingJudgmentShield", {.f2 = 100, .f3 = 500});
    Upgrade("KingJudgmentShield", c.upgrade, c.params);
    Use(1);
    const auto bullet = MakeBullet(c.hit);
    BulletUtility::HitTarget(-1, wall->id, bullet, false);
    bullet->Destory();
    Fight(6);
    EXPECT_EQ(UnitOf(wall)->hp, 100);
    EXPECT_THAT(Each(&Shot::Damage), Near(c.bursts));
    EXPECT_THAT(Each(&Shot::time), AtTimes(c.times));
    EXPECT_FALSE(BuffUtility::GetBuff(wall, "JudgmentShieldAbsorb") || wall->Get<HudComponent>()->ban);
  }
}

TEST_F(KingSkillsTest, TheLatestFallenRiseAndGearsMakeUpTheNumber) {
  Templates::Forget();  // Ghosts are real heroes.
  Crown("KingRaiseDead", {.f3 = 2, .f4 = 10});
  // Lists the risen and removes them, so that the next cast is judged by its own ghosts alone.
  const auto ghosts = [] {
    std::vector<std::string> risen;
    for (const Ptr<EcsEntity> ghost : World()->GetEntitys<AutoDeathComponent>()) {
      risen.push_back(UnitOf(ghost)->heroId);
      ghost->Destory();
    }
    return risen;
  };
  for (const char* id : {"10001", "10002", "10003"}) {
    const Ptr<EcsEntity> fallen = MakeFighter(0, {});
    UnitOf(fallen)->heroId = id;
    UnitOf(fallen)->parent = UnitOf(hero)->parent;
    // A step before and after the removal lets the game see each unit alive and then gone, one
    // death after the other.
    RunSteps();
    fallen->Destory();
    RunSteps();
  }
  Use(1);
  EXPECT_THAT(ghosts(), testing::ElementsAre("10002", "10003"));

  // The fallen are used up by now, so this gear fills both places. Had the removed ghosts counted
  // as fallen, 10002 and 10003 could rise again.
  FormatioRoleData& gear = *board->roleList.emplace_back(std::make_shared<FormatioRoleData>());
  gear.id = "90003";
  gear.creatID = "10004";
  gear.isDynamic = true;
  gear.creatTargetCreatSpeed = 1;
  Use(1);
  EXPECT_THAT(ghosts(), testing::ElementsAre("10004", "10004")) << "Ghosts leave no graves";
}
