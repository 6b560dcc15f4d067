#include "config/tables/castle/CastleHpLvData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/game/EcsGameManager.h"
#include "ecs/game/GameCore.h"
#include "engine/core/Text.h"
#include "engine/input/Screen.h"
#include "kernel/ui/UIModule.h"
#include "lobby/tutorials/lobby/GuideRecipes.h"
#include "lobby/tutorials/lobby/LobbyGuideSystem.h"
#include "lobby/tutorials/overlay/GuideUI.h"
#include "playerdata/events/holiday/HolidaySchedule.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"
#include "playerdata/stages/StageRewards.h"
#include "tests/support/GameTest.h"
#include "toolkit/TextField.h"
#include "ui/screens/events/EventScreens.h"
#include "ui/screens/events/holiday/HolidayLottery.h"
#include "ui/screens/events/holiday/HolidayScreen.h"
#include "ui/screens/heroes/hero/HeroDetailUI.h"
#include "ui/screens/heroes/hero/ShowGetNewHeroUI.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/lobby/home/CoverUI.h"
#include "ui/screens/lobby/home/TopUI.h"
#include "ui/screens/profile/castle/CastleDetailUI.h"
#include "ui/screens/shop/ShopUI.h"
#include "views/UI_BottomTabBtn.h"
#include "views/UI_CastleDetailUI.h"
#include "views/UI_CoverMidFunCom.h"
#include "views/UI_CoverUI.h"
#include "views/UI_GuideUI.h"
#include "views/UI_HeroDGroupBt.h"
#include "views/UI_HeroDetailUI.h"
#include "views/UI_HeroUI.h"
#include "views/UI_ShowGetNewHeroUI.h"
#include "views/UI_TopUI.h"

namespace {

/// The guides of every visit, in the order in which they claim.
constexpr std::string_view kOrder[] = {
    "GetVideoTimeBuff",     "GetLevel1Box",        "GetHero",      "HeroUpgrades",     "StartGame",
    "GetLevel2Box",         "GetFunGear",          "EquitFunGear", "GetLevel3Box",     "GetKing",
    "Guidance_KingUpgrade", "UpgradeWallHp",       "UpgradeWall",  "GetFun",           "RankCommone",
    "GetFreeGift",          "GetSpItemTip",        "PatrolRw",     "UnlockEliteLevel", "RankElite",
    "UnlockNightmareLevel", "KingFragmentCompound"};

class LobbyGuideTest : public GameTest {
 protected:
  LobbyGuideTest() { startsFirstGame = true; }

  static Ptr<LobbyGuideSystem> Guides() {
    return Cast<LobbyGuideSystem>(GameCore::EcsMgr()->nowGame()->GetEcsSystem("LobbyGuideSystem"));
  }

  static void EndGuidesBefore(std::string_view key) {
    for (const std::string_view earlier : kOrder) {
      if (earlier == key) return;
      UserData_Utility::EndGuide(earlier);
    }
  }

  static void SetCount(std::string_view item, int count) {
    UserItemData_Utility::ReduceUserItemCount(item, UserItemData_Utility::GetItemCount(item));
    if (count > 0) UserItemData_Utility::GrantRewardKeys({fmt::format("{}_{}", item, count)});
  }

  /// With every guide before the festival's draw tour done.
  void OpenTheFestivalHubHolding(int lanterns) {
    Drive("reach 10008");
    for (const std::string_view key : kOrder) UserData_Utility::EndGuide(key);
    UserData_Utility::EndGuide("TActivitySign");
    Drive("lobby");
    UserActivity_Utility::TimeActivityOpenState();
    ASSERT_TRUE(UserActivity_Utility::IsTimeActivityOpen("Holiday1OpenRule"));
    SetCount("Holiday1Currency1", lanterns);
    ASSERT_TRUE(HolidayScreens::Open("TimeActivityMainUI", "Holiday1OpenRule"));
  }

  /// The free-pack guide's cut-out is on the free pack, and the pack is on the screen.
  static void ExpectHoleOnTheFreePack() {
    const Ptr<ui::Widget> freePack = GetUI<ShopUI>()->PackCell("2001_1");
    ASSERT_TRUE(freePack);
    ExpectHoleOn(*freePack);
    const Vec2 hole = GetUI<GuideUI>()->view->m_bg->m_maskArea->GlobalBounds().Center();
    EXPECT_GT(hole.y, 0);
    EXPECT_LT(hole.y, Screen::Height());
  }

