/*
 * Checks that growth bought on the hero, gear and king screens reaches the battle. Each test
 * measures a unit or gear in a battle, loses it to get back to the lobby, upgrades by taps, and
 * measures again in a new battle. Comparing two battles keeps the checks free of exact balance
 * numbers.
 */
#include "battle/board/pieces/BroughtRoster.h"
#include "config/tables/gears/FunGearData.h"
#include "ecs/components/AIComponent.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "tests/support/RulesTest.h"

namespace {

/// Grows a seated hero on the hero screens, and measures it in the battles before and after.
class GrowthInBattleTest : public RulesTest {
 protected:
  GrowthInBattleTest() { startsFirstGame = true; }

  /// A unit of the player's on the board, in a battle of the chosen stage that is then lost.
  UnitComponent UnitInBattle(std::string_view id) {
    // The fight has to begin before the units are searched, and the lobby comes first so that the
    // helper can be called from any screen.
    Drive("lobby\nstart main\nwait 1.5\nfight 1");
    // A copy, so the values outlive the battle they came from. An empty heroId means that nothing
    // has been found yet.
    UnitComponent found;
    WaitUntil(
        [&] {
          for (const Ptr<EcsEntity> entity : GameCore::World()->GetEntitys<UnitComponent, AIComponent>()) {
            const UnitComponent& unit = *entity->Get<UnitComponent>();
            // The team is checked as well as the id, so an enemy of the same kind is not measured
            // by mistake.
            if (TeamOf(entity) != TeamComponent::kEnemy && unit.heroId == id) found = unit;
          }
          return !found.heroId.empty();
        },
        30);
    LoseWave();
    Drive("lobby");
    return found;
  }
  float HeroHealthInBattle() { return UnitInBattle("10002").maxHp; }

  void OpenTheHero() { Drive("lobby\ntap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1\ntap HeroUI.m_teamHero0\nwait 1"); }
};

TEST_F(GrowthInBattleTest, WhatTheHeroScreensUpgradedIsStrongerInTheNextBattle) {
  Drive("reach 10006\nlobby");
  UserItemData_Utility::GrantRewardKeys({"Hero_10002_30", "Coin_900000", "HeroSplinter_1_5000"});
  const float raw = HeroHealthInBattle();

  OpenTheHero();
  // Nine taps lead from level 1 to the cap of 10, which the next line confirms. The star can then
  // be raised.
  for (int level = 1; level < 10; ++level) Drive("tap HeroDetailUI.m_btnGroup.m_lvUpBtn\nwait 0.3");
  Drive("expect HeroDetailUI.m_lvText Lv.10/10");
  const float levelled = HeroHealthInBattle();
  EXPECT_GT(levelled, raw * 1.5f);

  OpenTheHero();
  Drive("tap HeroDetailUI.m_btnGroup.m_StartUpBtn\nwait 1\ntap HeroLvUpUI.m_HeroUseBtn\nwait 8\ntap 360 640\nwait 1");
  EXPECT_EQ(UserItemData_Utility::GetItem("10002")->rare, 2);
  EXPECT_GT(HeroHealthInBattle(), levelled);
}

TEST_F(GrowthInBattleTest, AGearUpgradedOnItsScreenComesToTheNextBattleAtItsNewLevel) {
  Drive("reach 10020\nlobby");
  UserItemData_Utility::GrantRewardKeys({"FunGear_60001_40"});
  // The level is read from the board before the fight starts; the battle is then lost so that the
  // next one is set up afresh.
  const auto levelInBattle = [this] {
    Drive("lobby\nstart main\nwait 1.5");
    const int level = FormatioUtility::GetPlayerFunGearLevel(Battle::Board(), "60001");
    Drive("fight 1");
    LoseWave();
    return level;
  };
  Drive("tap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1\ntap HeroUI.m_funGearBtn\nwait 1\ntap FunGearUI.m_FunGearList[0]");
  Drive("wait 1\ntap FunGearDetailUI.m_HeroUseBtn\nwait 1");
  // Fatal, because the comparison with level 2 says nothing unless the gear was brought along at
  // level 1.
  ASSERT_EQ(levelInBattle(), 1);

  Drive("lobby\ntap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1\ntap HeroUI.m_funGearBtn\nwait 1");
  Drive("tap FunGearUI.m_FunGear1.m_BattleGearBtn\nwait 1\ntap FunGearDetailUI.m_lvUpBtn\nwait 1");
  EXPECT_EQ(levelInBattle(), 2);
  const FunGearData& row = *FunGearDataHandler::Instance().Get("60001");
  EXPECT_GT(row.F1Up, 0) << "Its boost grows with its level";
}

TEST_F(GrowthInBattleTest, AKingLevelledOnItsScreenIsStrongerInTheNextBattle) {
  Drive("reach 10020\nlobby");
  UserItemData_Utility::GrantRewardKeys({"King_11002_2", "Kingfragment_11002_200", "KingSplinter_2_900"});
  const float raw = UnitInBattle("11002").atk;
  Drive("lobby\ntap BottomUI.m_BottomCom.m_tKingBtn\nwait 1\ntap KingUI.m_kingList[0]\nwait 1");
  // Four upgrades, from level 1 to 5. The tap at 360 640 after each one clears what the upgrade
  // brings up, so the button can be reached again.
  for (int level = 1; level < 5; ++level)
    Drive("tap KingDetailsUI.m_btnGroup.m_lvUpBtn\nwait 1\ntap 360 640\nwait 0.5");
  EXPECT_EQ(UserItemData_Utility::GetItem("11002")->level, 5);
  EXPECT_GT(UnitInBattle("11002").atk, raw);
}

}  // namespace
