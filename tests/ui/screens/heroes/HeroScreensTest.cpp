/*
 * Exercises the hero and king screens: details, formation, upgrades, the presentations that follow
 * them, the counter chart and the bonus lists. Tests set up the inventory by reward keys or by
 * changing owned items directly, open a screen by taps or by its own entry point, and compare the
 * view with the tables and the save. Several call a button's handler or fire its click directly,
 * to show that the rule holds in the logic and not just because a button is hidden.
 */
#include <algorithm>
#include <map>

#include "config/tables/units/HeroData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/HeroType.h"
#include "config/vocabulary/RogueType.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/common/PopUps.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/progression/Formation.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "tests/support/GameTest.h"
#include "toolkit/Loader.h"
#include "ui/screens/heroes/growth/CombatValueWatch.h"
#include "ui/screens/heroes/growth/ShowSkinChangeUI.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/heroes/hero/HeroDegreeUI.h"
#include "ui/screens/heroes/hero/HeroDetailUI.h"
#include "ui/screens/heroes/hero/HeroRestrainedUI.h"
#include "ui/screens/heroes/hub/HeroUI.h"
#include "ui/screens/heroes/king/KingDetailsUI.h"
#include "ui/screens/heroes/king/KingLvUpUI.h"
#include "ui/screens/heroes/king/KingShutEntryUI.h"
#include "views/UI_HeroDegreeUI.h"
#include "views/UI_HeroDetailInfo.h"
#include "views/UI_HeroDetailUI.h"
#include "views/UI_HeroOccSign.h"
#include "views/UI_HeroOccType.h"
#include "views/UI_HeroRestrainedUI.h"
#include "views/UI_HeroUI.h"
#include "views/UI_KingDList.h"
#include "views/UI_KingDetailIsInfo.h"
#include "views/UI_KingDetailsUI.h"
#include "views/UI_KingShutEntryUI.h"
#include "views/UI_ShowSkinChangeUI.h"
#include "views/UI_SkinChangeCom.h"

namespace {

using UserItemData_Utility::GetItem;
using UserItemData_Utility::GetItemCount;
using UserItemData_Utility::GrantRewardKeys;

// Starts each test in the lobby with the progress of "reach 10020" and without guidance, so the
// hero and king tabs can be tapped at once.
class HeroScreensTest : public GameTest {
 protected:
  // Set here and not in SetUp(), so that the values stand before the base sets up the game.
  HeroScreensTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }
  void SetUp() override {
    GameTest::SetUp();
    Drive("reach 10020\nlobby");
  }

  /// Fills every open seat, so that the last hero granted waits outside the formation.
  static void FillTheFormationAndGrant(const std::string& outsider) {
    // Granted heroes take open seats by themselves, so the order matters: these come first and the
    // outsider last.
    for (const char* hero : {"Hero_10001_1", "Hero_10003_1", "Hero_10004_1", "Hero_10007_1"}) GrantRewardKeys({hero});
    GrantRewardKeys({"Hero_" + outsider + "_1"});
    // A failure here ends only this helper, not the test that called it.
    ASSERT_FALSE(UserHeroData_Utility::IsHeroInGroup(outsider));
  }

  // Expects the bottom bar to be within reach, so it is called from the lobby or from another tab.
  void OpenHeroTab() { Drive("tap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1"); }
};

