/*
 * Walks through the castle pages that open from the hero page: the wall upgrade, the skins, the
 * skin skills and the milestones of the wall. Most tests prepare the save with commands, tap their
 * way to a page and then read its view directly. Expected unlock levels are asked from the same
 * utilities that hold the rules, so a change to the tables does not break them. The milestone test
 * instead brings its own caps, so that its fills can be worked out by hand.
 */
#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/castle/CastleSkinData.h"
#include "kernel/MyMath.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/save/UserData.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"
#include "ui/screens/profile/castle/CastleDetailUI.h"
#include "ui/screens/profile/castle/SkinCastleSkillUI.h"
#include "ui/screens/profile/castle/SkinCastleUI.h"
#include "views/UI_CastleDUnit.h"
#include "views/UI_CastleDetailUI.h"
#include "views/UI_SkinCastleSkillUI.h"
#include "views/UI_SkinCastleUI.h"
#include "views/UI_SkinCastleUI_Btn_skillItem.h"
#include "views/UI_skinCastleUI_com_1.h"
#include "views/UI_skinCastleUI_com_info.h"

class CastleScreenTest : public GameTest {
 protected:
  CastleScreenTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }
};

TEST_F(CastleScreenTest, AWallLevelShowsTheChangeAsTheCastlesPower) {
  Drive("reach 10020\ngrant WallStone_50\nlobby\ntap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1");
  // The power message must be absent before the upgrade, or its later appearance would prove
  // nothing about the tap.
  Drive("tap HeroUI.m_CastleLvUpBtn\nwait 1\nexpect-hidden CombatEffectUI.m_combat");
  Drive("tap CastleDetailUI.m_lvUpBtn\nwait 0.2\nexpect CombatEffectUI.m_combat.m_infoF1 Castle power");
  Drive("expect CombatEffectUI.m_allCombat.m_infoF1 Army power");
}

TEST_F(CastleScreenTest, ASkinWithShortListsShowsPlainValuesForTheStarsItLacks) {
  // Five star costs stand against a single health value and a single bonus, so the later stars
  // have a price but no entry in either list. The row is parsed before the page opens, so the page
  // is built from it.
  ASSERT_TRUE(CastleSkinDataHandler::Instance().Parse(R"({"CastleSkinDataList": [
    {"ID": "Brass", "CastleHP": ["100"], "Rogue": ["Impetus_2%"], "StarUpNeed": ["10", "20", "30", "40", "50"]}]})"));
  Drive("reach 10020\ngrant CastleSkin_Brass_200\nlobby\ntap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1");
  Drive("tap HeroUI.m_CastleLvUpBtn\nwait 1\ntap CastleTabUI.m_btn_tab2\ntap SkinCastleUI.m_list[0]");
  Drive("tap SkinCastleUI.m_btn_active\nwait 0.2");
  const Ptr<SkinCastleUI> page = ShownUI<SkinCastleUI>();
  ASSERT_TRUE(page);
  // The column for the next star, whose index lies past the end of both short lists once the skin
  // is active.
  const UI_skinCastleUI_com_info& next = *page->view->m_text_info->m_com_up;
  EXPECT_EQ(next.m_text_info->Text(), "");
  // Only the end of the text is compared, so the wording before the value may change freely.
  EXPECT_TRUE(next.m_text_add->Text().ends_with("+0")) << next.m_text_add->Text();
}

TEST_F(CastleScreenTest, ALockedSkillSlotNamesItsLevelOnce) {
  Drive("reach 10020\nlobby\ntap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1");
  Drive("tap HeroUI.m_CastleLvUpBtn\nwait 1\ntap CastleTabUI.m_btn_tab3\nwait 0.2");
  const Ptr<SkinCastleSkillUI> page = ShownUI<SkinCastleSkillUI>();
  ASSERT_TRUE(page);
  const Ptr<UI_SkinCastleUI_Btn_skillItem> first = Cast<UI_SkinCastleUI_Btn_skillItem>(page->view->m_list->CellOf(0));
  ASSERT_TRUE(first);
  // The whole text is compared, so a prefix written both by the table's text and by the page would
  // fail here.
  EXPECT_EQ(first->m_text_unlockTip->Text(),
            "Unlocks at Lv." + ToText(UserCastleData_Utility::GetCastleSkillUnlockLevel(0)));
}

TEST_F(CastleScreenTest, ALockedSkinFormNamesItsLevelOnce) {
  Drive("reach 10020\ngrant CastleSkin_Brass_200\nlobby\ntap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1");
  Drive("tap HeroUI.m_CastleLvUpBtn\nwait 1\ntap CastleTabUI.m_btn_tab2\ntap SkinCastleUI.m_list[0]\nwait 0.2");
  const Ptr<SkinCastleUI> page = ShownUI<SkinCastleUI>();
  ASSERT_TRUE(page);
  // The first form that the castle's level does not reach yet.
  const int form = UserCastleData_Utility::GetCastleSkinFormMaxIndex() + 1;
  // Five forms lie at most four steps apart, so four taps to the left reach the first one wherever
  // the page opened. Counting to the right from there then lands on a known form.
  Drive("tap SkinCastleUI.m_btn_tagLeft\ntap SkinCastleUI.m_btn_tagLeft\ntap SkinCastleUI.m_btn_tagLeft");
  Drive("tap SkinCastleUI.m_btn_tagLeft");
  for (int step = 0; step < form; ++step) Drive("tap SkinCastleUI.m_btn_tagRight");
  // The label counts from 1 while form counts from 0, so form 2 reads "3/5". This is an ASSERT
  // because the level text checked below would otherwise belong to another form.
  ASSERT_EQ(page->view->m_text_tagIndex->Text(), ToText(form + 1) + "/5");
  ASSERT_TRUE(page->view->m_text_lv->IsVisible());
  EXPECT_EQ(page->view->m_text_lv->Text(),
            "Unlocks at Lv." + ToText(UserCastleData_Utility::GetCastleSkinFormUnlockLevel(form)));
}