  /// The cut-out's box on the screen, against the widget's.
  static void ExpectHoleOn(const ui::Widget& target) {
    const Rect hole = GetUI<GuideUI>()->view->m_bg->m_maskArea->GlobalBounds();
    const Rect box = target.GlobalBounds();
    EXPECT_NEAR(hole.Center().x, box.Center().x, 1);
    EXPECT_NEAR(hole.Center().y, box.Center().y, 1);
    EXPECT_NEAR(hole.Size().x, box.Size().x, 1);
  }
};

TEST_F(LobbyGuideTest, AChestClaimedAlreadyIsSkippedAndTheNextGuideClaims) {
  struct Case {
    std::string_view chestGuide;
    int chestsClaimed;
    std::string_view next;
  };
  for (const Case& test : {Case{"GetLevel1Box", 1, "GetHero"}, Case{"GetLevel2Box", 2, "GetFunGear"}}) {
    SCOPED_TRACE(test.chestGuide);
    Drive("reach 10004");
    EndGuidesBefore(test.chestGuide);
    UserStageData_Utility::SetNowCoverBoxIndex(test.chestsClaimed);
    Drive("lobby");

    EXPECT_TRUE(UserData_Utility::IsEndGuide(test.chestGuide));
    EXPECT_FALSE(UserData_Utility::IsEndGuide("GetLevel3Box"));
    EXPECT_EQ(Guides()->nowGuiDance, test.next);
    Relaunch();
  }
}

TEST_F(LobbyGuideTest, AGuideThatCannotBePaidForIsPaidForAtItsClaim) {
  struct Case {
    std::string_view key;
    std::string_view item;
    int held;
    std::string_view paidWith;
    int paid;
  };
  const int heroDraw = ToInt(GameRule("LotteryPrice").F2);
  const int wallLevel = CastleHpLvDataHandler::Instance().GetByLevel(1)->BreakOutNeedCard;
  const Case cases[] = {{"GetHero", UserItemType::Gem, 0, UserItemType::Gem, heroDraw},
                        {"GetHero", UserItemType::Gem, heroDraw + 5, UserItemType::Gem, heroDraw + 5},
                        {"GetFunGear", UserItemType::Gem, 0, UserItemType::GearCoupon, 1},
                        {"UpgradeWallHp", UserItemType::WallStone, 1, UserItemType::WallStone, wallLevel}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.key);
    Drive("reach 10005");
    EndGuidesBefore(test.key);
    SetCount(UserItemType::Gem, 0);
    SetCount(UserItemType::GearCoupon, 0);
    SetCount(test.item, test.held);
    Drive("lobby");

    EXPECT_EQ(Guides()->nowGuiDance, test.key);
    EXPECT_EQ(UserItemData_Utility::GetItemCount(test.paidWith), test.paid);
    Relaunch();
  }
}

TEST_F(LobbyGuideTest, TheGearGuideWaitsForTheGearThatItSeats) {
  for (const bool holdsGear : {false, true}) {
    SCOPED_TRACE(holdsGear);
    Drive("reach 10004");
    EndGuidesBefore("EquitFunGear");
    SetCount("60001", 0);
    if (holdsGear) Drive("grant FunGear_60001_1");
    Drive("lobby");
    EXPECT_EQ(Guides()->nowGuiDance, holdsGear ? "EquitFunGear" : "GetLevel3Box");
    Relaunch();
  }
}

