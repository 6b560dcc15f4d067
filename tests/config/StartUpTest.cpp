#include "config/BuildSettings.h"
#include "config/ConfigModule.h"
#include "config/DeviceLanguage.h"
#include "ecs/game/GameCore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Fonts.h"
#include "kernel/KernelContr.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/resources/ResModule.h"
#include "kernel/ui/global/DialogUI.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoopbackServer.h"
#include "views/UI_BaseDialogUI.h"

class StartUpTest : public GameTest {
  void SetUp() override {}
};

TEST_F(StartUpTest, OfflineItGoesFromTheLoadingBarToTheGameCoreWithoutWaiting) {
  BeginLaunch();
  EXPECT_TRUE(IsShown("LoadingUI"));
  EXPECT_FALSE(GameCore::Instance());
  WaitUntil([] { return KernelContr::Instance()->IsModulesInitOver(); }, 0.5);
  EXPECT_TRUE(GameCore::Instance());
  EXPECT_FALSE(IsShown("LoadingUI"));
  EXPECT_EQ(MyTime::SystemTime(), Driver::kDefaultNow);
}

TEST_F(StartUpTest, ASoftRestartKeepsWhatWasSaved) {
  Launch();
  EditUserKVData("Mark")->v = 7;
  Drive("restart");
  EXPECT_EQ(GetUserKVData("Mark")->v, 7);
}

TEST_F(StartUpTest, ThePlayersLanguageWinsExceptOnTheWebHost) {
  Launch();
  EXPECT_EQ(Settings().language, "EN");
  KeyValueStore::Instance().SetText("LangSetting", "FR");
  Relaunch();
  EXPECT_EQ(Settings().language, "FR");
  EXPECT_EQ(Fonts::Default(), "Kestrune_QjAll");
  Set("platform", "WECHAT");
  Relaunch();
  EXPECT_EQ(Settings().language, "ZH_CN");
}

TEST(DeviceLanguageTest, MapsLocales) {
  const std::pair<const char*, const char*> cases[] = {
      {"zh_CN", "ZH_CN"},      {"zh-Hant", "ZH_TW"},  {"zh_HK", "ZH_TW"},
      {"zh-Hans-HK", "ZH_CN"}, {"pt_BR.UTF-8", "PT"}, {"ko", "KR"},
      {"ms-MY", "MS"},         {"nb_NO", "EN"},       {"", "EN"}};
  for (const auto& [locale, code] : cases) EXPECT_EQ(DeviceLanguage(locale).GameLanguage().code, code) << locale;
}

TEST(BuildSettingsTest, OverridesAreTypedAndChecked) {
  BuildSettings settings;
  settings.Set("platform", "Android");
  settings.Set("v_releaseEX", "7");
  settings.Set("useHud", "true");
  EXPECT_EQ(settings.main.GetReleaseStr(), "1.0.0-Android-7");
  EXPECT_EQ(settings.main.GetSimpleReleaseStr(), "1.0.0-A");
  EXPECT_TRUE(settings.game.useHud);

  EXPECT_THROW(settings.Set("isgm", "true"), std::invalid_argument);
  EXPECT_THROW(settings.Set("isGM", "perhaps"), std::invalid_argument);
  EXPECT_THROW(settings.Set("platform", "Toaster"), std::invalid_argument);
}
