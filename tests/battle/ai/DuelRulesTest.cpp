/*
 * Plays short duels and checks how health, points and the power form carry over from bout to bout.
 * A test picks a hero through the real screen, waits until the fighters stand, then fells them by
 * marking them dead and lets the rules move on. Helpers must follow that order, since the hero
 * does not exist before the fight has brought it in.
 */
#include "battle/combat/duel/DuelHero.h"
#include "config/tables/stages/HolidayLevelData.h"
#include "ecs/components/OnoComponent.h"
#include "playerdata/tasks/UserOnoData_Utility.h"
#include "tests/support/RulesTest.h"

namespace {

/// Two levels, of two enemies and of one. Each bout pays 3 points and 1 experience, each level 20 points.
class DuelRulesTest : public RulesTest {
 protected:
  void SetUpTables() override {
    KeepThreeWaves(HolidayLevelDataHandler::Instance());
    KeepThreeWaves(Holiday2LevelDataHandler::Instance());
  }

  // Keeps the rows whose EnemyLevel is 0 and replaces the others with three copies of the first
  // wave. The ids give level 1 two bouts and level 2 one. Both tables are cut alike, so the
  // results do not depend on which one the duel reads.
  static void KeepThreeWaves(DuelTable& table) {
    json::Value rows = json::Value::Array();
    for (const auto& row : table.Where([](const auto& row) { return row.EnemyLevel == 0; }))
      rows.Push(json::ToValue(*row));
    HolidayLevelData wave = *table.waveDatas().at(0);
    wave.WaveAward = {"Coin_3"};
    wave.PassReward = {"Coin_20"};
    wave.Exp = 1;
    for (const char* id : {"10001001", "10001002", "10002001"}) {
      wave.ID = id;
      rows.Push(json::ToValue(wave));
    }
    PatchRows(table, rows, "[]");
  }

  static OnoComponent& Duel() { return Battle::The<OnoComponent>(); }
  static Ptr<UnitComponent> Hero() { return GameCore::World()->Get<UnitComponent>(Duel().heroid); }

  void ChooseHero() {
    AwaitState("RuleOnoChooseHero");
    Drive("wait 2\ntap InGameOnoMainUI.m_chooseHero.m_list[1]\ntap InGameOnoMainUI.m_chooseHero.m_FightBtn");
    AwaitFighters();
  }

  void AwaitFighters() {
    // The state alone is not enough: it is entered before the hero has been created.
    WaitUntil([] { return State() == "RuleOnoFight" && Hero(); });
  }

  void Fell(std::initializer_list<int> fighters) {
    for (const int id : fighters) GameCore::World()->Get<UnitComponent>(id)->isDead = true;
    AwaitState("RuleOnoFightGameOver");
  }
};

TEST_F(DuelRulesTest, HealthCarriesThroughALevelAndTheLastLevelEndsTheMatch) {
  Drive("start duel");
  ChooseHero();
  EXPECT_EQ(Duel().chooseHeroID, Duel().heroIDList.at(1));
  const float wounded = Hero()->hp = 20;
  Fell({Duel().enemyid});
  AwaitFighters();
  EXPECT_NEAR(Hero()->hp, wounded, 0.01);
  Fell({Duel().enemyid});

  ChooseHero();
  EXPECT_EQ(Duel().nowLevel, 2);
  // A new level asks for a hero again, and that one does not inherit the 20 hit points.
  EXPECT_GT(Hero()->hp, wounded);
  Fell({Duel().enemyid});
  Drive("until InGameOnoOverUI");
  EXPECT_TRUE(Duel().isWin);
  EXPECT_EQ(Duel().apcount, 3 * 3 + 2 * 20);
  EXPECT_EQ(UserOnoData_Utility::OnoExp(), 3);
}

TEST_F(DuelRulesTest, FallingTogetherLosesTheMatch) {
  Drive("start duel");
  ChooseHero();
  Fell({Duel().heroid, Duel().enemyid});
  Drive("until InGameOnoOverUI");
  EXPECT_FALSE(Duel().isWin);
  // A shared fall pays nothing, not even the 3 points of the bout.
  EXPECT_EQ(Duel().apcount, 0);
}

TEST_F(DuelRulesTest, TheVisitThatBringsTheFightersInCountsTwiceAgainstThePowerForm) {
  Drive("start duel");
  AwaitState("RuleOnoChooseHero");
  Drive("wait 2\ntap InGameOnoMainUI.m_chooseHero.m_list[1]\ntap InGameOnoMainUI.m_chooseHero.m_FightBtn");
  AwaitState("RuleOnoFight");
  Duel().powerTime = 15;
  FSMHandle& rules = *Battle::The<BTFSMComponent>().fsmhandle;
  rules.speedScale = 1;

  // The update that creates the fighters takes its second twice, 15 - 2 * 1 = 13. The next one
  // counts once, 13 - 0.5 = 12.5.
  rules.Update(1);
  ASSERT_TRUE(Hero());
  EXPECT_EQ(Duel().powerTime, 13);
  rules.Update(0.5f);
  EXPECT_EQ(Duel().powerTime, 12.5f);
}

TEST_F(DuelRulesTest, TakingTheSuperFormBetweenBoutsKeepsTheShareOfHealthAndHeals) {
  Drive("start duel");
  ChooseHero();
  Hero()->hp = DuelHero::FullHealth(Duel().chooseHeroID) / 2;
  Fell({Duel().enemyid});
  AwaitState("RuleOnoFight");
  // The form changes after the fight state is entered but before the new fighters appear. Half of
  // the old health becomes half of the super form's, and healing adds 0.2 of the full amount,
  // hence 0.7.
  Duel().star = OnoComponent::kSuperStar;
  Duel().powerTime = 15;
  AwaitFighters();
  EXPECT_NEAR(Hero()->hp / DuelHero::FullHealth(Duel().getCreatID()), 0.7, 0.01);
}

}  // namespace