// They never count as the top screen, so the main page beneath them still looks like it.
TEST_F(LobbyGuideTest, AGuideWaitsForThePopUpsOverTheMainPageToClose) {
  for (const std::string_view popUp : {"EndlessUI", "GetEnergyGoToShopUI"}) {
    SCOPED_TRACE(popUp);
    Drive("reach 10003");
    EndGuidesBefore("GetLevel3Box");
    UserStageData_Utility::SetNowCoverBoxIndex(2);
    Drive("lobby");
    ASSERT_EQ(Guides()->nowGuiDance, "GetLevel3Box");  // It waits for the third chest.

    UIModule::Instance()->ShowUI(popUp);
    UserStageData_Utility::GetLevelProgress().nowWave = 7;  // The chest is earned.
    Drive("wait 1");
    EXPECT_FALSE(IsShown("GuideUI"));

    UIModule::Instance()->HideUI(popUp);
    Drive("wait 1");
    ASSERT_TRUE(IsShown("GuideUI"));
    ExpectHoleOn(*GetUI<CoverUI>()->view->m_midFunCom->m_chestBox);
    Relaunch();
  }
}

TEST_F(LobbyGuideTest, TheFightGuideParksTheSlotForTheRestOfTheVisitButLetsOtherScreensBe) {
  Drive("reach 10003");
  EndGuidesBefore("StartGame");
  UserStageData_Utility::SetNowCoverBoxIndex(1);  // The second chest is earned, and waits.
  Drive("lobby\nwait 2");

  EXPECT_TRUE(UserData_Utility::IsEndGuide("StartGame"));
  EXPECT_EQ(Guides()->nowStep, 3);
  EXPECT_EQ(Guides()->nowGuiDance, "");
  ExpectHoleOn(*GetUI<CoverUI>()->view->m_fightBattle);

  UIModule::Instance()->ShowUI("SettingUI");
  Step();
  EXPECT_FALSE(IsShown("GuideUI"));
  Drive("lobby");
  EXPECT_EQ(Guides()->nowGuiDance, "GetLevel2Box");
}

TEST_F(LobbyGuideTest, TabMasksAndChestMasksSitOnTheirButtons) {
  Drive("reach 10002");
  Drive("lobby");
  ASSERT_EQ(Guides()->nowGuiDance, "GetLevel1Box");
  ExpectHoleOn(*GetUI<CoverUI>()->view->m_midFunCom->m_chestBox);

  UserData_Utility::EndGuide("GetLevel1Box");
  Drive("lobby");
  ASSERT_EQ(Guides()->nowGuiDance, "GetHero");
  ExpectHoleOn(*GetUI<BottomUI>()->tabBtns.at(LobbyTab::kDivination));
}

/// Both generations' holidays at once.
class BothHolidaysTest : public LobbyGuideTest {
  void SetUpTables() override {
    PatchRows<GameRuleDataHandler>(R"([{"Setting": "Holiday2OpenRule", "F1": 10007, "F5": "2026|12|20"}])");
  }
};

TEST_F(BothHolidaysTest, APopUpHeldBackByAGuideComesBackInItsOwnGenerationsScreen) {
  Drive("reach 10008");
  EndGuidesBefore("GetLevel3Box");
  UserStageData_Utility::SetNowCoverBoxIndex(1);  // A chest is still to claim before its own: it holds the slot unseen.
  Drive("lobby");
  UserActivity_Utility::TimeActivityOpenState();  // As the lobby does at the change of day.
  ASSERT_EQ(Guides()->nowGuiDance, "GetLevel3Box");
  ASSERT_TRUE(UserActivity_Utility::IsTimeActivityUIOpen("Holiday1OpenRule"));
  ASSERT_TRUE(UserActivity_Utility::IsTimeActivityUIOpen("Holiday2OpenRule"));

  ShowEventScreen<TimeActivityScreen>("TimeActivityTwoPopUpUI")->Init("Holiday2OpenRule");
  Step(2);
  EXPECT_FALSE(IsShown("TimeActivityTwoPopUpUI"));

  for (const std::string_view key : kOrder) UserData_Utility::EndGuide(key);
  Guides()->nowStep = 0;
  Guides()->nowGuiDance.clear();
  Step(2);
  EXPECT_TRUE(IsShown("TimeActivityTwoPopUpUI"));
  EXPECT_FALSE(IsShown("TimeActivityPopUpUI"));
}

TEST_F(LobbyGuideTest, TheHolidayLotteryTourPaysForItsDraw) {
  OpenTheFestivalHubHolding(0);
  Step(2);

  EXPECT_EQ(Guides()->nowGuiDance, "TActivityDraw");
  EXPECT_EQ(UserItemData_Utility::GetItemCount("Holiday1Currency1"), HolidayLottery::PriceOf("Holiday1OpenRule", 1));
}