TEST_F(HeroScreensTest, LeavingTheTabWhileAHeroWaitsForASeatTakesItsDetailsAlong) {
  FillTheFormationAndGrant("10012");
  OpenHeroTab();
  HeroDetailUI::Open("10012");
  // With every seat taken, using the hero does not seat it at once. The details switch to their
  // "hide" page and the hub waits for a seat to be chosen.
  Drive("wait 1\ntap HeroDetailUI.m_btnGroup.m_HeroUseBtn\nwait 0.5");
  ASSERT_EQ(GetUI<HeroDetailUI>()->view->m_comState->Page(), "hide");

  Drive("tap BottomUI.m_BottomCom.m_tDivinationBtn\nwait 1");
  // The hidden details are still an open screen, so leaving the tab has to close them as well, or
  // they would stay behind in their waiting state.
  EXPECT_FALSE(IsShown("HeroDetailUI"));

  OpenHeroTab();
  HeroDetailUI::Open("10012");
  Drive("wait 1");
  const UI_HeroDetailUI& details = *GetUI<HeroDetailUI>()->view;
  // Opened again, the screen must not remember the broken-off choice: it is visible and takes
  // touches.
  EXPECT_NE(details.m_comState->Page(), "hide");
  EXPECT_TRUE(details.IsTouchable());
  // The full path this time: use the hero, then tap a seat. The hero joins the formation and the
  // details close.
  Drive("tap HeroDetailUI.m_btnGroup.m_HeroUseBtn\nwait 0.5\ntap HeroUI.m_teamHero1\nwait 1");
  EXPECT_TRUE(UserHeroData_Utility::IsHeroInGroup("10012"));
  EXPECT_FALSE(IsShown("HeroDetailUI"));
}

TEST_F(HeroScreensTest, TheDetailsStepThroughTheHubsHeroesAndWrapAroundAtBothEnds) {
  OpenHeroTab();
  const std::vector<std::string> heroes = GetUI<HeroUI>()->heroList;
  // With three heroes or more, the first, second and last are different, so each step has a result
  // of its own.
  ASSERT_GT(heroes.size(), 2u);
  const auto shown = [] { return GetUI<HeroDetailUI>()->showHero->tableID; };
  // Starting at the last hero, two steps right give the first and the second. Two steps left lead
  // back over the first to the last, so both ends are crossed.
  HeroDetailUI::Open(heroes.back());
  Drive("wait 1\ntap HeroDetailUI.m_toRightBtn\nwait 0.5");
  EXPECT_EQ(shown(), heroes.front());
  Drive("tap HeroDetailUI.m_toRightBtn\nwait 0.5");
  EXPECT_EQ(shown(), heroes[1]);
  Drive("tap HeroDetailUI.m_toLeftBtn\nwait 0.5\ntap HeroDetailUI.m_toLeftBtn\nwait 0.5");
  EXPECT_EQ(shown(), heroes.back());
}

TEST_F(HeroScreensTest, TheHeroListHasCardsOnlyInViewAndATapAfterScrollingOpensThatCardsHero) {
  OpenHeroTab();
  const Ptr<HeroUI> hub = GetUI<HeroUI>();
  ui::List& list = *hub->view->m_HeroList;
  const std::vector<std::string> heroes = hub->heroList;
  const int last = Count(heroes) - 1;
  // The list has to be longer than what fits in view, or there would be nothing to scroll and no
  // missing cells.
  ASSERT_GT(last, 8);
  EXPECT_LT(list.ChildCount(), Count(heroes));
  // A card out of view has no cell at all, so CellOf() can return null and has to be checked
  // before use.
  EXPECT_FALSE(list.CellOf(last));

  // Turns a share of the list's height into a point on the screen, because the drag and tap
  // commands take screen coordinates.
  const auto onList = [&list](float share) { return list.LocalToRoot({list.Width() / 2, list.Height() * share}); };
  // Each drag moves up by 85% of the list's height. It is done twice so that the last card comes
  // into view.
  const Vec2 from = onList(0.9f), to = onList(0.05f);
  Drive(fmt::format("drag {} {} {} {}\nwait 1\ndrag {} {} {} {}\nwait 1", from.x, from.y, to.x, to.y, from.x, from.y,
                    to.x, to.y));
  const Ptr<ui::Widget> cell = list.CellOf(last);
  ASSERT_TRUE(cell);
  // The first card has lost its cell by now, so cells and heroes no longer match by position. That
  // is the situation in which a tap could open the wrong hero.
  EXPECT_FALSE(list.CellOf(0));
  EXPECT_EQ(list.IndexOf(cell), last);

  // The middle of the cell is computed after the scrolling has settled; earlier it would point at
  // another card.
  const Vec2 middle = cell->LocalToRoot(cell->Size() / 2.0f);
  Drive(fmt::format("tap {} {}\nwait 1", middle.x, middle.y));
  ASSERT_TRUE(IsShown("HeroDetailUI"));
  EXPECT_EQ(GetUI<HeroDetailUI>()->showHero->tableID, heroes[last]);
}

