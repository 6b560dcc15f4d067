#include "config/tables/castle/CastleSkinData.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "tests/support/GameTest.h"
#include "ui/screens/profile/castle/SkinCastleSkillUI.h"
#include "ui/screens/profile/castle/SkinCastleUI.h"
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

TEST_F(CastleScreenTest, ALockedSkillSlotNamesItsLevelOnce) {
  Drive("reach 10020\nlobby\ntap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1");
  Drive("tap HeroUI.m_CastleLvUpBtn\nwait 1\ntap CastleTabUI.m_btn_tab3\nwait 0.2");
  const Ptr<SkinCastleSkillUI> page = ShownUI<SkinCastleSkillUI>();
  ASSERT_TRUE(page);
  const Ptr<UI_SkinCastleUI_Btn_skillItem> first = Cast<UI_SkinCastleUI_Btn_skillItem>(page->view->m_list->CellOf(0));
  ASSERT_TRUE(first);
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
  Drive("tap SkinCastleUI.m_btn_tagLeft\ntap SkinCastleUI.m_btn_tagLeft\ntap SkinCastleUI.m_btn_tagLeft");
  Drive("tap SkinCastleUI.m_btn_tagLeft");
  for (int step = 0; step < form; ++step) Drive("tap SkinCastleUI.m_btn_tagRight");
  ASSERT_EQ(page->view->m_text_tagIndex->Text(), ToText(form + 1) + "/5");
  ASSERT_TRUE(page->view->m_text_lv->IsVisible());
  EXPECT_EQ(page->view->m_text_lv->Text(),
            "Unlocks at Lv." + ToText(UserCastleData_Utility::GetCastleSkinFormUnlockLevel(form)));
}

TEST_F(CastleScreenTest, TheSkinsPageOpensOnTheSkinInUseAndGreysWhatCannotBeActivated) {
  const auto& skins = CastleSkinDataHandler::Instance().GetDatas();
  ASSERT_GE(skins.size(), 2u);
  const std::string first = skins.at(0)->ID, worn = skins.at(1)->ID;
  Drive("reach 10020\nlobby\ntap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1");
  Drive("tap HeroUI.m_CastleLvUpBtn\nwait 1\ntap CastleTabUI.m_btn_tab2\nwait 0.2");
  const Ptr<SkinCastleUI> page = ShownUI<SkinCastleUI>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->view->m_btn_active->IsGrey());  // No fragments: the first skin stays locked.
  Drive("tap CastleTabUI.m_CloseBtn\nwait 0.5");

  Drive("grant CastleSkin_" + worn + "_200");
  ASSERT_TRUE(UserCastleData_Utility::ActiveCastleSkin(worn));
  UserCastleData_Utility::UseCastleSkin(worn, 0);
  Drive("tap HeroUI.m_CastleLvUpBtn\nwait 1\ntap CastleTabUI.m_btn_tab2\nwait 0.2");
  EXPECT_EQ(ShownUI<SkinCastleUI>()->view->m_c_btnType->Index(), 2) << "opens on " << first << ", not " << worn;
}