// The tour's draw is paid for like any other, and its tip says so.
TEST_F(LobbyGuideTest, TheHolidayLotteryTourSaysWhatItsDrawCostsAndWins) {
  OpenTheFestivalHubHolding(3);
  Drive("wait 0.5\nfollow 1\nwait 1");

  ASSERT_EQ(Guides()->nowStep, 3);
  const std::string tip = ToLower(GetUI<GuideUI>()->view->m_guideinfo->m_info->Text());
  EXPECT_TRUE(Contains(tip, "one lantern") && Contains(tip, "red envelope")) << tip;
  Drive("follow 1\nwait 6");
  EXPECT_EQ(UserItemData_Utility::GetItemCount("Holiday1Currency1"), 2);
  EXPECT_EQ(UserItemData_Utility::GetItemCount("Holiday1Currency3"), 1);
}

TEST_F(LobbyGuideTest, WithTutorialsOffNoGuideClaims) {
  Drive("reach 10005");
  UserDoc().banGuide = true;
  Drive("lobby\nwait 2");
  EXPECT_EQ(Guides()->nowStep, 0);
  EXPECT_FALSE(IsShown("GuideUI"));
}

}  // namespace

TEST_F(LobbyGuideTest, TheDifficultyGuideLetsGoWhenAnotherScreenTakesItsChooser) {
  Drive("reach 10010");
  EndGuidesBefore("UnlockEliteLevel");
  Drive("lobby\nwait 2");
  ASSERT_EQ(Guides()->nowGuiDance, "UnlockEliteLevel");
  const auto holeIsOnTheButton = [] {
    const Vec2 hole = GetUI<GuideUI>()->view->m_bg->m_maskArea->GlobalBounds().Center();
    const Vec2 button = GetUI<CoverUI>()->view->m_btnDifficulty->GlobalBounds().Center();
    return IsShown("GuideUI") && std::abs(hole.x - button.x) <= 1 && std::abs(hole.y - button.y) <= 1;
  };
  EXPECT_TRUE(holeIsOnTheButton());

  Drive("tap CoverUI.m_btnDifficulty\nwait 2");
  ASSERT_EQ(Guides()->nowStep, 3);  // At the elite card.
  UIModule::Instance()->HideUI("OptForDifficultyUI");
  UIModule::Instance()->ShowUI("TimeLimitedBuffUI");
  Step();
  EXPECT_FALSE(IsShown("GuideUI"));  // Else its hole would sit on nothing, over the boosts.

  UIModule::Instance()->HideUI("TimeLimitedBuffUI");
  Drive("wait 1");
  EXPECT_EQ(Guides()->nowStep, 2);
  EXPECT_TRUE(holeIsOnTheButton());
}

// A day that ends while a gear guide waits on its page sends the player back to the main page: the guide points again
// at the tab that leads there, and not at what now lies where the page's button was.
TEST_F(LobbyGuideTest, TheGearGuidesPointAgainAtTheirTabWhenTheDaySendsThePlayerHome) {
  Drive("reach 10004");
  EndGuidesBefore("EquitFunGear");
  Drive("grant FunGear_60001_1\nlobby\nwait 1");
  ASSERT_EQ(Guides()->nowGuiDance, "EquitFunGear");
  ExpectHoleOn(*GetUI<BottomUI>()->tabBtns.at(LobbyTab::kHero));
  Drive("tap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1");
  ASSERT_EQ(Guides()->nowStep, 3);

  Drive("clock 86400\nwait 1");
  ASSERT_TRUE(IsShown("CoverUI"));
  EXPECT_EQ(Guides()->nowStep, 2);
  ExpectHoleOn(*GetUI<BottomUI>()->tabBtns.at(LobbyTab::kHero));
}

