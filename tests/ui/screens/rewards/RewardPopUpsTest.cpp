/*
 * Opens the reward pop-ups through UICommon_Utility and taps them by script, checking after short
 * waits which of them are still shown. The two flying effects are built directly on a layer of
 * their own instead, and the tests call their Update until IsAni turns false. Script taps at bare
 * coordinates aim beside the contents of a pop-up, where a touch should close it.
 */
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "tests/support/GameTest.h"
#include "toolkit/List.h"
#include "toolkit/Root.h"
#include "ui/screens/rewards/GetCoinEffectUIComponent.h"
#include "ui/screens/rewards/GetItemEffectUIComponent.h"
#include "ui/screens/rewards/ShowRewardUI.h"
#include "views/UI_ShowRewardUI.h"

namespace {

class RewardPopUpsTest : public GameTest {
 protected:
  static ItemList Items(const std::vector<std::string>& keys) {
    return UserItemData_Utility::GetItemsByKeyList(keys, false);
  }

  // Hangs a new layer under the root for one effect, so that the layer's child count is that
  // effect's alone.
  static Ptr<ui::Component> MakeLayer() {
    const Ptr<ui::Component> layer = ui::Widget::Make<ui::Component>();
    ui::Root::Instance().AddChild(layer);
    return layer;
  }
};

TEST_F(RewardPopUpsTest, ACellDescribesItselfAndATapThatClosesTheBubbleGoesNoFurther) {
  UICommon_Utility::ShowReward(
      Items({"Coin_1200", "Gem_50", "Energy_5", "WallStone_8", "HeroSplinter_2_10", "Hero_10002_1"}));
  // The first tap opens the bubble of cell 0. The second, on cell 3, only closes it, so it takes a
  // third tap to open the bubble of cell 3.
  Drive("wait 1\naudit\ntap ShowRewardUI.m_List[0]\nwait 0.1\ntap ShowRewardUI.m_List[3]\nwait 0.3");
  EXPECT_TRUE(IsShown("ShowRewardUI"));
  EXPECT_FALSE(IsShown("ShowRewardInfoUI"));
  Drive("tap ShowRewardUI.m_List[3]\nwait 0.3");
  EXPECT_TRUE(IsShown("ShowRewardInfoUI"));

  // Beside the bubble lies the pop-up's own outside button, which the same tap must not reach.
  Drive("tap 360 1200\nwait 0.3");
  EXPECT_TRUE(IsShown("ShowRewardUI"));
  EXPECT_FALSE(IsShown("ShowRewardInfoUI"));
  Drive("tap 360 1200");
  EXPECT_FALSE(IsShown("ShowRewardUI"));
}

TEST_F(RewardPopUpsTest, AShortLastRowOfRewardsIsCentredUnderTheRowsAbove) {
  UICommon_Utility::ShowReward(Items({"Coin_1200", "Gem_50", "Energy_5", "WallStone_8", "HeroSplinter_2_10"}));
  Drive("wait 1\naudit");
  const Ptr<ui::List> cells = GetUI<ShowRewardUI>()->view->m_List;
  const auto middleOf = [](Ptr<ui::Widget> cell) { return cell->LocalToGlobal(cell->Size() / 2.f).x; };
  // Four cells fill a row, so the middle of cells 0 and 3 is the middle of the row, and cell 4
  // stands alone below.
  const float rowMiddle = (middleOf(cells->CellOf(0)) + middleOf(cells->CellOf(3))) / 2;
  EXPECT_GT(cells->CellOf(4)->Y(), cells->CellOf(0)->Y());
  EXPECT_NEAR(middleOf(cells->CellOf(4)), rowMiddle, 1);
}

TEST_F(RewardPopUpsTest, AnEmptyListIgnoresEarlyTapsUnlessItIsNotShownAtAll) {
  UICommon_Utility::ShowReward({}, /*showList=*/false);
  EXPECT_FALSE(IsShown("ShowRewardUI"));

  UICommon_Utility::ShowReward({});
  // A tap 0.3 seconds after opening is ignored; the same tap 0.3 seconds later closes the pop-up.
  Drive("wait 0.3\ntap 360 1200");
  EXPECT_TRUE(IsShown("ShowRewardUI"));
  Drive("wait 0.3\ntap 360 1200");
  EXPECT_FALSE(IsShown("ShowRewardUI"));
}

TEST_F(RewardPopUpsTest, WithoutItsListThePopUpDrawsNothingUnderTheNewCards) {
  const ItemList cards = Items({"Hero_10003_1"});
  UICommon_Utility::ShowReward(cards, /*showList=*/false, cards);
  Drive("wait 1\nexpect ShowGetNewHeroUI");
  EXPECT_TRUE(IsShown("ShowRewardUI"));
  // The pop-up stays open beneath the card screen, so its title and its prompt have to be hidden
  // separately.
  Drive("expect-hidden ShowRewardUI.m_tittle\nexpect-hidden ShowRewardUI.m_continueText");
}

TEST_F(RewardPopUpsTest, AChestsBubbleStaysForTouchesInsideIt) {
  UICommon_Utility::ShowRewardListBar({660, 600}, Items({"Coin_100", "Gem_5", "Energy_5"}));
  Drive("wait 0.1\naudit\ntap ShowRewardListBarUI.m_boxList.m_list[1]");
  EXPECT_TRUE(IsShown("ShowRewardListBarUI"));
  EXPECT_TRUE(IsShown("ShowRewardInfoUI"));

  Drive("tap 100 1000");
  EXPECT_FALSE(IsShown("ShowRewardListBarUI"));
  EXPECT_FALSE(IsShown("ShowRewardInfoUI"));
}

TEST_F(RewardPopUpsTest, ARestartedSwarmNeverCountsPastTheRealAmount) {
  constexpr int kOwned = 5000;
  const Ptr<ui::Component> layer = MakeLayer();
  GetCoinEffectUIComponent swarm;
  swarm.Init(layer);
  swarm.ShowEffect("ui://InGameUI/coin", {360, 640}, {600, 40}, 20, 100);
  // Stops the first swarm in mid-flight, so that the next call has to replace one that is still
  // running.
  for (int frame = 0; frame < 15; ++frame, Step()) swarm.Update();

  int ended = 0;
  swarm.ShowEffect("ui://InGameUI/coin", {360, 640}, {600, 40}, 10, 1000, 1, 0, 0, [&] { ++ended; });
  // Only the new 1000 is held back: 5000 - 1000 = 4000. Counting the abandoned 100 as well would
  // give 3900.
  EXPECT_EQ(swarm.GetTotalCount(kOwned), kOwned - 1000);
  WaitUntil([&] {
    swarm.Update();
    EXPECT_LE(swarm.GetTotalCount(kOwned), kOwned);
    return !swarm.IsAni();
  });
  EXPECT_EQ(swarm.GetTotalCount(kOwned), kOwned);
  EXPECT_EQ(ended, 1);

  const int made = layer->ChildCount();
  swarm.ShowEffect("ui://InGameUI/gem", {360, 640}, {600, 40}, 4, 4);
  swarm.Update();
  // The smaller swarm adds no child to the layer, although its picture is another one.
  EXPECT_EQ(layer->ChildCount(), made);
  swarm.Dispose();
  EXPECT_EQ(layer->ChildCount(), 0);
}

TEST_F(RewardPopUpsTest, CardsReportOnlyTheFirstLanding) {
  GetItemEffectUIComponent cards;
  cards.Init(MakeLayer());
  int landings = 0;
  for (const ItemPtr& item : Items({"WallStone_1", "Hero_10002_1"})) {
    // Both cards carry the callback, yet it may run only once for the two.
    cards.ShowEffect(item, {360, 640}, {100, 1200}, 1, 0, 0, nullptr, [&](auto) { ++landings; });
  }
  WaitUntil([&] { return cards.Update(), !cards.IsAni(); });
  EXPECT_EQ(landings, 1);
}

}  // namespace
