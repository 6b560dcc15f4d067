#include "config/tables/castle/CastleSkinData.h"
#include "tests/support/GameTest.h"
#include "ui/screens/profile/castle/SkinCastleUI.h"
#include "views/UI_SkinCastleUI.h"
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
  Drive("tap HeroUI.m_CastleLvUpBtn\nwait 1\nexpect-hidden CombatEffectUI.m_combat");
  Drive("tap CastleDetailUI.m_lvUpBtn\nwait 0.2\nexpect CombatEffectUI.m_combat.m_infoF1 Castle power");
  Drive("expect CombatEffectUI.m_allCombat.m_infoF1 Army power");
}

TEST_F(CastleScreenTest, ASkinWithShortListsShowsPlainValuesForTheStarsItLacks) {
  ASSERT_TRUE(CastleSkinDataHandler::Instance().Parse(R"({"CastleSkinDataList": [
    {"ID": "Brass", "CastleHP": ["100"], "Rogue": ["Impetus_2%"], "StarUpNeed": ["10", "20", "30", "40", "50"]}]})"));
  Drive("reach 10020\ngrant CastleSkin_Brass_200\nlobby\ntap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1");
  Drive("tap HeroUI.m_CastleLvUpBtn\nwait 1\ntap CastleTabUI.m_btn_tab2\ntap SkinCastleUI.m_list[0]");
  Drive("tap SkinCastleUI.m_btn_active\nwait 0.2");
  const Ptr<SkinCastleUI> page = ShownUI<SkinCastleUI>();
  ASSERT_TRUE(page);
  const UI_skinCastleUI_com_info& next = *page->view->m_text_info->m_com_up;
  EXPECT_EQ(next.m_text_info->Text(), "");
  EXPECT_TRUE(next.m_text_add->Text().ends_with("+0")) << next.m_text_add->Text();
}