// The hero list can scroll another hero under the card's hole: that hero's page is closed again, for the guide's hero,
// and on its own page the guide points at the level-up button.
TEST_F(LobbyGuideTest, TheLevelGuideClosesAnotherHerosPageAndPointsAgainAtItsHero) {
  Drive("reach 10003");
  EndGuidesBefore("HeroUpgrades");
  Drive("grant Hero_10003_1\ngrant Hero_10001_1\nlobby\nwait 1");
  ASSERT_EQ(Guides()->nowGuiDance, "HeroUpgrades");
  Drive("tap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1");
  ASSERT_EQ(Guides()->nowStep, 4);

  HeroDetailUI::Open("10001");
  Drive("wait 1");
  EXPECT_FALSE(IsShown("HeroDetailUI"));
  EXPECT_EQ(Guides()->nowStep, 4);
  HeroDetailUI::Open("10003");
  Drive("wait 1");
  EXPECT_TRUE(IsShown("HeroDetailUI"));
  EXPECT_EQ(Guides()->nowStep, 5);
  // The drawn hero is not seated yet; its page still has one level-up button, which the hole is on.
  ExpectHoleOn(*GetUI<HeroDetailUI>()->view->m_btnGroup->m_lvUpBtn);
}

// The free-pack guide holds the page of packs; if the shop turns to its stores, it turns back and points again.
TEST_F(LobbyGuideTest, TheFreePackGuideTurnsTheShopBackToItsPacks) {
  Drive("reach 10006");
  EndGuidesBefore("GetFreeGift");
  Drive("lobby\nwait 1");
  ASSERT_EQ(Guides()->nowGuiDance, "GetFreeGift");
  Drive("tap BottomUI.m_BottomCom.m_tShopBtn\nwait 2");
  ASSERT_EQ(Guides()->nowStep, 3);
  const auto holeIsOnScreen = [] {
    const Vec2 hole = GetUI<GuideUI>()->view->m_bg->m_maskArea->GlobalBounds().Center();
    return hole.y > 0 && hole.y < Screen::kDefaultHeight;
  };
  EXPECT_TRUE(holeIsOnScreen());

  GetUI<ShopUI>()->setIndex = ShopUI::kAssetStore;
  Drive("wait 2");
  EXPECT_EQ(GetUI<ShopUI>()->setIndex, ShopUI::kGiftPacks);
  EXPECT_EQ(Guides()->nowStep, 3);
  EXPECT_TRUE(holeIsOnScreen());
}

// The shop lists a period whose packs are all taken after the others: with the day's packs bought, the lasting packs
// and the free one among them are no longer the last block. The guide points at the free pack wherever it is listed.
TEST_F(LobbyGuideTest, TheFreePackGuidePointsAtTheFreePackWhereverItsBlockIsListed) {
  Drive("reach 10006");
  EndGuidesBefore("GetFreeGift");
  for (const std::string_view daily : {"2101_1", "2101_2", "2101_3"}) {
    ASSERT_TRUE(UserGiftBagData_Utility::TryPurchaseGiftBag(daily));
  }
  Drive("lobby\nwait 1");
  ASSERT_EQ(Guides()->nowGuiDance, "GetFreeGift");
  Drive("tap BottomUI.m_BottomCom.m_tShopBtn\nwait 2");
  ASSERT_EQ(Guides()->nowStep, 3);

  ExpectHoleOnTheFreePack();
}

// Between the shop's scroll to the free pack and the pointing, the overlay is down: a tab can take the player away, and
// the page of packs that the shop shows on the way back starts at its top, far above the free pack.
TEST_F(LobbyGuideTest, TheFreePackGuideBringsThePackIntoViewAgainWhenThePlayerComesBack) {
  Drive("reach 10006");
  EndGuidesBefore("GetFreeGift");
  Drive("lobby\nwait 1\ntap BottomUI.m_BottomCom.m_tShopBtn\nwait 0.1");
  ASSERT_EQ(Guides()->nowStep, 5);
  Drive("tap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1\ntap BottomUI.m_BottomCom.m_tShopBtn\nwait 2");
  ASSERT_EQ(Guides()->nowStep, 3);
  ExpectHoleOnTheFreePack();
}

