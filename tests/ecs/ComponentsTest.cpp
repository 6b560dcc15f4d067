/*
 * Checks small rules of single components: who may see a unit, a few formulas, and protection
 * against area damage. The first two tests set fields on bare components and need no world. The
 * protection test starts a battle, because the cover stores only the protector's id and depends on
 * that entity being alive.
 */
#include <gmock/gmock.h>

#include "ecs/components/FormationComponent.h"
#include "ecs/components/OnoComponent.h"
#include "ecs/components/ProtectAOEDmgComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "tests/support/BattleTest.h"

namespace {

TEST(ComponentsTest, ASearcherSeesItsOwnLaneAndWhatIsBoundToNone) {
  const std::tuple<int, int, bool> cases[] = {{1, 0, true}, {-1, 2, true}, {0, 2, true}, {1, 1, true}, {1, 2, false}};
  for (const auto& [own, searcher, seen] : cases) {
    TeamComponent team;
    team.group = own;
    EXPECT_EQ(team.GroupKnow(searcher), seen) << own << " by " << searcher;
  }
}

TEST(ComponentsTest, FormulasOfKingBoardAndDuel) {
  UnitComponent king;
  king.atk = 200;
  king.skillAtkScale = 0.1f;
  // 390 is 200 * 150% * (1 + 0.1 + 0.2).
  EXPECT_FLOAT_EQ(king.GetKingSkillAtk(150, 0.2f), 390);

  FormationComponent board;
  // With manpower used up, only a hero listed in advManpowerHero can still be produced.
  board.unManpower = board.maxUnManpower;
  board.advManpowerHero = {"10002"};
  EXPECT_FALSE(board.ProduceHero("10001"));
  EXPECT_TRUE(board.ProduceHero("10002"));
  board.advRogueType = {"72_3", "161_2", "61_5"};
  EXPECT_EQ(board.GetAdvBuffType("61"), 2);
  EXPECT_EQ(board.GetAdvBuffType("99"), 0);

  OnoComponent duel;
  duel.herolevel = 25;
  EXPECT_EQ(duel.GetRare(-1), 3);
  EXPECT_EQ(duel.GetRare(9), 1);
  // The threshold itself already belongs to the level: one point less gives level 2.
  EXPECT_EQ(duel.ExpToLv(duel.LevelNeedExp(3)), 3);
  EXPECT_EQ(duel.ExpToLv(duel.LevelNeedExp(3) - 1), 2);
}

using AreaProtectionTest = BattleTest;

TEST_F(AreaProtectionTest, OnlyALivingProtectorBetweenBlastAndUnitCatchesIt) {
  StartBattle();
  const Ptr<EcsEntity> protector = Spawn<TransformComponent>();
  protector->Get<TransformComponent>()->MoveTo({0, 0, 1});
  ProtectAOEDmgComponent cover;
  cover.AddProtect(protector->id, 3);
  // Adding the same protector again replaces its time, leaving a single 5 and not 3 and 5.
  cover.AddProtect(protector->id, 5);
  EXPECT_THAT(cover.protectTime, testing::ElementsAre(5));

  const Vec3 unit{0, 0, 0}, down{0, 0, -1};
  // The protector stands at z=1. A blast from z=5 is caught even without a direction, one from z=2
  // is not, and one from the side passes the protector by.
  EXPECT_TRUE(cover.isWillBeProtect({0, 0, 5}, down, unit));
  EXPECT_TRUE(cover.isWillBeProtect({0, 0, 5}, {}, unit));
  EXPECT_FALSE(cover.isWillBeProtect({0, 0, 2}, down, unit));
  EXPECT_FALSE(cover.isWillBeProtect({5, 0, 0}, {-1, 0, 0}, unit));
  protector->Destory();
  EXPECT_FALSE(cover.isWillBeProtect({0, 0, 5}, down, unit));
  // This flag needs no living protector and covers even a blast at the unit's own position.
  cover.allProtect = true;
  EXPECT_TRUE(cover.isWillBeProtect(unit, down, unit));
}

}  // namespace
