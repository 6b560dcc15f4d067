/*
 * Starts and restarts the game under different settings, saves and server answers, and checks what
 * comes up: screens, language, tables, clock and saved data. A case puts its settings and any
 * loopback server in place, launches or relaunches, then waits for a condition. Offline cases wait
 * on the virtual clock, while cases with a server go through WaitOnline so that real answers have
 * time to arrive. The last two suites need no running game and test the mapping of locales and the
 * overriding of settings alone.
 */
#include <atomic>
#include <fstream>

#include "app/Boot.h"
#include "config/BuildSettings.h"
#include "config/ConfigModule.h"
#include "config/DeviceLanguage.h"
#include "config/InitModule.h"
#include "config/tables/units/HeroData.h"
#include "ecs/game/GameCore.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Fonts.h"
#include "kernel/KernelContr.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/resources/ResModule.h"
#include "kernel/ui/global/DialogUI.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoopbackServer.h"
#include "views/UI_BaseDialogUI.h"

constexpr std::string_view kLoadFailedInEnglish = "Failed to load resources. Please check your network and try again.";

class StartUpTest : public GameTest {
  // Replaces the set-up of GameTest with nothing, so that each case picks its own moment to start,
  // after its settings are in place.
  void SetUp() override {}

 protected:
  /// Frames on the virtual clock would run out before a real answer came.
  void WaitOnline(const std::function<bool()>& condition) {
    WaitUntil([&] {
      LoopbackServer::AwaitAnswers();
      return condition();
    });
  }

  // Needs an open DialogUI, so cases make sure that it is shown before they press.
  static void PressOK() { GetUI<DialogUI>()->view->m_window->m_OKBtn->FireClick(); }
};

TEST_F(StartUpTest, OfflineItGoesFromTheLoadingBarToTheGameCoreWithoutWaiting) {
  BeginLaunch();
  EXPECT_TRUE(IsShown("LoadingUI"));
  EXPECT_FALSE(GameCore::Instance());
  // The limit of half a second is the point of the case: a wait for some answer from the network
  // would exceed it.
  WaitUntil([] { return KernelContr::Instance()->IsModulesInitOver(); }, 0.5);
  EXPECT_TRUE(GameCore::Instance());
  EXPECT_FALSE(IsShown("LoadingUI"));
  // No server has given a time, so the clock still stands at the driver's default.
  EXPECT_EQ(MyTime::SystemTime(), Driver::kDefaultNow);
}

TEST_F(StartUpTest, AFailedLoadCanBeTriedAgain) {
  // Asks for a file that doesn't exist on the first attempt only. The same object serves the
  // retry, so its counter is 2 by then and the load goes through.
  struct UnluckyStartUp : InitModule {
    void QueueMainRes(ResDataCreator& mainRes) override {
      InitModule::QueueMainRes(mainRes);
      if (++attempts == 1) mainRes.AddJson("Absent.json");
    }
    // An idle core is enough here, as the case only waits for one to exist.
    void CreatGameCore() override { GameCore::CreateIdle(); }
    int attempts = 0;
  };
  BootGame({}, std::make_unique<UnluckyStartUp>());
  Wait(1);
  // The dialog stands over a loading screen that is still open; after the retry the list of
  // screens is empty.
  EXPECT_EQ(Drive("screens"), "DialogUI LoadingUI\n");
  EXPECT_EQ(GetUI<DialogUI>()->view->m_window->m_info->Text(), kLoadFailedInEnglish);  // No table is read yet.
  PressOK();
  WaitUntil([] { return GameCore::Instance() != nullptr; });
  EXPECT_EQ(Drive("screens"), "\n");
}

