/*
 * Buys, claims and exchanges things through the shop's screens, then reads the inventory and the
 * save to see what was granted or spent. Purchases enter either through Purchases::Buy, which asks
 * the store and answers later, or through the queue of bought IDs, which skips the store. Many
 * tests first patch table rows, so that the expected amounts follow from numbers in the test
 * itself. Clock jumps and waits stand between an action and its check wherever a screen needs time
 * to react.
 */
#include "config/ConfigModule.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/shop/StoreData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/CycleActivityType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "host/Host.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "playerdata/events/UserCycleActivityData_Utility.h"
#include "playerdata/events/UserTimeActivityData_Utility.h"
#include "playerdata/events/holiday/HolidayPopUps.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/offers/UserGiftBagData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stores/UserPiggyBank_Utility.h"
#include "playerdata/stores/UserSpStoreData_Utility.h"
#include "services/analytics/SimTrackUtility.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/shop/ShopUI.h"
#include "ui/screens/shop/granting/Purchases.h"
#include "ui/screens/shop/packs/RecyclePopUI.h"
#include "ui/screens/shop/packs/SpecialPacksUI.h"
#include "ui/screens/shop/piggy/PiggyBankUI.h"
#include "ui/screens/shop/stores/GetEnergyGoToShopUI.h"
#include "ui/screens/shop/stores/StoreItems.h"
#include "ui/screens/shop/stores/WholesalePopUI.h"
#include "ui/screens/shop/vip/VipUI.h"
#include "views/UI_FirstChargePackBtn.h"
#include "views/UI_PiggyBankTaskItem.h"
#include "views/UI_PiggyBankUI.h"
#include "views/UI_ShopUI.h"
#include "views/UI_SpecialPacks.h"
#include "views/UI_SpecialPacksItem.h"
#include "views/UI_VipUI.h"
#include "views/UI_giftBagtType.h"

namespace {

using UserItemData_Utility::GetItemCount;
using UserItemData_Utility::GrantRewardKeys;

class ShopTest : public GameTest {
 protected:
  ShopTest() {
    Set("IsGuidance", "false");
    Set("noAd", "true");
  }

  // Puts a pack straight on the list of bought items, past the store, and runs one step so that it
  // is granted by the time this returns.
  void Queue(const std::string& shopID) {
    UICommon_Utility::buyItemIDList.push_back(shopID);
    Step();
  }

