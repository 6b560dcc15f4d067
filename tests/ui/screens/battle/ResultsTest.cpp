/*
 * Plays the screens that end a battle and compares the amounts they show with what the player ends
 * up holding. Settle puts rewards on the result screen and grants them, then the scripts given to
 * Drive tap through the doubling, the box or a defeat's prompt. The endless test fills a level's
 * wave rewards by hand instead.
 */
#include "ecs/components/LevelComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "tests/support/BattleTest.h"
#include "tests/support/GameTest.h"
#include "ui/screens/battle/results/CycleTaskPrompt.h"
#include "ui/screens/battle/results/GameOverUI.h"
#include "views/UI_GameOverUI.h"

namespace {

using namespace UserItemData_Utility;

class ResultsTest : public GameTest, public BattleRig {
 protected:
  ResultsTest() { Set("IsGuidance", "false"); }

  /// As a battle settles: it shows the rewards, then grants the very same records.
  static void Settle(bool isWin, std::string_view stage, int degree, const std::vector<std::string>& keys,
                     const std::vector<std::string>& difficultyKeys = {}) {
    const ItemList rewards = GetItemsByKeyList(keys, false);
    const ItemList extra = GetItemsByKeyList(difficultyKeys, false);
    const Ptr<GameOverUI> screen = ShowUI<GameOverUI>();
    screen->SetIsWin(isWin, rewards, stage, degree);
    screen->AddDifficultyRewards(extra);
    screen->SetWave(7, 10);
    AddUserItemData(rewards);
    AddUserItemData(extra);
  }
};

TEST_F(ResultsTest, TheDoubleGrantsTheOriginalAmountsOnce) {
  GrantRewardKeys({"NoAdCoupon_2"});
  // Read after the coupons are granted, so the difference at the end is what the doubling alone
  // spent.
  const int coupons = GetItemCount("NoAdCoupon");
  Settle(true, "20004", 1, {"Pickaxe_10", "Hero_10017_1", "Exp_20", "Coin_120"}, {"CastleStone_3"});
  Drive("wait 1\naudit\ntap GameOverUI.m_DoubleBtn\nwait 1\nexpect-hidden GameOverUI.m_DoubleBtn");
  // The button is hidden by now, so the click goes straight to its listener. A second doubling
  // would bring the pickaxes to 30 and spend another coupon.
  GetUI<GameOverUI>()->view->m_DoubleBtn->FireClick();

  // Pickaxes are 10 from Settle plus 10 from the double, castle stones 3 + 3; the hero stays at
  // one copy.
  Drive("expect-item Pickaxe 20\nexpect-item CastleStone 6\nexpect-item 10017 1");
  Drive("expect GameOverUI.m_RewardList[0].m_ItemBtn.m_countText 20");
  EXPECT_EQ(GetItemCount("NoAdCoupon"), coupons - 1);
  EXPECT_EQ(UICommon_Utility::lobbyShowGetItems.size(), 6u);  // The hero shows twice.
}

TEST_F(ResultsTest, TheBoxRevealsWhatWasGrantedOnceTheBarHasMoved) {
  Settle(true, "30002", 2, {"Coin_10"}, {"CastleStone_37"});
  // The box is tapped 0.4 seconds after the OK button, which is too early: no reward may appear in
  // the 1.2 seconds that follow.
  Drive("wait 1\ntap GameOverUI.m_winOkBtn\nwait 0.4\ntap GameOverBoxUI.m_boxBtn\nwait 1.2\naudit");
  EXPECT_FALSE(IsShown("ShowRewardUI"));

  Drive("tap GameOverBoxUI.m_openBoxBtn\nuntil ShowRewardUI\nwait 1");
  Drive("expect ShowRewardUI.m_List[0].m_ItemBtn.m_countText 37\nexpect-item CastleStone 37");
  Drive("tap 360 1200\ntap GameOverBoxUI.m_boxBtn\nwait 1\naudit");
  EXPECT_FALSE(IsShown("ShowRewardUI"));
}

TEST_F(ResultsTest, ADefeatWithAllItsAdviceAndAnEventsPromptLeadsToThatEvent) {
  Settle(false, "10012", 0, {"Coin_10", "Exp_5", "WallStone_1", "Gem_1", "Energy_1", "Pickaxe_1"});
  UI_GameOverUI& view = *GetUI<GameOverUI>()->view;
  view.m_c1_HaveCycle->SetIndex(1);
  // The callback does nothing, so it cannot be what sets the screen name checked at the end.
  CycleTaskPrompt{CycleTaskPrompt::Type::SprintCompletable}.Show(view.m_txt_CycleType, view.m_btn_CycleGo, [] {});
  EXPECT_EQ(view.m_strongerWarList->ItemCount(), 4);

  Drive("wait 1\naudit\ntap GameOverUI.m_btn_CycleGo");
  EXPECT_EQ(UICommon_Utility::isFailedBackLobbyOpenUI, "CycleActivitySprintUI");
}

TEST_F(ResultsTest, EndlessChestsGrantOnlyTheirPassPointsAndNoAmountGrows) {
  StartBattle({});
  const Ptr<LevelComponent> level = Spawn<LevelComponent>()->Get<LevelComponent>();
  level->waveWinRw = GetItemsByKeyList({"Pickaxe_4", "Pickaxe_6"}, false);
  AddUserItemData({level->waveWinRw.front()});  // That record is the inventory's own now.
  // Counts of 3 and 0 must end as 4 EndlessPassAp in all, so the grant is not the plain sum of the
  // counts.
  for (const int points : {3, 0}) {
    level->waveWinRw.push_back(std::make_shared<UserItemData>(UserItemData{.type = "ChallengeChest1",
                                                                           .count = points,
                                                                           .data = "CastleStone_1,CastleStone_2",
                                                                           .tableID = "ChallengeChest1",
                                                                           .uuid = "ChallengeChest1"}));
  }
  GameKnowledgeData::forceFunGearLevel = 9;

  Drive("show GameInftOverUI\nwait 1\naudit");
  // Both pop-ups show 3 first, the 1 + 2 castle stones of the data, even for the chest whose count
  // is 0.
  for (int chest = 0; chest < 2; ++chest) {
    Drive("tap GameInftOverUI.m_GetRw\nwait 1\nexpect ShowRewardUI.m_List[0].m_ItemBtn.m_countText 3\ntap 360 1200");
  }
  // The screen joins the two pickaxe records as 4 + 6 = 10 and the stones of both chests as 3 + 3
  // = 6, while the inventory keeps 4 pickaxes and no stones.
  Drive("expect GameInftOverUI.m_RewardList[0].m_ItemBtn.m_countText 10");
  Drive("expect GameInftOverUI.m_RewardList[1].m_ItemBtn.m_countText 6");
  Drive("expect-item Pickaxe 4\nexpect-item CastleStone 0\nexpect-item EndlessPassAp 4");
  EXPECT_EQ(GameKnowledgeData::forceFunGearLevel, -1);
}

}  // namespace