TEST_F(StartUpTest, AnUnreadableTableIsReadAgainBeforeTheSaveIsLoaded) {
  Launch();
  const std::string path = ResPath::GetJsonPath("HeroData");
  // The good table has to leave the library before a text that breaks off inside its list can take
  // its address.
  ResModule::Instance()->Forget(path);
  ResModule::Instance()->AddResToLib(
      path, std::make_shared<Asset>(Asset{.address = path, .text = "{\"HeroDataList\": ["}), ResTag::kDefault);
  const auto stored = [] { return KeyValueStore::Instance().GetText(UserDataHandler::userSaveKey); };
  // Taken before the restart, to prove later that the failed load didn't touch the save.
  const std::string save = stored();

  KernelContr::Restart();
  Wait(1);
  EXPECT_EQ(TakeErrors().size(), 1u);  // The file's mistake, with its place.
  EXPECT_EQ(Drive("screens"), "DialogUI LoadingUI\n");
  EXPECT_EQ(GetUI<DialogUI>()->view->m_window->m_info->Text(), kLoadFailedInEnglish);
  // Comparing inside EXPECT_TRUE also keeps two whole saves out of a failure message.
  EXPECT_TRUE(stored() == save);  // Not held against an empty table of heroes.

  PressOK();
  WaitUntil([] { return !IsShown("LoadingUI"); });
  EXPECT_TRUE(HeroDataHandler::Instance().Find("10002"));
  // The hero's item is still owned, so the save was matched against the table that was read on the
  // second try.
  EXPECT_TRUE(UserItemData_Utility::GetItem("10002"));
}

TEST_F(StartUpTest, ARefusedLoginCanBeTriedAgain) {
  Launch();
  // Built from the current user's document, which is why the case launches once before it sets up
  // the server.
  const std::string accepted = json::Stringify(
      json::Value::Object({{"code", 0}, {"serverTime", 1900000000}, {"user", json::ToValue(UserDoc())}}));
  std::atomic<int> logins = 0;
  const LoopbackServer server([&](const LoopbackServer::Request&) {
    // The first request is refused with code 1 and carries no user; any later one gets the full
    // answer.
    return LoopbackServer::Answer{++logins == 1 ? R"({"code": 1})" : accepted, 200, {}};
  });
  Set("alone", "false");
  Set("localHttpPath", server.Url());
  StartEngine();
  // Created before the launch so that it catches the warnings written during it.
  const ConsoleLines console;
  BeginLaunch();

  WaitOnline([] { return IsShown("DialogUI"); });
  EXPECT_FALSE(GameCore::Instance());
  PressOK();
  WaitOnline([] { return GameCore::Instance() != nullptr; });
  // Exactly two requests: the refused one and the one that OK sent, with no retry in between.
  EXPECT_EQ(logins, 2);
  // The clock now follows the serverTime of the accepted answer.
  EXPECT_EQ(MyTime::SystemTime(), 1900000000);
  EXPECT_THAT(console.warnings, testing::HasSubstr(fmt::format("ddd0+ {}\n", UserDoc().area)));
}

TEST_F(StartUpTest, OnlyADownloadThatParsesReplacesATable) {
  const std::string copy = R"({"RareDataList": [{"ID": "Downloaded"}]})";
  const LoopbackServer server([&](const LoopbackServer::Request& request) {
    // The page of HTML also comes with status 200, so only parsing the text can tell it from a
    // table.
    return LoopbackServer::Answer{request.path == "/RareData.json" ? copy : "<html>Please sign in</html>", 200, {}};
  });
  Set("usehotChangeJson", "true");
  Set("hotChangeJson", server.Url());
  BeginLaunch();
  WaitOnline([] { return GameCore::Instance() != nullptr; });

  const ResModule& res = *ResModule::Instance();
  EXPECT_EQ(res.GetJsonText(ResPath::GetJsonPath("RareData")), copy);
  // HeroData was answered with the page, so its text must still equal the shipped file.
  EXPECT_EQ(res.GetJsonText(ResPath::GetJsonPath("HeroData")), Assets::ReadText(ResPath::GetJsonPath("HeroData")));
  EXPECT_THAT(TakeErrors(), testing::Each(testing::StartsWith("[下载失败]")));
}

TEST_F(StartUpTest, ASoftRestartKeepsWhatWasSaved) {
  Launch();
  // No save is asked for between the edit and the restart, which has to carry the value over by
  // itself.
  EditUserKVData("Mark")->v = 7;
  Drive("restart");
  EXPECT_EQ(GetUserKVData("Mark")->v, 7);
}

TEST_F(StartUpTest, ARestartReportsOnlyItsOwnLoadTime) {
  Launch();
  // The three seconds would show up in the second report if its time were counted from the first
  // launch.
  Drive("wait 3\nrestart");
  // The engine is shut down first, so that its log is complete when the file is read.
  engine.reset();

  std::ifstream analytics(dataFolder.Path() / "analytics.jsonl");
  std::vector<std::string> reports;
  for (std::string line; std::getline(analytics, line);) {
    if (line.find("subpackage_load_finish") != line.npos) reports.push_back(line);
  }
  // One report for the launch and one for the restart.
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_THAT(reports, testing::Each(testing::HasSubstr(R"("load_time":0)")));
}