TEST_F(HeroScreensTest, ALevelledHeroStandsForThePlayerOnceNoSeatedUnitOutranksIt) {
  FillTheFormationAndGrant("10012");
  // Splinters of all five rarities are granted, since the test does not fix which rarity the first
  // seated hero has.
  GrantRewardKeys({"Coin_900000", "HeroSplinter_1_5000", "HeroSplinter_2_5000", "HeroSplinter_3_5000",
                   "HeroSplinter_4_5000", "HeroSplinter_5_5000"});
  const std::vector<std::string> seats = UserHeroData_Utility::GetGroupList(true, true);
  ASSERT_GE(seats.size(), 2u);
  const std::string levelled = seats[0];
  // The first seat starts at level 1, the second at 3 and the others at 2, so exactly one unit is
  // still ahead after the first upgrade.
  for (const std::string& seat : seats) GetItem(seat)->level = seat == levelled ? 1 : 2;
  GetItem(seats[1])->level = 3;
  const auto avatar = [] { return GetUserKVData("PlayerIconDatas")->s; };
  const std::string before = avatar();
  // If the hero were the avatar already, the change at the end could not be seen.
  ASSERT_NE(before, levelled);

  OpenHeroTab();
  HeroDetailUI::Open(levelled);
  Drive("wait 1\ntap HeroDetailUI.m_btnGroup.m_lvUpBtn\nwait 0.5");
  EXPECT_EQ(GetItem(levelled)->level, 2);
  // At level 2 the hero is still below the unit at 3, so the avatar stays. At level 3 it draws
  // level with it, and a tie is enough.
  EXPECT_EQ(avatar(), before);
  Drive("tap HeroDetailUI.m_btnGroup.m_lvUpBtn\nwait 0.5");
  EXPECT_EQ(GetItem(levelled)->level, 3);
  EXPECT_EQ(avatar(), levelled);
}

// A boosted upgrade is marked by its tag at once, but its row turns gold only once the hero has reached it.
TEST_F(HeroScreensTest, ABoostOnAMilestoneNotReachedWearsItsTagWithoutTheGold) {
  const std::string hero = "10003";
  GrantRewardKeys({"Hero_" + hero + "_1"});
  auto boost = std::make_shared<UserItemData>();
  boost->tableID = hero;
  // The third level upgrade in the hero's list. The details mix level and star rows, so the same
  // upgrade is found at another index there.
  boost->data = RogueDataHandler::Instance().GetListByIdType(hero, RogueType::HeroUpGrade).at(2)->ID;  // Level 25.
  UserDoc().buffHeroData.heroList = {boost};
  // Returns whether the tag is on and whether the gold is visible. It goes back to the lobby at
  // the end, so the next call opens the details anew at the new level.
  const auto boostedRow = [&](int level) {
    Drive(fmt::format("train {}", level));
    OpenHeroTab();
    HeroDetailUI::Open(hero);
    Drive("wait 1");
    // The rows run level, star, level, star: level 25 is the fifth.
    const auto row = Cast<UI_HeroDetailInfo>(GetUI<HeroDetailUI>()->view->m_LevelInfoList->CellOf(4));
    const std::pair shown{row->m_c1_IsDailyBuff->Index() == 1, row->m_n254->IsVisible()};
    Drive("lobby");
    return shown;
  };
  // Level 12 is below the milestone of 25 and level 30 is above it. The tag is on in both cases,
  // and only the gold differs.
  EXPECT_EQ(boostedRow(12), std::pair(true, false));
  EXPECT_EQ(boostedRow(30), std::pair(true, true));
}

