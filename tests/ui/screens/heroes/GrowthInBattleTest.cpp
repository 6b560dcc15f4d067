#include "ecs/components/AIComponent.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "tests/support/RulesTest.h"

namespace {

/// Grows a seated hero on the hero screens, and measures it in the battles before and after.
class GrowthInBattleTest : public RulesTest {
 protected:
  GrowthInBattleTest() { startsFirstGame = true; }

  /// The health of the seated hero on the board, in a battle of the chosen stage that is then lost.
  float HeroHealthInBattle() {
    Drive("lobby\nstart main\nwait 1.5\nfight 1");
    float health = 0;
    WaitUntil(
        [&] {
          for (const Ptr<EcsEntity> entity : GameCore::World()->GetEntitys<UnitComponent, AIComponent>()) {
            if (TeamOf(entity) != TeamComponent::kEnemy) health = entity->Get<UnitComponent>()->maxHp;
          }
          return health > 0;
        },
        30);
    LoseWave();
    Drive("lobby");
    return health;
  }

  void OpenTheHero() { Drive("lobby\ntap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1\ntap HeroUI.m_teamHero0\nwait 1"); }
};

TEST_F(GrowthInBattleTest, WhatTheHeroScreensUpgradedIsStrongerInTheNextBattle) {
  Drive("reach 10006\nlobby");
  UserItemData_Utility::GrantRewardKeys({"Hero_10002_30", "Coin_900000", "HeroSplinter_1_5000"});
  const float raw = HeroHealthInBattle();

  OpenTheHero();
  for (int level = 1; level < 10; ++level) Drive("tap HeroDetailUI.m_btnGroup.m_lvUpBtn\nwait 0.3");
  Drive("expect HeroDetailUI.m_lvText Lv  10/10");
  const float levelled = HeroHealthInBattle();
  EXPECT_GT(levelled, raw * 1.5f);

  OpenTheHero();
  Drive("tap HeroDetailUI.m_btnGroup.m_StartUpBtn\nwait 1\ntap HeroLvUpUI.m_HeroUseBtn\nwait 8\ntap 360 640\nwait 1");
  EXPECT_EQ(UserItemData_Utility::GetItem("10002")->rare, 2);
  EXPECT_GT(HeroHealthInBattle(), levelled);
}

}  // namespace