// The fragments' cell lies in the scrolled storage: a drag that starts in the hole must not carry the cell away from
// it, or the hole would lie on another item or on nothing.
TEST_F(LobbyGuideTest, TheFragmentGuideHoldsTheStorageUnderItsHole) {
  Drive("reach 20002");
  EndGuidesBefore("KingFragmentCompound");
  Drive(
      "grant Kingfragment_11003_200\ngrant HeroSplinter_1_5\ngrant HeroSplinter_2_5\ngrant HeroSplinter_3_5\n"
      "grant HeroSplinter_4_5\ngrant KingSplinter_2_5\ngrant KingSplinter_3_5\ngrant KingSplinter_4_5\n"
      "grant RandomHero_2_20\ngrant RandomHero_3_20\ngrant RandomHero_4_20\nlobby\nwait 1");
  ASSERT_EQ(Guides()->nowGuiDance, "KingFragmentCompound");
  Drive("follow 2\nwait 1");
  ASSERT_EQ(Guides()->nowStep, 5);
  const Ptr<HeroUI> heroes = GetUI<HeroUI>();
  const Ptr<ui::Widget> fragments = heroes->view->m_ItemList->CellOf(heroes->GetGuideFragmentIndex());
  ASSERT_TRUE(fragments);
  ExpectHoleOn(*fragments);

  const Vec2 hole = GetUI<GuideUI>()->view->m_bg->m_maskArea->GlobalBounds().Center();
  Drive(fmt::format("drag {} {} {} {}\nwait 1", hole.x, hole.y, hole.x, hole.y - 400));
  ExpectHoleOn(*heroes->view->m_ItemList->CellOf(heroes->GetGuideFragmentIndex()));

  Drive("follow 1\nwait 1");
  EXPECT_TRUE(UserData_Utility::IsEndGuide("KingFragmentCompound"));
  EXPECT_TRUE(heroes->view->m_ItemList->Scroll()->touchEnabled);
}

// The same for every guide that leads the player to a page by a bottom tab and then waits there: after midnight it
// points at its tab again, unless what it led to is done or still in front.
TEST_F(LobbyGuideTest, EveryPageGuidePointsAgainAtItsTabWhenTheDaySendsThePlayerHome) {
  struct Case {
    std::string_view key;
    std::string_view stage;
    std::string_view grant;
    int tab;
    int taps;  ///< Followed before midnight: the tab, and so many on its page.
  };
  const Case cases[] = {{"GetHero", "10001", "", LobbyTab::kDivination, 2},
                        {"HeroUpgrades", "10001", "Hero_30001_1", LobbyTab::kHero, 1},
                        {"GetKing", "10010", "", LobbyTab::kDivination, 2},
                        {"Guidance_KingUpgrade", "10010", "King_11002_1", LobbyTab::kKing, 1},
                        {"UpgradeWallHp", "10010", "WallStone_1", LobbyTab::kHero, 1},
                        {"UpgradeWall", "10010", "CastleStone_1", LobbyTab::kHero, 1},
                        {"GetFreeGift", "10010", "", LobbyTab::kShop, 1},
                        {"KingFragmentCompound", "20002", "Kingfragment_11003_200", LobbyTab::kHero, 2}};
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} after {}", test.key, test.taps));
    Drive(fmt::format("reach {}", test.stage));
    EndGuidesBefore(test.key);
    if (!test.grant.empty()) Drive(fmt::format("grant {}", test.grant));
    Drive("lobby\nwait 1");
    ASSERT_EQ(Guides()->nowGuiDance, test.key);
    Drive(fmt::format("follow {}\nwait 1", test.taps));
    ASSERT_NE(UIModule::Instance()->GetNowTopUIName(), "CoverUI");

    Drive("clock 86400\nwait 1");
    ASSERT_EQ(UIModule::Instance()->GetNowTopUIName(), "CoverUI");
    if (Guides()->nowGuiDance == test.key && IsShown("GuideUI")) {
      ExpectHoleOn(*GetUI<BottomUI>()->tabBtns.at(test.tab));
      Drive("follow 1\nwait 1");
      EXPECT_NE(UIModule::Instance()->GetNowTopUIName(), "CoverUI");
    } else {
      EXPECT_NE(Guides()->nowGuiDance, test.key) << "the guide waits hidden at step " << Guides()->nowStep;
    }
    Relaunch();
  }
}