  // Reaches through the shop's view, so the shop must have been shown before this is called.
  static UI_SpecialPacksCom& PackPage() { return *GetUI<ShopUI>()->view->m_SpecialPacksCom; }
};

TEST_F(ShopTest, APurchaseIsGrantedOnceWithTheShopClosed) {
  // The reward is divided by the discount: the first purchase gives 1000 / 0.5 = 2000 gems, and a
  // later one 1000 / 0.3, cut to 3333.
  PatchRows<ShopDataHandler>(R"([{"ID": "3001_1", "Reward": ["Gem_1000"], "Discount_1st": 0.5, "Discount": 0.3}])");
  EXPECT_TRUE(Purchases::Buy("3001_1"));
  // Refused because the first purchase is still with the store; the tracked count of 2 at the end
  // shows that it left no trace.
  EXPECT_FALSE(Purchases::Buy("3001_1"));
  Wait(0.5);  // The store takes its time.
  EXPECT_EQ(GetItemCount("Gem"), 2000);
  Queue("3001_1");
  EXPECT_EQ(GetItemCount("Gem"), 2000 + 3333);
  EXPECT_EQ(SimTrackUtility::GetPosCount("BuyItem")["3001_1"], 2);
}

TEST_F(ShopTest, APricedPackIsGrantedOnlyOnceTheStoreHasTakenItsPrice) {
  PatchRows<ShopDataHandler>(R"([{"ID": "3001_1", "Reward": ["Gem_1000"], "Price": 0.99}])");
  std::vector<std::string> asked;
  Host::Instance()->plugin.onRequest.Add(Owner::Forever(), [&](const json::Value& request) {
    if (request["Func"] == "Purchase") asked.push_back(request["ProductId"].AsString());
  });
  // Makes one attempt from start to answer. That each attempt can start at all shows that the
  // failed one before it no longer blocks the pack.
  const auto buyAndWait = [this] {
    const bool started = Purchases::Buy("3001_1");
    EXPECT_FALSE(Purchases::Buy("3001_1"));  // While the store is asked.
    Wait(1);
    return started;
  };

  Host::Instance()->mishaps.Arrange("Purchase", {.cancels = true});
  EXPECT_TRUE(buyAndWait());
  EXPECT_EQ(GetItemCount("Gem"), 0);

  Host::Instance()->plugin.storeAnswer = "";  // Asks in a dialog, which a headless run cannot show.
  EXPECT_TRUE(buyAndWait());
  EXPECT_EQ(GetItemCount("Gem"), 0);

  Host::Instance()->plugin.storeAnswer = "buy";
  EXPECT_TRUE(buyAndWait());
  // Only a lower bound, since the patched row sets no discounts and these would scale the grant.
  EXPECT_GE(GetItemCount("Gem"), 1000);
  // All three attempts reached the store, and the calls refused in between did not.
  EXPECT_EQ(asked, std::vector<std::string>(3, "3001_1"));
}

TEST_F(ShopTest, ASecondCardAddsItsDays) {
  Queue("5001_1");
  const int64_t end = UserVipData_Utility::GetVipTime();
  Queue("5001_1");
  // The second card counts from the end of the first, which gives 2,592,000 seconds. Counted from
  // the present, it would add next to nothing.
  EXPECT_EQ(UserVipData_Utility::GetVipTime() - end, 30 * 24 * 3600);
}

TEST_F(ShopTest, TheBannerTurnsAndOutlivesItsLastPack) {
  ShowUI<ShopUI>();
  Drive("drag 600 330 200 330\nwait 1");
  EXPECT_EQ(PackPage().m_bannerBtnList->SelectedIndex(), 1);
  // The long drag turns back to the first page; the one of 60 pixels that follows is too short to
  // turn it again.
  Drive("drag 200 330 600 330\nwait 1\ndrag 300 330 240 330\nwait 1");
  EXPECT_EQ(PackPage().m_bannerBtnList->SelectedIndex(), 0);
  // Left alone, the banner moves on by itself within these three seconds.
  Wait(3);
  EXPECT_EQ(PackPage().m_bannerBtnList->SelectedIndex(), 1);

  // Each purchase takes its pack off the banner, so the list is fetched anew in every round and
  // the loop ends once it is empty.
  while (!ShopDataHandler::Instance().GetShopBannerList().empty()) {
    Queue(ShopDataHandler::Instance().GetShopBannerList().front()->ID);
  }
  // Longer than the banner needs to turn by itself, so a turn falls due while there is nothing
  // left to turn to.
  Wait(4);
  EXPECT_EQ(PackPage().m_bannerList->ItemCount(), 0);
}

TEST_F(ShopTest, AFingerHoldsTheSlidingBannerAndBuysThePackItWentDownOn) {
  std::vector<std::string> asked;
  Host::Instance()->plugin.onRequest.Add(Owner::Forever(), [&](const json::Value& request) {
    if (request["Func"] == "Purchase") asked.push_back(request["ProductId"].AsString());
  });
  ShowUI<ShopUI>();
  const Ptr<ui::List> banner = PackPage().m_bannerList;
  // Past half way, where settling on the nearest page would put the next pack under the finger.
  for (int frame = 0; frame < 600 && banner->Scroll()->Position() < 0.6f * banner->Width(); ++frame) Step();
  const Ptr<UI_FirstChargePackBtn> first = Cast<UI_FirstChargePackBtn>(banner->CellOf(0));
  const std::string firstPack = Lz().GetText_Shop_Info(ShopDataHandler::kFirstRechargeId);
  ASSERT_EQ(first->m_n6->Text(), firstPack);
  const float caughtAt = banner->Scroll()->Position();
  const Vec2 price = first->m_GetSpecialPacksBtn->GlobalBounds().Center();
  // The banner has slid more than half a page, so the button must still lie on the screen for the
  // press to reach it.
  ASSERT_GT(price.x, 0);

  // The finger rests for four seconds, longer than the banner would wait before turning by itself,
  // and the position must not change at all.
  Drive(fmt::format("press {} {}\nwait 4", price.x, price.y));
  EXPECT_EQ(banner->Scroll()->Position(), caughtAt);
  EXPECT_EQ(first->m_n6->Text(), firstPack);
  Drive(fmt::format("release {} {}\nwait 1", price.x, price.y));
  // One request, for the pack under the finger when it went down; a second purchase or a
  // neighbouring pack would show up here.
  EXPECT_EQ(asked, std::vector<std::string>{ShopDataHandler::kFirstRechargeId});
}

TEST_F(ShopTest, AJumpFindsAPackWhoseGroupHasMovedUp) {
  // Buying all the daily packs changes the order of the groups, so the jump cannot rely on where a
  // group stood before.
  for (const char* daily : {"2101_1", "2101_2", "2101_3"}) UserGiftBagData_Utility::TryPurchaseGiftBag(daily);
  // The jump is asked for before the shop is shown, so the shop has to keep it until it opens.
  GetUI<ShopUI>()->JumpToShop("2301_3");
  ShowUI<ShopUI>();
  Wait(1);
  // A fixed point on the screen, which hits the wanted pack only if the jump has scrolled to the
  // right place.
  Drive("tap 180 760\nwait 0.5");
  EXPECT_EQ(UserGiftBagData_Utility::GetPurchasedCount("2301_3"), 1);
}

TEST_F(ShopTest, PacksBelowTheViewAreMadeWhenScrolledToOrAskedFor) {
  ShowUI<ShopUI>();
  Wait(0.1);
  const Ptr<ui::List> groups = PackPage().m_SpecialPacksItem->m_List;
  const auto packsOf = [&](int group) { return Cast<UI_giftBagtType>(groups->CellOf(group))->m_List; };
  const auto nameOn = [](Ptr<ui::Widget> cell) {
    return Cast<UI_SpecialPacksItem>(cell)->m_SpecialPacksBtn->m_tittleNameText->Text();
  };
  const int last = groups->ItemCount() - 1;
  // The group has its cell already, but the packs inside it are not made while it lies below the
  // view.
  ASSERT_EQ(packsOf(last)->ItemCount(), 0);

  // Without animation the view skips the groups in between, which is why group 1 is still empty
  // further down.
  PackPage().Scroll()->SetPosition(PackPage().Scroll()->ContentSize().y, /*animated=*/false);
  Wait(0.1);
  const Ptr<ui::List> lasting = packsOf(last);
  ASSERT_GT(lasting->ItemCount(), 0);
  EXPECT_NE(nameOn(lasting->CellOf(lasting->ItemCount() - 1)), "");
  EXPECT_EQ(lasting->CellOf(0)->Height(), packsOf(0)->CellOf(0)->Height());

  ASSERT_EQ(packsOf(1)->ItemCount(), 0);
  // Asking for the cell has to make it, without any scrolling.
  const Ptr<ui::Widget> weekly = GetUI<ShopUI>()->PackCell("2201_1");
  ASSERT_TRUE(weekly);
  EXPECT_EQ(nameOn(weekly), Lz().GetText_Shop_Info("2201_1"));
}

TEST_F(ShopTest, APackListsAllOfSeveralHeroes) {
  PatchRows<ShopDataHandler>(R"([{"ID": "2101_1", "Reward": ["Hero_10001_1", "Hero_10002_1", "Gem_1"]}])");
  ShowUI<ShopUI>();
  // The third entry exists only if both heroes and the gem are listed.
  Drive("expect ShopUI.m_SpecialPacksCom.m_SpecialPacksItem.m_List[0].m_List[0].m_SpecialPacksBtn.m_itemList[2]");
}

TEST_F(ShopTest, GemsMakeUpForCoinsButBuyNothingWithoutALimit) {
  // The first row sets the exchange: 10 gems for 1000 coins, or 100 coins a gem. The price of 200
  // coins is 150 short of the 50 owned, which takes 1.5 gems, rounded up to 2, so 3 of the 5 gems
  // remain.
  PatchRows<StoreDataHandler>(R"([{"ID": "4001_1", "Reward": "Coin_1000", "Expend": "Gem_10"},
      {"ID": "7001_3", "Expend": "Coin_200", "BuyLimit": 1}, {"ID": "7001_5", "Expend": "Gem_1", "BuyLimit": 0}])");
  GrantRewardKeys({"Coin_50", "Gem_5"});
  // A limit of 0 means that none may be bought, not that there is no limit. If this went through,
  // there would be 8 stones at the end.
  StoreItems::Take({&kSpecialStore, "7001_5", "WallStone_1", "", ""}, [] {});
  StoreItems::Take({&kSpecialStore, "7001_3", "WallStone_7", "", ""}, [] {});
  Drive("wait 0.5\ntap DialogUI.m_window.m_YesBtn");
  EXPECT_EQ(GetItemCount("WallStone"), 7);
  EXPECT_EQ(GetItemCount("Coin"), 0);
  EXPECT_EQ(GetItemCount("Gem"), 3);
}

