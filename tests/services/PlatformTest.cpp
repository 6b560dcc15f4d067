/*
 * Drives PlatformModule and the notification managers against a simulated host, whose answer to a
 * named operation can be made to fail, repeat, come late or hold other text. A test arranges the
 * mishap, makes the call, lets time pass with Wait or Step, and then reads callbacks, errors, log
 * text and requests. Recording starts only after the launch and its first steps, so earlier
 * requests do not count. The last test relaunches on a platform that has no host.
 */
#include "engine/store/KeyValueStore.h"
#include "engine/window/Application.h"
#include "services/notifications/AndroidLocalNotificationManager.h"
#include "services/notifications/LocalNotificationManager.h"
#include "services/platform/AndroidNativeBridge.h"
#include "tests/services/ServicesTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using PlatformTest = ServicesTest;

TEST_F(PlatformTest, AVideoEndsInExactlyOneCallbackAndGivesTheGameBack) {
  const std::pair<Mishap, const char*> cases[] = {
      {{}, "reward"},
      {{.twice = true}, "reward"},
      {{.lateSeconds = 1}, "reward"},
      {{.cancels = true}, "none"},
      {{.fails = true}, "none"},
      {{.answer = R"({"status":"noAds"})"}, "none"},
      {{.answer = "{}"}, "none"},
      {{.answer = "garbage"}, "none"},
  };
  for (const auto& [mishap, expected] : cases) {
    Arrange("WatchVideo", mishap);
    std::string outcome;
    // Each callback appends its word, so a second payout reads "rewardreward" and a payout
    // followed by a refusal reads "rewardnone"; plain flags would hide both.
    PlatformModule::Instance()->WatchVideo([&] { outcome += "reward"; }, "Patrol", [&] { outcome += "none"; });
    EXPECT_TRUE(IsShown("WaitUI"));
    Wait(2.5);
    EXPECT_EQ(outcome, expected);
    EXPECT_FALSE(IsShown("WaitUI"));
  }
}

TEST_F(PlatformTest, TheBridgeAnswersEachCallOnceAndRefusesAtOnceWithoutAPlugin) {
  Arrange("WatchVideo", {.twice = true});
  PlatformModule::Instance()->WatchVideo(nullptr, "Patrol", nullptr);
  Wait(2.5);
  // The first answer uses up the pending callback, so the repeated one finds nothing under its ID
  // and is logged. Neither callback was given, which must not matter.
  EXPECT_THAT(log.text, testing::ContainsRegex("No pending callback found for ID: [0-9]+ \\(Completion\\)"));

  AndroidNativeBridge unplugged;
  unplugged.Initialize(nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("AndroidNativeBridge: Failed to get bridge instance."));
  std::string heard;
  unplugged.CallNativeAsync(
      "{}", [&](const std::string&) { heard = "answered"; }, [&](const std::string& error) { heard = error; });
  // Nothing waits in between: the refusal has to arrive before CallNativeAsync returns.
  EXPECT_EQ(heard, "Android bridge is not initialized.");
}

TEST_F(PlatformTest, MalformedMessagesChangeNothing) {
  EditUserDoc().googleOpenId = "linked";
  const std::string before = UserDataToJson(UserDoc());
  for (const char* message : {
           "",
           "secret",
           "[1]",
           "{}",
           R"({"Func":"Nope","idToken":"secret"})",
           R"({"Func":"GetGoogleIsUserLoggedIn","openId":"secret"})",
           R"({"Func":"GetGoogleIsUserLoggedIn","ReceiveGoogleIsUserLoggedIn":"true"})",
           R"({"Func":"GetGoogleIsUserLoggedIn","ReceiveGoogleIsUserLoggedIn":"true","openId":"../secret"})",
           R"({"Func":"GoogleCredentiale","idToken":"secret","accessToken":"secret"})",
           R"({"Func":"OnNotificationLaunch","id":"x1"})",
           R"({"Func":"OnNotificationPermissionResult","granted":"maybe"})",
           R"({"Func":"SignOutState"})",
       }) {
    PlatformModule::OnMessageReceived(message);
    Step(3);
    EXPECT_EQ(UserDataToJson(UserDoc()), before) << message;
  }
  EXPECT_THAT(requests, testing::IsEmpty());
  // Several payloads carry this word as a token, an id or the whole text, so logging a rejected
  // message verbatim would fail here.
  EXPECT_THAT(log.text, testing::Not(HasSubstr("secret")));
}