// A lesson's rim and tip lie on the screen and clear of what the lesson explains: the rim takes each part in whole or
// leaves it out, and the tip hides none of it.
TEST_F(LobbyGuideTest, ALessonsRimAndTipLieClearOfWhatItExplains) {
  struct Case {
    std::string_view key;
    std::string_view grant;
    std::string_view script;  ///< From the lobby to the step.
    std::function<std::vector<Rect>()> parts;
    std::string_view tip = {};  ///< The tip that the step shows, where another step could come first.
  };
  const auto letters = [](const ui::TextField& field) { return field.GlobalPlacement().Bounds(field.TextBounds()); };
  // The hero screen's castle panel and the currency bar above it, which its castle and gear buttons lie close under.
  const auto heroPanel = [] {
    const UI_HeroUI& heroes = *GetUI<HeroUI>()->view;
    const UI_TopUI& bar = *GetUI<TopUI>()->view;
    return std::vector<Rect>{heroes.m_castleIcon->GlobalBounds(), heroes.m_castleLevel->GlobalBounds(),
                             heroes.m_hpText->GlobalBounds(),     bar.m_CoinBtn->GlobalBounds(),
                             bar.m_GemBtn->GlobalBounds(),        bar.m_EnergyBtn->GlobalBounds()};
  };
  // In the order in which the guides claim: each case ends the guides before its own, on the same data folder.
  const Case cases[] = {
      {"EquitFunGear", "FunGear_60001_1", "follow 1\nwait 1", heroPanel, "GuideTip2_002"},
      {"GetKing", "",
       "follow 1\nwait 1\nfollow 1\nwait 1\nfollow 1\nwait 5\ntap 360 1100\nuntil ShowGetNewHeroUI\nwait 2",
       [&letters] {
         const UI_ShowGetNewHeroUI& reveal = *GetUI<ShowGetNewHeroUI>()->view;
         return std::vector<Rect>{letters(*reveal.m_info2Text), letters(*reveal.m_continueText)};
       }},
      {"UpgradeWallHp", "WallStone_1", "follow 1\nwait 1", heroPanel, "GuideTip4_002"},
      {"UpgradeWall", "CastleStone_1", "follow 1\nwait 1", heroPanel, "GuideTip4_004"},
      {"UpgradeWall", "CastleStone_1", "follow 2\nwait 1", [] {
         const UI_CastleDetailUI& castle = *GetUI<CastleDetailUI>()->view;
         return std::vector<Rect>{castle.m_castleIcon->GlobalBounds(), castle.m_hpText->GlobalBounds(),
                                  castle.m_combat->GlobalBounds(),     castle.m_coinGain->GlobalBounds(),
                                  castle.m_powerGain->GlobalBounds(),  castle.m_manpowerGain->GlobalBounds()};
       }}};
  const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.key);
    Drive("reach 10010");
    EndGuidesBefore(test.key);
    if (!test.grant.empty()) Drive(fmt::format("grant {}", test.grant));
    Drive(fmt::format("lobby\nwait 1\n{}", test.script));
    ASSERT_TRUE(IsShown("GuideUI"));
    const UI_GuideUI& overlay = *GetUI<GuideUI>()->view;
    const Ptr<ui::Widget> rim = overlay.m_bg->FindChild("rim");
    ASSERT_TRUE(rim);
    const Rect tip = overlay.m_guideinfo->GlobalBounds();
    ASSERT_TRUE(overlay.m_guideinfo->IsOnScreen());
    if (!test.tip.empty()) {
      ASSERT_EQ(overlay.m_guideinfo->m_info->Text(), Lz().GetText(test.tip));
    }
    for (const Rect& part : test.parts()) {
      EXPECT_TRUE(tip.Intersection(part).IsEmpty()) << "the tip hides a part at y " << part.y;
      if (!rim->IsOnScreen()) continue;
      const Rect cut = rim->GlobalBounds().Intersection(part);
      EXPECT_TRUE(cut.IsEmpty() || cut == part) << "the rim cuts through a part at y " << part.y;
    }
    if (rim->IsOnScreen()) {
      EXPECT_EQ(rim->GlobalBounds().Intersection(screen), rim->GlobalBounds()) << "the rim runs off the screen";
    }
    Relaunch();
  }
}