TEST_F(HeroScreensTest, AHeroThatIsNotOwnedIsNeitherLevelledNorPaidFor) {
  // Coins and splinters are there, so the upgrade cannot fail merely for lack of payment.
  GrantRewardKeys({"Coin_90000", "HeroSplinter_1_900"});
  OpenHeroTab();
  HeroDetailUI::Open("10012");
  Drive("wait 1");
  // Calls the handler directly, because a tap could be stopped by a hidden button before the rule
  // is reached.
  GetUI<HeroDetailUI>()->LvUpBtnOnClick();
  Drive("wait 1");
  EXPECT_EQ(GetItemCount(UserItemType::Coin), 90000);
  EXPECT_EQ(GetItemCount("HeroSplinter_1"), 900);
  // No item may have been created for the hero either, not even one at level 0.
  EXPECT_EQ(GetItem("10012"), nullptr);
}

TEST_F(HeroScreensTest, AKingThatIsNotOwnedIsNeitherGrownNorCrownedWhateverIsTapped) {
  // Fragments, splinters and coins are all in stock, so that not owning the king is what has to
  // stop the buttons.
  GrantRewardKeys({"Kingfragment_11003_200", "KingSplinter_3_900", "Coin_900000"});
  Drive("tap BottomUI.m_BottomCom.m_tKingBtn\nwait 1");
  UICommon_Utility::ShowKingDetailsUI("11003");
  Drive("wait 1");
  const UI_KingDetailsUI& details = *GetUI<KingDetailsUI>()->view;
  const Ptr<ui::Widget> buttons[] = {details.m_btnGroup->m_lvUpBtn, details.m_btnGroup->m_RareUpBtn,
                                     details.m_btnGroup->m_HeroUseBtn};
  for (const Ptr<ui::Widget>& button : buttons) {
    // Fires the click whether or not the button is shown. The wait lets a wrong change take effect
    // before the checks below.
    button->FireClick();
    Drive("wait 1");
  }
  EXPECT_EQ(GetItem("11003"), nullptr);
  EXPECT_EQ(GetItemCount("Kingfragment_11003"), 200);
  EXPECT_EQ(GetItemCount("KingSplinter_3"), 900);
  // The third button would put the king at the head of the formation, so the chosen king is
  // compared as well.
  EXPECT_NE(UserKingData_Utility::GetGroupKing(), "11003");
}

TEST_F(HeroScreensTest, TheSplinterCostShowsItsPictureAsSoonAsItIsFilled) {
  GrantRewardKeys({"Hero_10002_1"});
  OpenHeroTab();
  HeroDetailUI::Open("10002");
  Drive("wait 1");
  // Read after opening alone, without any upgrade or second visit that might fill the icon later.
  EXPECT_EQ(GetUI<HeroDetailUI>()->view->m_HeroItemIcon->m_itemtype->Page(), UserItemType::HeroSplinter);
}

TEST_F(HeroScreensTest, AUnitSeatedByARewardCountsAtOnceInTheArmysPower) {
  // The army's power is a stored total. A reward that seats a unit has to bring it up to date.
  const int before = GameKnowledgeData::allCombatValue;
  GrantRewardKeys({"Hero_10012_1"});
  ASSERT_TRUE(UserHeroData_Utility::IsHeroInGroup("10012"));
  EXPECT_GT(GameKnowledgeData::allCombatValue, before);
  // The stored total must equal a full recalculation, which is stricter than having grown.
  EXPECT_EQ(GameKnowledgeData::allCombatValue, UserKingData_Utility::AllCombatValue());
}