TEST_F(ShopTest, HandlersDoNotTrustWhatIsHidden) {
  // FireClick runs the handler whether or not a player could touch the button, so the handler
  // itself has to check that a reward is due.
  ShowUI<VipUI>()->view->m_com->m_vipCom->m_getRewardBtn->FireClick();
  EXPECT_EQ(GetItemCount("Gem"), 0);

  Drive("reach 10012");
  UserPiggyBank_Utility::SetAddDiamond(500);
  const Ptr<UI_PiggyBankUI> bank = ShowUI<PiggyBankUI>()->view;
  Cast<UI_PiggyBankTaskItem>(bank->m_obj_List->CellOf(3))->m_btn_Get->FireClick();
  EXPECT_EQ(UserPiggyBank_Utility::GetFeedNumber(), 0);

  GrantRewardKeys({"NoAdCoupon_2"});
  bank->m_pigSureWin->m_YesBtn->FireClick();
  // Two coupons would pay for both clicks, but one is left at the end, so the second click must do
  // nothing.
  bank->m_pigSureWin->m_YesBtn->FireClick();
  EXPECT_EQ(GetItemCount("Gem"), 100);
  EXPECT_EQ(GetItemCount("NoAdCoupon"), 1);
}

TEST(PiggyBarTest, EachThresholdClosesAnEqualPart) {
  // With four thresholds each step is worth a quarter, however wide it is. 600 lies half way
  // between 200 and 1000, which gives 0.5 + 0.125 = 0.625; 9000 is past the last threshold and
  // stays at 1.
  const std::pair<int, float> cases[] = {{0, 0}, {50, 0.125f}, {100, 0.25f}, {600, 0.625f}, {2000, 1}, {9000, 1}};
  for (const auto& [count, fill] : cases) {
    EXPECT_FLOAT_EQ(PiggyBankUI::CalculateFillAmount(count, {100, 200, 1000, 2000}), fill) << count;
  }
}

