/*
 * Covers the settings windows: renaming, the linked account's id, gift codes, switches and the
 * language. The fixture's helpers put text straight into an input field and tap the button, and
 * the tests then read the tip, the gem count and the saved value. Gems are granted in exact
 * amounts, so a wrong charge shows at once.
 */
#include "config/ConfigModule.h"
#include "config/DataModule.h"
#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/store/KeyValueStore.h"
#include "engine/window/Application.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/global/TopMessageUI.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "playerdata/save/UserDataHandler.h"
#include "tests/support/GameTest.h"
#include "ui/screens/profile/settings/SetNameUI.h"
#include "ui/screens/profile/settings/SettingAskUI.h"
#include "ui/screens/profile/settings/SettingUI.h"
#include "ui/screens/rewards/ShowRewardUI.h"
#include "views/UI_SetNameUI.h"
#include "views/UI_SettingAskUI.h"
#include "views/UI_SettingUI.h"
#include "views/UI_TopMessageUI.h"

namespace {

std::string Tip() { return GetUI<TopMessageUI>()->view->m_messge->Text(); }
int Gems() { return UserItemData_Utility::GetItemCount(UserItemType::Gem); }

}  // namespace

// The limit counts bytes, not characters. Five Chinese characters take 15 bytes and a sixth would
// make 18, while four emoji fill the 16 exactly. In the accented case the e is byte 15 and its
// accent takes two more, which makes 17, so both are dropped.
TEST(PlayerNameTest, NamesAreCutAtWholeCharactersWithinSixteenBytes) {
  const struct {
    std::string typed, kept;
  } cases[] = {
      {"abcdefghijklmnop", "abcdefghijklmnop"},
      {"abcdefghijklmnopq", "abcdefghijklmnop"},
      {"一二三四五六", "一二三四五"},
      {"😀😀😀😀😀", "😀😀😀😀"},
      {"abcdefghijklmne\u0301", "abcdefghijklmn"},  // The accent stays with its letter.
      {"", ""},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(SetNameUI::TruncateToUtf8ByteLength(typed, 16), kept) << typed;
  EXPECT_EQ(SetNameUI::TruncateToUtf8ByteLength("abc", 0), "");
}

class SettingsTest : public GameTest {
 protected:
  SettingsTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }

  void Rename(const std::string& name) {
    Drive("show SetNameUI\nwait 1");
    GetUI<SetNameUI>()->view->m_obj_Panel->m_inputText->SetText(name);
    Drive("tap SetNameUI.m_obj_Panel.m_btn_SetName\nwait 1");
  }

  void Redeem(const std::string& code) {
    Drive("show SettingAskUI\nwait 1");
    GetUI<SettingAskUI>()->view->m_inputText->SetText(code);
    Drive("tap SettingAskUI.m_yesBtn\nwait 1");
    // A window with the reward would cover the next attempt, so it is closed here, also after a
    // refused code.
    HideUI<ShowRewardUI>();
  }
};

TEST_F(SettingsTest, ANameThatCannotBeShownIsRefusedBeforeAnythingIsSpent) {
  Drive("lobby");
  // Uses up the free rename first, so that a name wrongly accepted below would cost gems and be
  // noticed.
  Rename("Ada");
  Drive("grant Gem_200");
  // Besides an emoji, these hold a control character, invisible or direction-changing marks, a
  // line break and a byte that is not UTF-8. The last literal is split because a hex escape would
  // otherwise take in the letters "da" as further digits.
  for (const char* name : {"Ωμέγα😀ナイト", "Ada\x7F", "\u202Eada", "A\u200Bda", "A\u2066da", "Ad\na",
                           "A\xFF"
                           "da"}) {
    Rename(name);
    EXPECT_EQ(Tip(), Lz().GetText("Tip_048")) << name;
    EXPECT_EQ(UserHeadData_Utility::GetPlayerName(), "Ada") << name;
    EXPECT_EQ(Gems(), 200) << name;
  }
  // The same scripts without the emoji are accepted: five Greek letters of 2 bytes and two kana of
  // 3 bytes make exactly 16.
  Rename("Ωμέγαナイ");
  EXPECT_EQ(UserHeadData_Utility::GetPlayerName(), "Ωμέγαナイ");
  EXPECT_EQ(Gems(), 0);
}