TEST_F(HeroScreensTest, AStarThatBringsASkillIsPresentedWithTheGainInPower) {
  GrantRewardKeys({"Hero_10002_30", "Coin_900000", "HeroSplinter_1_5000"});
  OpenHeroTab();
  HeroDetailUI::Open("10002");
  Drive("wait 1");
  // Nine upgrades from level 1 to 10 come before the star. Both powers are read only afterwards,
  // so the gain from levels is not counted as the star's.
  for (int level = 1; level < 10; ++level) Drive("tap HeroDetailUI.m_btnGroup.m_lvUpBtn\nwait 0.3");
  const int armyBefore = GameKnowledgeData::allCombatValue;
  const int heroBefore = CombatValueOf(*GetItem("10002"));
  Drive("tap HeroDetailUI.m_btnGroup.m_StartUpBtn\nwait 1\ntap HeroLvUpUI.m_HeroUseBtn\nwait 3");
  ASSERT_TRUE(IsShown("ShowSkinChangeUI"));
  Drive("tap ShowSkinChangeUI.m_CloseBtn");  // Too early: the presentation goes on.
  ASSERT_TRUE(IsShown("ShowSkinChangeUI"));

  // The gains are worked out from the data after the star, and the screen is then held to these
  // numbers.
  const int heroGain = CombatValueOf(*GetItem("10002")) - heroBefore;
  const int armyGain = GameKnowledgeData::allCombatValue - armyBefore;
  ASSERT_GT(heroGain, 0);
  // Waits until the presentation has run far enough to show the numbers and to accept the closing
  // tap that was ignored above.
  Drive("wait 4");
  Drive(fmt::format("expect ShowSkinChangeUI.m_bar.m_combatAlone.m_combatChange +{}", heroGain));
  Drive(fmt::format("expect ShowSkinChangeUI.m_bar.m_combatAll.m_combatChange +{}", armyGain));
  Drive("expect ShowSkinChangeUI.m_bar.m_combatAll.m_infoF1 Army power\naudit");
  EXPECT_GT(GetUI<ShowSkinChangeUI>()->view->m_bar->m_combatAlone->m_com->Alpha(), 0.9f);  // Come in, not gone.
  Drive("tap ShowSkinChangeUI.m_CloseBtn\nwait 0.5");
  EXPECT_FALSE(IsShown("ShowSkinChangeUI"));
}

TEST_F(HeroScreensTest, EachPresentationShowsItsOwnForms) {
  using Shows = std::function<void(ShowSkinChangeUI&)>;
  // Both are captured by reference in the cases below and therefore have to outlive them.
  const ShowSkinChangeUI::Upgrade hero{"10012", nullptr, {}}, king{"11003", nullptr, {}};
  struct Case {
    Shows show;
    std::string before, after, keepsake;  ///< Forms; an empty keepsake is the layout's own.
  };
  // Raising a hero to rarity 4 shows form 3 turning into form 4. A skill leaves the form alone, so
  // both sides are 2. The king keeps form 1 at rarity 3, and form 2 appears only as the keepsake.
  const Case cases[] = {
      {[&](ShowSkinChangeUI& screen) { screen.LoadHero(hero, 4); }, "10012/3", "10012/4", "10012/3"},
      {[&](ShowSkinChangeUI& screen) { screen.ShowSkill(hero, 2); }, "10012/2", "10012/2", ""},
      {[&](ShowSkinChangeUI& screen) { screen.LoadKing(king, 3, 3); }, "11003/1", "11003/1", "11003/2"},
      {[&](ShowSkinChangeUI& screen) { screen.ShowKingRareUp(king, 3); }, "11003/1", "11003/1", ""},
  };
  // Cuts folder and file name out of a picture's address: one that ends in "/10012/4.png" gives
  // "10012/4". The inner search finds the last slash, the outer one the slash before it. An empty
  // address stays empty.
  const auto form = [](const Ptr<ui::Loader>& picture) {
    const std::string& url = picture->Url();
    const size_t end = url.rfind('.'), start = url.rfind('/', url.rfind('/') - 1) + 1;
    return url.empty() ? url : url.substr(start, end - start);
  };
  for (const Case& c : cases) {
    // The screen is shown first and then told what to present, since the calls fill the view of an
    // open screen.
    c.show(*ShowUI<ShowSkinChangeUI>());
    const UI_SkinChangeCom& bar = *GetUI<ShowSkinChangeUI>()->view->m_bar;
    EXPECT_EQ(form(bar.m_t1), c.before);
    EXPECT_EQ(form(bar.m_t2), c.after);
    EXPECT_EQ(form(bar.m_t3), c.keepsake);
    HideUI<ShowSkinChangeUI>();
  }
}