TEST_F(ShopTest, ThePackPopUpFollowsItsCarouselAndClosesWithTheLastOffer) {
  using namespace UserGiftBagData_Utility;
  GrantRewardKeys({"Hero_10001_1"});
  AddUnpurchasedTimeLimitedGiftBag("1101_1", "", 0, "false");
  AddUnpurchasedTimeLimitedGiftBag("1102_1", "", 0, "false");
  AddUnpurchasedTimeLimitedGiftBag("2002_1", "10001", 0, "true");
  ShowUI<SpecialPacksUI>()->SetGiftBgaType(SpecialPacksUI::kNamedPack, "1102_1", false, "", true);
  Drive("wait 1\naudit\nexpect SpecialPacksUI.m_GetSpecialPacksBtn.m_n336 $4.99");
  Drive("tap SpecialPacksUI.m_obj_ListPanel.m_obj_BtnList[0]\nwait 1\naudit");
  Drive("expect SpecialPacksUI.m_UI_ReferralPacks.m_obj_PacksSkill");

  // Three hours later the pop-up shows another price without being touched. The wait of just over
  // a second gives it time to notice the new clock.
  AdvanceClock(3 * 3600);
  Drive("wait 1.1\nexpect SpecialPacksUI.m_GetSpecialPacksBtn.m_n336 $1.99");
  AdvanceClock(24 * 3600);
  // A day later no offer is left, and the pop-up has to close by itself.
  Wait(1.1);
  EXPECT_FALSE(IsShown("SpecialPacksUI"));
}

TEST_F(ShopTest, EveryRowOfTheShopTableGivesSomething) {
  for (const Ptr<const ShopData> pack : ShopDataHandler::Instance().GetDatas()) {
    // A pack without a price would not raise the recharged total, which is what the check below
    // compares.
    if (pack->Price == 0) continue;
    const float spent = UserVipData_Utility::GetCumRecharge();
    Queue(pack->ID);
    EXPECT_GT(UserVipData_Utility::GetCumRecharge(), spent) << pack->ID;
  }
  // These flags are read after the loop, when the packs that set them have been queued along with
  // the rest.
  EXPECT_TRUE(UserDoc().fund.vip1 && UserDoc().fund.riskVip2 && UserDoc().fund.endVip1);
}