TEST_F(CastleScreenTest, TheSkinsPageOpensOnTheSkinInUseAndGreysWhatCannotBeActivated) {
  const auto& skins = CastleSkinDataHandler::Instance().GetDatas();
  // Two skins are needed: if the worn skin were also the first in the table, opening on it would
  // not differ from opening on the first.
  ASSERT_GE(skins.size(), 2u);
  const std::string first = skins.at(0)->ID, worn = skins.at(1)->ID;
  Drive("reach 10020\nlobby\ntap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1");
  Drive("tap HeroUI.m_CastleLvUpBtn\nwait 1\ntap CastleTabUI.m_btn_tab2\nwait 0.2");
  const Ptr<SkinCastleUI> page = ShownUI<SkinCastleUI>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->view->m_btn_active->IsGrey());  // No fragments: the first skin stays locked.
  // The page is closed before the save changes, so that the next opening has to choose its skin
  // afresh.
  Drive("tap CastleTabUI.m_CloseBtn\nwait 0.5");

  Drive("grant CastleSkin_" + worn + "_200");
  // The skin has to be activated before it can be put on, hence an ASSERT: the check at the end
  // means nothing without it.
  ASSERT_TRUE(UserCastleData_Utility::ActiveCastleSkin(worn));
  UserCastleData_Utility::UseCastleSkin(worn, 0);
  Drive("tap HeroUI.m_CastleLvUpBtn\nwait 1\ntap CastleTabUI.m_btn_tab2\nwait 0.2");
  // State 2 of the button marks the skin in use. The first skin was never activated, so it cannot
  // show this state.
  EXPECT_EQ(ShownUI<SkinCastleUI>()->view->m_c_btnType->Index(), 2) << "opens on " << first << ", not " << worn;
}

// Castle levels cap the wall at 10, 20, 30 and 40. Only the milestone ahead that the wall is on its way to fills its
// bar, measured from the cap before it (from 1 for the first); a milestone ahead with an empty bar has a grey level.
TEST_F(CastleScreenTest, OnlyTheMilestoneThatTheWallIsOnItsWayToIsFilled) {
  PatchRows<CastleLvUpDataHandler>(R"([{"ID": "Level1", "HpLevelMax": 10}, {"ID": "Level2", "HpLevelMax": 20},
                                       {"ID": "Level3", "HpLevelMax": 30}, {"ID": "Level4", "HpLevelMax": 40}])");
  struct Case {
    int castle, wall;
    std::array<float, 3> fills;
    std::array<bool, 3> lit;
  };
  // Wall 5 under castle 1 is (5 - 1) / (10 - 1) = 4/9 of the first bar, and wall 27 under castle 3
  // is (27 - 20) / (30 - 20) = 0.7 of the third. With castle 3 and wall 20 the first two
  // milestones are behind, so they are lit although their bars are empty, while the third has not
  // begun and is grey.
  const Case cases[] = {{1, 1, {0, 0, 0}, {false, false, false}}, {1, 5, {4.0f / 9, 0, 0}, {true, false, false}},
                        {1, 10, {1, 0, 0}, {true, false, false}}, {2, 15, {0, 0.5f, 0}, {true, true, false}},
                        {3, 20, {0, 0, 0}, {true, true, false}},  {3, 27, {0, 0, 0.7f}, {true, true, true}}};
  Drive("reach 10020\nlobby");
  for (const auto& [castle, wall, fills, lit] : cases) {
    SCOPED_TRACE(fmt::format("castle {}, wall {}", castle, wall));
    // The levels are written straight into the save, which may give pairs that play would reach
    // only slowly. They must be set before the page is shown.
    UserDoc().castle.level = castle;
    UserDoc().castle.hpLevel = wall;
    const Ptr<CastleDetailUI> page = ShowUI<CastleDetailUI>();
    // Goes back to the top without animation, so that cells 0 to 2 can be read wherever the page
    // had scrolled to.
    page->view->m_unitList->ScrollToView(0, /*animated=*/false, /*toStart=*/true);
    Drive("wait 0.5");
    for (int milestone = 0; milestone < 3; ++milestone) {
      const UI_CastleDUnit& cell = *Cast<UI_CastleDUnit>(page->view->m_unitList->CellOf(milestone));
      EXPECT_FLOAT_EQ(cell.m_bar->FillAmount(), fills[milestone]) << "milestone " << milestone;
      EXPECT_EQ(cell.m_lvtext1->TextColor(), MyMath::HexToColor(lit[milestone] ? "#9B562E" : "#CDCDCD"))
          << "milestone " << milestone;
    }
    // Hidden after each case, so the next one opens the page on its own levels.
    HideUI<CastleDetailUI>();
  }
}