TEST_F(HeroScreensTest, TheCounterChartDrawsTheCountersOfTheHeroTable) {
  // The layout's arrows lead round the corners in this order, each class countering the next.
  const std::vector<std::string> drawnRound = {"Ranged", "Mage", "Heavy", "Melee", "Cavalry"};
  std::map<std::string, std::string> counters;
  for (const auto& row : HeroDataHandler::Instance().GetDatas()) {
    // Leaves out rows that are no ordinary units, that counter nothing, or whose entry is an
    // immunity and not a class.
    if (row->Type != HeroType::Unit || row->Restraint.empty() || row->Restraint == "CritImmune") continue;
    // emplace() keeps the first entry of a class, so every later hero of that class is compared
    // with it. A table that contradicts itself is reported with the hero's id.
    const auto [entry, isNew] = counters.emplace(row->Occupation, row->Restraint);
    EXPECT_EQ(entry->second, row->Restraint) << "Heroes of one class counter different classes: " << row->ID;
  }
  // Fatal, because the lookup below would quietly add an empty entry for a missing class.
  ASSERT_EQ(counters.size(), drawnRound.size());
  for (size_t corner = 0; corner < drawnRound.size(); ++corner) {
    // The remainder closes the ring: after the last corner, Cavalry, comes the first, so Cavalry
    // has to counter Ranged.
    EXPECT_EQ(counters[drawnRound[corner]], drawnRound[(corner + 1) % drawnRound.size()]);
  }

  ShowUI<HeroRestrainedUI>();
  Drive("wait 1\naudit");
  const UI_HeroRestrainedPanel& chart = *GetUI<HeroRestrainedUI>()->view->m_obj_Panel;
  const Ptr<UI_HeroOccType> corners[] = {chart.m_obj_One, chart.m_obj_Two, chart.m_obj_Three, chart.m_obj_Four,
                                         chart.m_obj_Five};
  // The icons are compared with the screen's own order, and the two names below tie both ends of
  // that order to the ring checked against the table.
  for (size_t corner = 0; corner < std::size(corners); ++corner) {
    EXPECT_EQ(corners[corner]->m_obj_Type->m_cType->Page(), HeroRestrainedUI::kChartOrder[corner]);
  }
  EXPECT_EQ(chart.m_txt_ObjOne->Text(), "Ranged");
  EXPECT_EQ(chart.m_txt_ObjFive->Text(), "Cavalry");
}

TEST_F(HeroScreensTest, TheFormsOfAHeroNotOwnedAreItsFirstOnes) {
  // The hero is not in the inventory, so the screen has no current rarity to go by and has to fall
  // back on the lowest.
  ShowUI<HeroDegreeUI>()->ShowHeroDegreeInfo("10012");
  Drive("wait 1\naudit");
  const UI_HeroDegreeUI& forms = *GetUI<HeroDegreeUI>()->view;
  // The first two pictures both show form 1, and the third already shows form 4.
  EXPECT_EQ(forms.m_img_FunOne_1->Url(), UnitLooks::HeroPicture("10012", 1));
  EXPECT_EQ(forms.m_img_FunTwo_4->Url(), UnitLooks::HeroPicture("10012", 1));
  EXPECT_EQ(forms.m_img_FunThree->Url(), UnitLooks::HeroPicture("10012", 4));
  Drive("tap HeroDegreeUI.m_btn_Touch\nwait 0.5");
  EXPECT_FALSE(IsShown("HeroDegreeUI"));
}