// The card shows an id only when a linked account gives one, and its copy button with it.
TEST_F(SettingsTest, TheIdAndItsCopyButtonShowOnlyWithALinkedAccount) {
  Drive("lobby\nshow SettingUI\nwait 1");
  // Fetches the panel on each call, because the window is closed and shown again in between.
  const auto panel = [] { return GetUI<SettingUI>()->view->m_Com; };
  EXPECT_FALSE(panel()->m_txt_ID->IsVisible());
  EXPECT_FALSE(panel()->m_btn_Copy->IsVisible());

  HideUI<SettingUI>();
  DataModule::Instance()->GetUser()->SetGoogleOpenId("g-4711");
  Drive("show SettingUI\nwait 1");
  EXPECT_TRUE(panel()->m_txt_ID->IsOnScreen());
  EXPECT_EQ(panel()->m_txt_ID->Text(), "ID:g-4711");
  Drive("tap SettingUI.m_Com.m_btn_Copy\nwait 0.5");
  // The label carries the prefix "ID:", but only the bare id is copied.
  EXPECT_EQ(Application::Clipboard(), "g-4711");
  EXPECT_EQ(Tip(), Lz().GetText("SettingUI_012"));
}

TEST_F(SettingsTest, TheFirstRenameIsFreeAndLaterOnesCostTwoHundredGems) {
  Drive("lobby");
  const std::string given = UserHeadData_Utility::GetPlayerName();
  // Spaces alone are trimmed to nothing and refused. The free rename is not used up by this, as
  // the next one succeeds without any gems.
  Rename("   ");
  EXPECT_EQ(Tip(), Lz().GetText("Tip_045"));
  EXPECT_EQ(UserHeadData_Utility::GetPlayerName(), given);
  EXPECT_TRUE(IsShown("SetNameUI"));

  Rename("  Ada ");
  EXPECT_EQ(UserHeadData_Utility::GetPlayerName(), "Ada");
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(UserHeadData_Utility::GetIsOneSet());

  // One gem short of the price: the name and the gems must both stay as they are.
  Drive("grant Gem_199");
  Rename("Bob");
  EXPECT_EQ(Tip(), Lz().GetText("Tip_022"));
  EXPECT_EQ(UserHeadData_Utility::GetPlayerName(), "Ada");
  EXPECT_EQ(Gems(), 199);

  Drive("grant Gem_1");
  Rename("ada");  // Another case is another name.
  EXPECT_EQ(UserHeadData_Utility::GetPlayerName(), "ada");
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(IsShown("SetNameUI"));
}

TEST_F(SettingsTest, AnAvatarAppliedFirstUsesUpTheFreeRename) {
  Drive("lobby\ngrant Gem_200");
  // The avatar and the name share one free change, so the rename that follows takes all 200 gems.
  UserHeadData_Utility::SetHead(UserHeadData_Utility::GetHaveHeadList().back());
  Rename("Ada");
  EXPECT_EQ(UserHeadData_Utility::GetPlayerName(), "Ada");
  EXPECT_EQ(Gems(), 0);
}

TEST_F(SettingsTest, AGiftCodeIsMatchedExactlyAndPaysOncePerPlayer) {
  Drive("reach 10005\nlobby");
  // Unlike a name, a code is not trimmed, so the leading space makes it unknown.
  Redeem(" COGKEEP");
  EXPECT_EQ(Tip(), Lz().GetText("Tip_040"));
  EXPECT_EQ(Gems(), 0);

  Redeem("COGKEEP");
  const int paid = Gems();
  // Only some payment is required here, so the amount in the table may change. The second attempt
  // is compared with what was actually paid.
  EXPECT_GT(paid, 0);
  Redeem("COGKEEP");
  EXPECT_EQ(Tip(), Lz().GetText("Tip_038"));
  EXPECT_EQ(Gems(), paid);
}

TEST_F(SettingsTest, SwitchesAndTheLanguageOutlastARestart) {
  const auto musicSwitch = [] { return GetUI<SettingUI>()->view->m_Com->m_item1->m_changeBtn->m_c1->Index(); };
  Drive("lobby\nshow SettingUI\nwait 1\ntap SettingUI.m_Com.m_item1.m_changeBtn");
  EXPECT_EQ(musicSwitch(), 1);
  EXPECT_FALSE(AudioModule::Instance()->isMusicOn);
  // The default of 1 is what a missing key would return, so 0 proves that the switch was stored.
  EXPECT_EQ(KeyValueStore::Instance().GetInt("Music", 1), 0);

  Drive("lobby\nshow SettingLangUI\nwait 1\ntap SettingLangUI.m_list[0]\nwait 1");
  EXPECT_TRUE(IsShown("SettingLangUI"));  // The language in use: nothing happens.
  // Still empty, so tapping the language in use has stored nothing.
  EXPECT_EQ(KeyValueStore::Instance().GetText("LangSetting"), "");
  Drive("tap SettingLangUI.m_list[2]\nwait 1");
  EXPECT_FALSE(IsShown("SettingLangUI"));
  EXPECT_EQ(KeyValueStore::Instance().GetText("LangSetting"), "FR");

  Relaunch();
  EXPECT_EQ(Settings().language, "FR");
  Drive("lobby\nshow SettingUI\nwait 1");
  // The switch is read from a newly opened window after the restart, so its state can only come
  // from what was stored.
  EXPECT_EQ(musicSwitch(), 1);
}