TEST_F(PlatformTest, ABValuesAreAppliedAndStored) {
  KeyValueStore& store = KeyValueStore::Instance();
  const auto query = [&](const char* answer) {
    Arrange("KrABTestValue", {.answer = answer});
    PlatformModule::Instance()->KrABTestValue(nullptr);
    Wait(5.5);
    return store.GetText("Abtest2") + "," + store.GetText("Abtest5");
  };
  Wait(5.5);  // The query that start-up makes.

  // Abtest5 is stored one letter behind the answer, b as a and c as b, while Abtest2 keeps its
  // letter. A test missing from a readable answer is stored as empty text, but an unreadable
  // answer leaves both values alone.
  EXPECT_EQ(query(R"([{"params":[{"params_name":"abtest2","value":"b"},{"params_name":"abtest5","value":"b"}]}])"),
            "b,a");
  EXPECT_EQ(query("[3]"), "b,a");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to parse KrABTestValue JSON")));
  EXPECT_EQ(query(R"([{"params":[{"params_name":"abtest5","value":"c"}]}])"), ",b");
  EXPECT_TRUE(MyGameConfig::abtest2_b && MyGameConfig::abtest5_b);
  // The flags are static and would otherwise stay set after this test.
  MyGameConfig::abtest2_b = MyGameConfig::abtest5_b = false;
}

TEST_F(PlatformTest, LeavingIsReportedOnceThereIsASaveAndEachPermissionOutcomeOnce) {
  UserItemData_Utility::GrantRewardKeys({"Gem_70"});
  Application::onPause.Emit(true);
  EXPECT_THAT(Sent("Func", "SendOnApplicationPause", "Properties"), ElementsAre(HasSubstr(R"("vip_lev":0)")));

  // A result without a granted field counts as a refusal. Going round twice shows that neither a
  // repeated refusal nor another resume sends a second event.
  for (int i = 0; i < 2; ++i) {
    Application::onPause.Emit(false);  // Start-up has reported the grant already.
    PlatformModule::OnMessageReceived(R"({"Func":"OnNotificationPermissionResult"})");
  }
  EXPECT_THAT(Events("agree_push"), ElementsAre(R"({"is_agree":0})"));

  StartEngine();
  BeginLaunch();
  Application::onPause.Emit(true);
}

TEST_F(PlatformTest, NotificationsAreKeptByIdAndAFailureIsOnlyLogged) {
  // Clears whatever start-up may have planned, so that the list below can be exactly "7".
  AndroidLocalNotificationManager::CancelAllNotifications();
  LocalNotificationManager::Schedule(7, 60, "old", "");
  LocalNotificationManager::Schedule(7, 90, "new", "");
  LocalNotificationManager::Schedule(8, 60, "", "");
  LocalNotificationManager::Cancel(8);
  // Arranged only now, so 7 and 8 are scheduled normally and the failure falls on 9.
  Arrange("scheduleNotification", {.fails = true});
  EXPECT_FALSE(AndroidLocalNotificationManager::ScheduleNotification(9, 60, "", ""));

  EXPECT_EQ(AndroidLocalNotificationManager::GetScheduledNotificationIds(), "7");
  EXPECT_EQ(Host::Instance()->notifications.Planned().at(7).title, "new");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("调度失败 ID:9")));
}

TEST_F(PlatformTest, WithoutABridgeVideosPayAtOnceAndTheRestDoesNothing) {
  Set("platform", "IOS");
  Relaunch();
  ASSERT_FALSE(Host::Instance());
  bool paid = false;
  PlatformModule::Instance()->WatchVideo([&] { paid = true; }, "Patrol");
  PlatformModule::GoogleSignIn();
  PlatformModule::requestUserRating();
  EXPECT_TRUE(paid);
  EXPECT_FALSE(IsShown("WaitUI"));
}

}  // namespace