TEST_F(ShopTest, LeftOversStayInTheSaveUntilTheyAreClaimed) {
  using namespace UserCycleActivityData_Utility;
  AppendExplorationRecycleRewardCache(UserItemData_Utility::GetItemsByKeyList({"Gem_40"}, true));
  ShowUI<RecyclePopUI>()->Init(CycleActivityType::ExplorationOpen);
  // Opening the pop-up again before the claim must neither lose the 40 gems nor double them.
  ShowUI<RecyclePopUI>()->Init(CycleActivityType::ExplorationOpen);
  Drive("wait 0.5\naudit\ntap RecyclePopUI.m_btn_Get");
  EXPECT_EQ(GetItemCount("Gem"), 40);
  // The claim has emptied the cache, so this time the pop-up does not stay open.
  ShowUI<RecyclePopUI>()->Init(CycleActivityType::ExplorationOpen);
  EXPECT_FALSE(IsShown("RecyclePopUI"));
}

TEST_F(ShopTest, HolidayCurrenciesAreRoundedUpOneByOneAndKeptWhenWorthNothing) {
  struct Case {
    const char* rates;  ///< F1, F2 and F3 of the exchange row.
    int held[3];
    int coins;
    int left[3];
  };
  // Each currency is rounded up on its own: 30 * 0.1 = 3, 1.2 becomes 2 and 0.01 becomes 1,
  // together 6, where rounding the sum of 4.21 would give 5. The case with rates of 0 comes last
  // because what it leaves in the inventory would add to a later case.
  const Case cases[] = {
      {R"("F1": 0.1, "F2": 1.2, "F3": 0.01)", {30, 1, 1}, 3 + 2 + 1, {0, 0, 0}},
      {R"("F1": 0.1, "F2": 1.2, "F3": 0.01)", {0, 0, 1}, 1, {0, 0, 0}},
      {R"("F1": 1.2, "F2": 1.2, "F3": 0)", {1, 1, 0}, 2 + 2, {0, 0, 0}},
      {R"("F1": 0, "F2": 0, "F3": 0)", {3, 2, 1}, 0, {3, 2, 1}},
  };
  const char* const currencies[] = {"Holiday1Currency1", "Holiday1Currency2", "Holiday1Currency3"};
  for (const Case& c : cases) {
    PatchRows<GameRuleDataHandler>(fmt::format(R"([{{"Setting": "Holiday1ItemExchange", {}}}])", c.rates));
    // Coins from earlier cases stay in the inventory, so only the difference counts.
    const int coins = GetItemCount("Coin");
    for (int i = 0; i < 3; ++i) {
      if (c.held[i] > 0) GrantRewardKeys({fmt::format("{}_{}", currencies[i], c.held[i])});
    }
    UserTimeActivityData_Utility::SetTimeActivityRecyleState("Holiday1OpenRule");
    ShowUI<RecyclePopUI>()->Init("Holiday1OpenRule");
    // With nothing to exchange the pop-up may not appear. Otherwise the first tap claims the coins
    // and the second closes the rewards.
    if (IsShown("RecyclePopUI")) Drive("wait 0.5\ntap RecyclePopUI.m_btn_Get\nwait 1\ntap 360 1100\nwait 1");
    EXPECT_EQ(GetItemCount("Coin") - coins, c.coins) << c.rates;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GetItemCount(currencies[i]), c.left[i]) << c.rates;
    // The mark set above must be gone even when nothing was exchanged, or the event would be
    // settled again.
    EXPECT_FALSE(UserTimeActivityData_Utility::GetTimeActivityRecyleState("Holiday1OpenRule")) << c.rates;
    EXPECT_FALSE(IsShown("RecyclePopUI"));
  }
}