TEST_F(HeroScreensTest, TheKingsRarityPopUpRaisesTheRarityThatItShowsOnceAndSaysWhyNot) {
  struct Case {
    int rare, cards;
    const char* tip;  ///< Empty when the step is taken.
    int rareAfter;
  };
  // From rarity 1 with nine cards the step succeeds. At rarity 2 a single card is not enough, and
  // at rarity 5 no card helps because there is no higher one.
  const Case cases[] = {{1, 9, "", 2}, {2, 1, "Tip_032", 2}, {5, 9, "Tip_025", 5}};
  GrantRewardKeys({"King_11002_1", "Coin_900000"});
  const std::vector<std::string> heads = UserHeadData_Utility::GetHaveHeadList();
  for (const Case& c : cases) {
    // Rarity and cards are set before the pop-up is filled, since it has to show and judge the
    // state of this case.
    GetItem("11002")->rare = c.rare;
    GetItem("11002")->count = c.cards;
    ShowUI<KingLvUpUI>()->refreshHeroLv("11002", /*isLevelUpShow=*/false);
    Drive("wait 1\naudit\ntap KingLvUpUI.m_HeroUseBtn\nwait 0.5");
    EXPECT_EQ(GetItem("11002")->rare, c.rareAfter) << c.rare;
    if (*c.tip) {
      Drive(fmt::format("expect TopMessageUI.m_messge {}", Lz().GetText(c.tip)));
      // Only the lack of cards opens the screen on how to get more. At the top rarity that would
      // be of no use.
      EXPECT_EQ(IsShown("GetHeroUI"), std::string_view(c.tip) == "Tip_032");
    } else {
      EXPECT_EQ(GetItem("11002")->count, c.cards - 1) << "one card for the first step";
      EXPECT_TRUE(IsShown("ShowSkinChangeUI"));
      EXPECT_EQ(UserHeadData_Utility::GetHaveHeadList(), heads) << "this pop-up gives no head";
      // The presentation is taken away so that the second tap reaches the pop-up. That tap must
      // give a tip and not raise the rarity again, though 8 cards are left.
      UIModule::Instance()->HideUI("ShowSkinChangeUI");
      Drive(fmt::format("tap KingLvUpUI.m_HeroUseBtn\nexpect TopMessageUI.m_messge {}", Lz().GetText("Tip_024")));
    }
    // Closes whatever this case may have opened, so that IsShown() in the next case does not see
    // an old screen.
    for (const char* screen : {"GetHeroUI", "ShowSkinChangeUI", "KingLvUpUI"}) UIModule::Instance()->HideUI(screen);
  }
}

