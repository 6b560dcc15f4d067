#include "battle/buffs/bosses/Buff_IceDestoryOneGear.h"
#include "battle/combat/BuffKit.h"
#include "battle/combat/BuffSystem.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/FormationRoleComponent.h"
#include "engine/core/Random.h"
#include "tests/support/BoardTest.h"

namespace {

/// A power source that drives one hero's gear, in the sweep of a whirlwind that rolls 0.
class BossStrikesTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    AddSystem<BuffSystem>();
    using namespace PrefabName;
    for (const std::string_view name :
         {Base_MyUnits_20006_RockDestoryEffect, Base_MyUnits_20006_DiciEffect, Base_MyUnits_30001_RockDestoryEffect,
          Base_MyUnits_30411_IceDestoryEffect, Base_MyUnits_30411_IceEffect, Chapter7_Unit_30701_FenEffect})
      Templates::Define(fmt::format(R"({{"{}": {{"TransformComponent_ECS": {{}}}}}})", name));
    source = PutSource(2, 3);
    gear = PutHero(1, 3, 2);
    Open(0.2f);
    ASSERT_GT(gear->creatSpeed, 0);
    Random::Replace([] { return 0.0; });
  }

  Ptr<BuffBase> Launch(std::string_view buff) {
    carrier = Spawn<TransformComponent>();
    MovePosOf(carrier, {0, 0, 20});
    BuffUtility::AddBuffToTarget(carrier, buff, true, BuffBase::kPermanent, {.f3 = 2});
    return BuffUtility::GetBuff(carrier, buff);
  }

  void Strike(std::string_view buff) {
    Launch(buff);
    RunSeconds(2.5f);
    EXPECT_FALSE(carrier.IsAlive());
  }

  Ptr<BuffBase> Freeze() {
    const auto ice = Cast<Buff_IceDestoryOneGear>(Launch("IceDestoryOneGear"));
    ice->SetTarget(gear, *board, carrier);
    RunSeconds(1.2f);
    EXPECT_EQ(gear->creatSpeed, 0);
    return ice;
  }

  PiecePtr source, gear;
  Ref<EcsEntity> carrier;
};

TEST_F(BossStrikesTest, AThrownGearLandsOnAFreeCellAndStops) {
  Strike("DiciOneGear");
  EXPECT_EQ(At(0, 0), gear);
  EXPECT_FALSE(At(1, 3));
  EXPECT_FALSE(gear->isDynamic);
}

TEST_F(BossStrikesTest, OnAFullBoardAThrownGearIsLost) {
  for (const CellPtr& cell : board->gridList) {
    if (cell->roleDataUuid == -1) PutHero(cell->x, cell->y)->isPosLock = true;
  }
  Strike("DiciOneGear");
  EXPECT_FALSE(Owns(gear));
}

TEST_F(BossStrikesTest, ARockBreaksTheTrainButSparesTopGears) {
  const PiecePtr behind = PutHero(0, 3, kTopStar);
  RunSteps();
  EXPECT_TRUE(behind->isDynamic);
  for (int rock = 0; rock < 2; ++rock) Strike("RockDestoryOneGear");
  EXPECT_THAT(board->roleList, testing::ElementsAre(source, behind));
  EXPECT_FALSE(behind->isDynamic);
}

TEST_F(BossStrikesTest, EvenALockedGearLosesAStarButNeverItsLast) {
  gear->isPosLock = true;
  const float speed = gear->creatSpeed;
  for (int curse = 0; curse < 2; ++curse) Strike("LevelDownOneGear");
  EXPECT_EQ(gear->star, 1);
  EXPECT_NE(gear->creatSpeed, speed);
}

TEST_F(BossStrikesTest, AFrozenGearThawsHoweverTheIceEnds) {
  const std::function<void(int block)> endings[] = {
      [&](int) { RunSeconds(2); },
      [&](int block) { World()->TryDestoryEntityByID(block); },
      [&](int) { carrier->Destory(); },
  };
  for (const auto& end : endings) {
    const int block = Freeze()->effectId;
    end(block);
    RunSteps(2);
    EXPECT_GT(gear->creatSpeed, 0);
    EXPECT_FALSE(carrier.IsAlive() || World()->GetEntityByID(block));
  }
}

TEST_F(BossStrikesTest, AResumedBattleHasNoIceButKeepsItsLocks) {
  Freeze();
  const PiecePtr locked = PutHero(5, 0);
  locked->isFixedEnable = false;
  locked->fixEnableMode = GearLock::kGems;
  FormationComponent resumed;
  resumed.CopyFrom(board);
  EXPECT_TRUE(gear->isFixedEnable);
  EXPECT_FALSE(locked->isFixedEnable);
}

TEST_F(BossStrikesTest, TheWindCarriesAGearDownPastLockedOnes) {
  const PiecePtr locked = PutHero(0, 0);
  locked->isPosLock = true;
  Strike("FengOneGear");
  EXPECT_EQ(At(0, 0), locked);
  EXPECT_EQ(At(0, 1), gear);
  EXPECT_FALSE(gear->isDynamic);
}

TEST_F(BossStrikesTest, AVortexTakesOneGearAndItsViewAlong) {
  const PiecePtr other = PutHero(0, 0);
  Open(0.2f);
  const auto viewsOfGear = [&] {
    int views = 0;
    for (const auto entity : World()->GetEntitys<FormationRoleComponent>())
      views += entity->Get<FormationRoleComponent>()->uuid == gear->uuid;
    return views;
  };
  Launch("VortexOneGear");
  RunSeconds(1.2f);
  EXPECT_EQ(viewsOfGear(), 1);
  RunSeconds(1.5f);
  EXPECT_EQ(viewsOfGear(), 0);
  EXPECT_THAT(board->roleList, testing::ElementsAre(source, other));
}

TEST_F(BossStrikesTest, StrikesOutliveTheirGear) {
  for (const char* buff : {"DiciOneGear", "RockDestoryOneGear", "LevelDownOneGear"}) Launch(buff);
  FormatioUtility::RemoveOneRole(*board, gear->uuid);
  RunSeconds(2.5f);
  EXPECT_THAT(board->roleList, testing::ElementsAre(source));
  EXPECT_FALSE(World()->GetSingleCompoent<BuffComponent>());
}

TEST_F(BossStrikesTest, ABossCastsOncePerShareOfHealthLost) {
  const auto boss = Spawn<TransformComponent, UnitComponent, FRigidComponent, AnimatorComponent>();
  BuffUtility::AddBuffToTarget(boss, "VortexFall", true, BuffBase::kPermanent, {.f1 = 25});
  MovePosOf(boss, {PosOf(boss).x, PosOf(boss).y, 20});
  UnitOf(boss)->hp = 45;
  int casts = 0;
  for (int step = 0, newest = boss->id; step < 300; ++step) {
    RunSteps();
    for (const auto entity : World()->GetEntitys<BuffComponent>())
      if (entity->id > newest) ++casts, newest = entity->id;
  }
  EXPECT_EQ(casts, 2);
  EXPECT_FALSE(UnitOf(boss)->IsBanAction() || boss->Get<BuffComponent>()->banActionBuff);
}

}  // namespace