TEST_F(ShopTest, PatrolsGrantNewGearsWithoutRevealingThem) {
  // An hour of patrol on the first stage brings a random gear of rarity 1; the quick patrol is worth three hours.
  struct Case {
    const char* screen;
    const char* button;
  };
  const Case cases[] = {{"PatrolUI", "m_getBtn"}, {"PatrolRapidUI", "m_energyBtn"}, {"PatrolRapidUI", "m_videoBtn"}};
  // Gives the ordinary patrol two hours to collect from.
  AdvanceClock(2 * 3600);
  for (const Case& c : cases) {
    const int gears = Count(UserItemData_Utility::GetItemsByType(UserItemType::FunGear));
    UIModule::Instance()->ShowUI(c.screen);
    Drive(fmt::format("wait 0.5\ntap {}.{}\nuntil ShowRewardUI\nwait 1\ntap 360 1100\nwait 1", c.screen, c.button));
    EXPECT_FALSE(IsShown("ShowRewardUI")) << c.button;
    // Checked after the rewards have been closed, since a reveal that waits for them would only
    // show then.
    EXPECT_FALSE(IsShown("ShowGetNewHeroUI")) << c.button;
    EXPECT_GT(Count(UserItemData_Utility::GetItemsByType(UserItemType::FunGear)), gears) << c.button;
    UIModule::Instance()->HideUI(c.screen);
  }
}

TEST_F(ShopTest, AHandOverToTheEnergyStoreWaitsThroughAClosedPopUp) {
  struct Case {
    PlatformCode platform;
    bool isSpecialStoreOpen;
    float scroll;
  };
  // The last number is where the store's list should end up, 1 being its far end. Only WeChat
  // without the special store expects the near end.
  const Case cases[] = {
      {PlatformCode::Android, false, 1}, {PlatformCode::WECHAT, false, 0}, {PlatformCode::WECHAT, true, 1}};
  for (const Case& c : cases) {
    Settings().platform = c.platform;
    Settings().IsGuidance = !c.isSpecialStoreOpen;  // A new player meets the special store only once it opens.
    ShowUI<GetEnergyGoToShopUI>();
    Drive("wait 0.4\ntap GetEnergyGoToShopUI.m_gotoBtn\nwait 0.5\ntap GetEnergyGoToShopUI.m_closeBtn");
    // The pop-up is closed by now and the shop was not opened by the test, yet the page to open
    // must already be set.
    EXPECT_EQ(GetUI<ShopUI>()->setIndex, ShopUI::kAssetStore);

    ShowUI<ShopUI>();
    Drive("wait 0.5");
    const Ptr<ui::ScrollPane> stores = GetUI<ShopUI>()->view->m_AssetStoreCom->Scroll();
    // Starts from the opposite end, so that the expected position can only come from the
    // hand-over.
    stores->SetFraction(1 - c.scroll);
    // With the shop already open the pop-up has to go away without a tap and leave the list
    // scrolled.
    ShowUI<GetEnergyGoToShopUI>();
    Drive("wait 1");
    EXPECT_FALSE(IsShown("GetEnergyGoToShopUI"));
    EXPECT_FLOAT_EQ(stores->Fraction(), c.scroll);
    HideUI<ShopUI>();
  }
}

TEST_F(ShopTest, ABulkBuyStopsAtWhatTheStockPaysFor) {
  // At 10 a piece, 125 pays for 12, well under the limit of 30. The huge number typed is therefore
  // cut to 12, and one tap on the reduce button makes it 11: 33 gems for 110, with 15 left.
  PatchRows<StoreDataHandler>(
      R"([{"ID": "8001_1", "Reward": "Gem_3", "Expend": "Holiday1Currency2_10", "BuyLimit": 30}])");
  GrantRewardKeys({"Holiday1Currency2_125"});
  ShowUI<WholesalePopUI>()->Init("Holiday1OpenRule", "8001_1");
  // A letter is no number, so the field must still read 1 afterwards.
  Drive("wait 0.5\ntap WholesalePopUI.m_obj_Panel.m_txt_BuyNumber\ntype x");
  Drive("expect WholesalePopUI.m_obj_Panel.m_txt_BuyNumber 1\ntype 999999999");
  Drive("tap WholesalePopUI.m_obj_Panel.m_btn_Reduce\naudit\ntap WholesalePopUI.m_obj_Panel.m_btn_Buy");
  EXPECT_EQ(GetItemCount("Gem"), 33);
  EXPECT_EQ(GetItemCount("Holiday1Currency2"), 15);
  EXPECT_EQ(UserTimeActivityData_Utility::GetActivityStorePurchaseCount("Holiday1OpenRule", "8001_1"), 11);
}

}  // namespace