TEST_F(StartUpTest, ThePlayersLanguageWinsExceptOnTheWebHost) {
  Launch();
  EXPECT_EQ(Settings().language, "EN");
  // The stored choice beats the EN that the first launch ended up with, and the default font
  // changes with it.
  KeyValueStore::Instance().SetText("LangSetting", "FR");
  Relaunch();
  EXPECT_EQ(Settings().language, "FR");
  EXPECT_EQ(Fonts::Default(), "Kestrune_QjAll");
  Set("platform", "WECHAT");
  Relaunch();
  // FR is still stored, but on this platform it is passed over.
  EXPECT_EQ(Settings().language, "ZH_CN");
}

TEST_F(StartUpTest, AFirstStartFollowsTheDeviceAndAChosenLanguageIsKept) {
  // The device's language and the first-game flags are set before StartEngine, so the very first
  // launch already sees them.
  systemLanguage = "th_TH";
  Set("IsGuidance", "false");
  startsFirstGame = true;
  StartEngine();
  Launch();
  EXPECT_EQ(Settings().language, "TH");
  EXPECT_EQ(Fonts::Default(), "Kestrune_ZtAll");
  Drive("lobby\nexpect BottomUI.m_BottomCom.m_tMainBtn.m_title สู้");

  // The choice restarts the game softly, which closes the chooser and brings the lobby back in the new language.
  Drive("show SettingLangUI\nwait 1\ntap SettingLangUI.m_list[7]\nexpect-hidden SettingLangUI\nuntil CoverUI\nlobby");
  // The entry tapped at index 7 was Japanese.
  EXPECT_EQ(Settings().language, "JP");
  EXPECT_EQ(Fonts::Default(), "Kestrune_JP");
  Drive("expect BottomUI.m_BottomCom.m_tMainBtn.m_title 戦闘");
  Drive("tap TopUI.m_SettingBtn\nwait 1\nexpect SettingUI.m_Com.m_item4.m_languageBtn.m_info 日本語");

  // The device still reports th_TH, so JP can only come from the stored choice.
  Relaunch();
  EXPECT_EQ(Settings().language, "JP");
  EXPECT_EQ(Fonts::Default(), "Kestrune_JP");
  Drive("lobby\nexpect BottomUI.m_BottomCom.m_tMainBtn.m_title 戦闘");
}

TEST(DeviceLanguageTest, MapsLocales) {
  // Script outranks region: zh_HK is traditional, but zh-Hans-HK is simplified. Both separators
  // work, a suffix such as .UTF-8 is ignored, and a language without a translation, or an empty
  // locale, gives EN.
  const std::pair<const char*, const char*> cases[] = {
      {"zh_CN", "ZH_CN"},      {"zh-Hant", "ZH_TW"},  {"zh_HK", "ZH_TW"},
      {"zh-Hans-HK", "ZH_CN"}, {"pt_BR.UTF-8", "PT"}, {"ko", "KR"},
      {"ms-MY", "MS"},         {"nb_NO", "EN"},       {"", "EN"}};
  for (const auto& [locale, code] : cases) EXPECT_EQ(DeviceLanguage(locale).GameLanguage().code, code) << locale;
}

TEST(BuildSettingsTest, OverridesAreTypedAndChecked) {
  BuildSettings settings;
  settings.Set("platform", "WECHAT");
  settings.Set("v_releaseEX", "7");
  settings.Set("useHud", "true");
  EXPECT_EQ(settings.main.platform, PlatformCode::WECHAT);
  // The version names the system that runs the game, whichever phone's services it expects.
  EXPECT_EQ(settings.main.GetReleaseStr(), "1.0.0-Linux-7");
  // The short form cuts the system to its first letter and drops the 7 at the end.
  EXPECT_EQ(settings.main.GetSimpleReleaseStr(), "1.0.0-L");
  EXPECT_TRUE(settings.game.useHud);

  // Names are case-sensitive, so isgm is unknown although isGM exists. A known name with a value
  // that isn't a boolean or a platform is refused in the same way.
  EXPECT_THROW(settings.Set("isgm", "true"), std::invalid_argument);
  EXPECT_THROW(settings.Set("isGM", "perhaps"), std::invalid_argument);
  EXPECT_THROW(settings.Set("platform", "Toaster"), std::invalid_argument);
}