TEST_F(HeroScreensTest, TheKingsAbilityBarsFillFiveLevelsAtATimeAndRaritiesNever) {
  GrantRewardKeys({"King_11002_1"});
  struct Case {
    // Page 0 lists the abilities by level and page 1 those by rarity. The row counts from the top
    // of that page.
    int level, rare, page, row;
    float fill;
    bool isReached;
  };
  // A bar covers five levels, so row r is filled to (level - 5r) / 5, held between 0 and 1. For
  // level 7 that gives 1.4, held at 1, then 0.4, then -0.6, held at 0.
  const Case cases[] = {
      {7, 2, 0, 0, 1, true},      // Lv5: seven levels of five, held at full.
      {7, 2, 0, 1, 0.4f, false},  // Lv10: (7 - 5) / 5.
      {7, 2, 0, 2, 0, false},     // Lv15: not begun.
      {50, 2, 0, 9, 0, true},     // Lv50, the last row: reached, and never filled.
      {7, 3, 1, 0, 0, true},      // The first rarity row: reached, and not filled.
  };
  for (const Case& c : cases) {
    GetItem("11002")->level = c.level;
    GetItem("11002")->rare = c.rare;
    UICommon_Utility::ShowKingDetailsUI("11002");
    Drive(fmt::format("wait 1\ntap KingDetailsUI.m_typePageList[{}]\nwait 1", c.page));
    const UI_KingDetailsUI& details = *GetUI<KingDetailsUI>()->view;
    ui::List& rows = *(c.page == 0 ? details.m_LevelListCom : details.m_RareListCom)->m_InfoList;
    // Row 9 may lie outside the view, where the list has no cell to look at. It is scrolled in
    // before the cell is dereferenced.
    rows.ScrollToView(c.row);
    const auto& cell = static_cast<const UI_KingDetailIsInfo&>(*rows.CellOf(c.row));
    EXPECT_FLOAT_EQ(cell.m_bar->FillAmount(), c.fill) << c.level << " " << c.row;
    // The controller's index is compared with a bool: 1 stands for reached and 0 for not reached.
    EXPECT_EQ(cell.m_state->Index(), c.isReached) << c.level << " " << c.row;
    UIModule::Instance()->HideUI("KingDetailsUI");
  }
}

TEST_F(HeroScreensTest, TheKingsBonusesSayWhenNoAbilityHasBeenGainedYet) {
  GrantRewardKeys({"King_11002_1"});
  // A copy of the item, so changing its level here leaves the owned king as it was.
  UserItemData king = *GetItem("11002");
  for (const auto& [level, gained] : {std::pair{1, false}, std::pair{10, true}}) {
    king.level = level;
    ShowUI<KingShutEntryUI>()->ToInit(king);
    Drive("wait 1\naudit");
    const UI_KingShutEntryUI& bonuses = *GetUI<KingShutEntryUI>()->view;
    EXPECT_EQ(bonuses.m_entryList->ItemCount() > 0, gained) << level;
    // The note and the list exclude each other: at level 1 the note stands alone, at level 10 the
    // list has entries and the note is gone.
    EXPECT_EQ(bonuses.FindChild("noEntries")->IsVisible(), !gained) << level;
  }
}

TEST_F(HeroScreensTest, AHeroAndAKingPastTheRarityTableAreShownAtTheirCapAndGrowNoFurther) {
  // The training command refuses such levels, so the values past the table have to be written
  // directly into the items below.
  EXPECT_THAT([&] { Drive("train 60"); },
              testing::ThrowsMessage<DriveError>(testing::HasSubstr("heroes and kings have levels 1 to 50")));
  GrantRewardKeys({"King_11002_1", "Coin_900000"});
  for (const char* id : {"10002", "11002"}) {
    GetItem(id)->level = 60;
    GetItem(id)->rare = 6;
  }
  HeroDetailUI::Open("10002");
  // The real level is shown even past the cap, so 60 stands before a limit of 50.
  Drive("wait 1\nexpect HeroDetailUI.m_lvText Lv.60/50");
  Drive("tap-if HeroDetailUI.m_btnGroup.m_lvUpBtn\nwait 1\ntap-if HeroDetailUI.m_btnGroup.m_StartUpBtn\nwait 1");
  EXPECT_FALSE(IsShown("HeroLvUpUI"));
  UICommon_Utility::ShowKingDetailsUI("11002");
  Drive("wait 1");
  // Asked to open for a king past the last rarity, the pop-up must not stay up, as there is no
  // next step to show.
  ShowUI<KingLvUpUI>()->refreshHeroLv("11002", /*isLevelUpShow=*/false);
  Drive("wait 1");
  EXPECT_FALSE(IsShown("KingLvUpUI"));
  // Neither value may have been raised or cut back to the cap: looking at such a unit leaves its
  // data alone.
  for (const char* id : {"10002", "11002"}) {
    EXPECT_EQ(GetItem(id)->level, 60);
    EXPECT_EQ(GetItem(id)->rare, 6);
  }
}

}  // namespace
