/*
 * Checks which analytics events leave the game, with which fields, and when none may leave. The
 * first tests call the tracking utilities, the play-test log and the error collector directly,
 * then compare the captured JSON and console text. The later ones bring a player to the lobby,
 * drive the real screens and count the video offers reported for each position. Events pile up
 * over a test, so a later expectation is a running total and an unchanged number means nothing new
 * was sent.
 */
#include "battle/presentation/scene/LoggerCollect.h"
#include "kernel/MyTime.h"
#include "playerdata/save/KeyValues.h"
#include "services/analytics/SimTrackUtility.h"
#include "services/analytics/TrackSdkUtility.h"
#include "tests/services/ServicesTest.h"
#include "ui/screens/heroes/draws/DivinationUI.h"
#include "ui/screens/heroes/gears/FunGearUI.h"
#include "ui/screens/heroes/hero/HeroDetailUI.h"
#include "ui/screens/shop/ShopUI.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, PropertiesKeepTheirOrderAndKinds) {
  // The float has to come out as 0.1, not with the extra digits that widening 0.1f to a double
  // would show.
  TrackSdkUtility::limit_giftpack_purchase("p1", 0.1f, "Gift", 3);
  TrackSdkUtility::monsterbook_reward("m", "Unlock", 0, 0,
                                      UserItemData_Utility::CreatUserItemListByKey({"Gem_50", "Coin_7"}));
  // The duration goes in as the number 95 and is reported as the text "95", while is_pass stays a
  // real boolean and an empty list stays an array.
  TrackSdkUtility::battle(true, 95, {}, {}, "10001");

  EXPECT_THAT(Events("limit_giftpack_purchase"),
              ElementsAre(R"({"giftpack_id":"p1","giftpack_type":"Gift","pay_segment":0.1,"giftpack_index":3})"));
  EXPECT_THAT(Events("monsterbook_reward"), ElementsAre(HasSubstr(R"("reward_list":["Gem_50","Coin_7"])")));
  // The console line joins the same rewards with commas and has no brackets, so both renderings of
  // one list are pinned.
  EXPECT_THAT(log.text, HasSubstr("current_points:0 reward_list:Gem_50,Coin_7\n"));
  EXPECT_THAT(Events("battle"),
              ElementsAre(HasSubstr(R"({"is_pass":true,"battle_time":"95","battle_id":"10001","battle_array":[],)")));
}

TEST_F(AnalyticsTest, WithTheSwitchOffNothingIsSentOrSaved) {
  Settings().isEventUp = false;
  PlatformModule::openId = "someone";
  // Comparing the whole serialised save catches a counter or flag that one of the four calls might
  // change without sending anything.
  const std::string before = UserDataToJson(UserDoc());
  TrackSdkUtility::init_info();
  TrackSdkUtility::gt_adshow();
  TrackSdkUtility::ad_end("Patrol");
  TrackSdkUtility::battle_start("10001");
  EXPECT_THAT(requests, testing::IsEmpty());
  EXPECT_EQ(UserDataToJson(UserDoc()), before);
}

TEST_F(AnalyticsTest, MilestonesCountFromTheFirstSignInAndCarryTheirTokens) {
  Settings().attributionTokens.Set("LV_60", "abc123");
  // Nine sign-ins, a day apart and each under a new account id, yield only login_1, login_3 and
  // login_7; the other six days send no milestone. The save keeps "account0", so the ids that
  // follow do not restart the count.
  for (int day = 0; day <= 8; ++day) {
    PlatformModule::openId = "account" + ToText(day);
    TrackSdkUtility::init_info();
    TrackSdkUtility::first_login_time();
    AdvanceClock(86400);
  }
  // Level 55 is no milestone and sends nothing, while level 60 sends LV_60 together with the token
  // configured above.
  for (const int level : {55, 60}) {
    EditUserDoc().userExpLevel.level = level;
    TrackSdkUtility::lv_pLevel();
  }
  EXPECT_EQ(UserDoc().openId, "account0");
  EXPECT_THAT(Sent("Func", "TrackEventForFirebaseAndAdjust", "FirebaseEventName"),
              ElementsAre("login_1", "login_3", "login_7", "LV_60"));
  EXPECT_THAT(Sent("FirebaseEventName", "LV_60", "AdjustToken"), ElementsAre("abc123"));
}

TEST_F(AnalyticsTest, ThePlayTestLogIsReportedByStage) {
  SimTrackUtility::LevelStart("10001");
  AdvanceClock(600);
  // A lost run: the report shows 4 as the wave reached, 2.5 as the time the wall fell to half, 2
  // as the speed and 600 as the total time, which matches the clock advance.
  SimTrackUtility::LevelEnd("10001", false, 0, 2.5f, 2, 600, 4);
  // Clear does not wipe the history here, since stage 10001 is still expected in the report with
  // its one play and one defeat.
  SimTrackUtility::Clear();
  SimTrackUtility::LevelStart("10002");
  SimTrackUtility::BuyItem("gone");

  const std::string report = SimTrackUtility::ExpotTxt();
  EXPECT_THAT(report, testing::StartsWith("【关卡:10001】\n游玩次数:1失败次数:1成功次数:0总时长:600\n失败记录"));
  // Stage 10002 was started but not ended, so it counts one play with no win, no loss and no time.
  EXPECT_THAT(report, HasSubstr("失败波数:4城墙半血摧毁时间：2.5速度缩放：2\n【关卡:10002】\n游玩次数:1失败次数:"
                                "0成功次数:0总时长:0\n上阵英雄:"));
  EXPECT_THAT(report, HasSubstr("购买统计:\ngone|:1次\n\n其他统计:\n"));
}

TEST_F(AnalyticsTest, ThePlayTestLogSurvivesBadTextAndKeepsOnlyTheNewest) {
  // Saved text that is not valid JSON must not keep later records from being added.
  SetUserKVData("SimTrackData", 0, "[{broken");
  SimTrackUtility::Clear();
  // Writes two records more than the limit, so positions "0" and "1" are pushed out and "2"
  // becomes the oldest. The relaunch makes the check cover what was saved, not just what was in
  // memory.
  for (int i = 0; i < SimTrackUtility::kMaxRecords + 2; ++i) SimTrackUtility::VideoWatch(ToText(i));
  Relaunch();
  ASSERT_EQ(SimTrackUtility::GetTrackList().size(), size_t{SimTrackUtility::kMaxRecords});
  EXPECT_EQ(SimTrackUtility::GetTrackList().front().data["pos"].AsString(), "2");

  PlatformModule::Signout();
  EXPECT_THAT(SimTrackUtility::GetTrackList(), testing::IsEmpty());
}

TEST_F(AnalyticsTest, EachDistinctErrorIsReportedOnceUpToTheLimit) {
  const Ptr<Node> node = Node::Create("Collector");
  LoggerCollect& collector = *node->Add<LoggerCollect>();
  // An error is identified by its message and stack together: the second call is a repeat, while
  // "there" makes the third one new. The blank error is reported too, with placeholder text for
  // both parts, which gives three reports.
  collector.HandleLog("boom", "here", Console::Level::Error);
  collector.HandleLog("boom", "here", Console::Level::Error);
  collector.HandleLog("boom", "there", Console::Level::Error);
  collector.HandleLog("", "", Console::Level::Error);
  // Thirty different warnings add no report.
  for (int i = 0; i < 30; ++i) collector.HandleLog("careful " + ToText(i), "", Console::Level::Warning);
  const auto reports = Events("log_colloet");
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_THAT(reports[0], HasSubstr("内容: boom___堆栈信息: here"));
  EXPECT_THAT(reports[2], HasSubstr("内容: logString_空___堆栈信息: stackTrace_空"));
  EXPECT_THAT(log.text, HasSubstr("重复收集 LoggerCollect：捕获到 Error 日志:___内容: boom___堆栈信息: here"));

  // The three earlier reports count towards the cap, so the total stops at logLimit + 1 however
  // many new errors follow.
  for (int i = 0; i < 30; ++i) collector.HandleLog("fault " + ToText(i), "", Console::Level::Error);
  EXPECT_EQ(std::ssize(Events("log_colloet")), collector.logLimit + 1);
}

TEST_F(AnalyticsTest, AnErrorReportSaysTildeForTheHomeFolder) {
  const char* const usual = std::getenv("HOME");
  // Copied into a string because setenv may invalidate the pointer from getenv. An empty optional
  // remembers that the variable was not set at all, so it can be unset again afterwards.
  const std::optional<std::string> home = usual ? std::optional<std::string>(usual) : std::nullopt;
  // The trailing slash is deliberate input: the folder must also be recognised at the very end of
  // the message, where no slash follows it.
  setenv("HOME", "/home/alice/", 1);
  TrackSdkUtility::log_colloet("Cannot save to /home/alice/.local/share/cogkeep, nor to /home/alicia or /home/alice");
  // The environment is shared by the whole process, so the old value is put back for the tests
  // that run later.
  home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
  EXPECT_THAT(Events("log_colloet"),
              ElementsAre(HasSubstr(R"("log":"Cannot save to ~/.local/share/cogkeep, nor to /home/alicia or ~")")));
}

/// A player in the lobby, with no coupons that would spare a video.
class LobbyAnalyticsTest : public ServicesTest {
 protected:
  // Runs before SetUp, so both choices are in place when the base class starts the game.
  LobbyAnalyticsTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }
  void SetUp() override {
    ServicesTest::SetUp();
    // Needs the running game, so it comes after the base SetUp.
    Drive("reach 10020\nlobby");
  }

  /// How often the offer at that position was reported.
  long Reported(std::string_view position) const {
    // Compares the whole event, so an extra field would make the count zero. The doubled braces
    // are fmt escapes: "FunGearUI" gives {"ad_position":"FunGearUI"}.
    return std::ranges::count(Events("ad_show"), fmt::format(R"({{"ad_position":"{}"}})", position));
  }
};

TEST_F(LobbyAnalyticsTest, ADrawPageReportsItsVideoOnceWhileShownAndNotWhileCouponsPay) {
  ShowUI<DivinationUI>()->JumpTypeUI(DivinationUI::kHeroDraw);
  Wait(2);  // Refreshed a few times.
  EXPECT_EQ(Reported("Divination"), 1);
  EXPECT_EQ(Reported("FunGearVideoLottery"), 0);  // Its page is not shown.
  GetUI<DivinationUI>()->JumpTypeUI(DivinationUI::kGearDraw);
  Wait(1);
  EXPECT_EQ(Reported("FunGearVideoLottery"), 1);

  UserItemData_Utility::GrantRewardKeys({"NoAdCoupon_100"});
  // Hiding and showing the screen starts a new visit, which would raise the count to 2 if the
  // coupons did not suppress the offer.
  GetUI<DivinationUI>()->Hide();
  ShowUI<DivinationUI>()->JumpTypeUI(DivinationUI::kHeroDraw);
  Wait(1);
  EXPECT_EQ(Reported("Divination"), 1);
}

TEST_F(LobbyAnalyticsTest, TheStoresVideoRerollIsReportedOnceForEachVisit) {
  for (int visit = 1; visit <= 2; ++visit) {
    ShowUI<ShopUI>();
    // The three seconds give the page time to refresh, so a report sent on each refresh would push
    // the count past the visit number.
    Drive("tap ShopUI.m_ShopCollectSwitchCom.m_AssetStoreBtn\nwait 3");
    EXPECT_EQ(Reported("SpStoreReRoll"), visit);
    GetUI<ShopUI>()->Hide();
  }
}

TEST_F(LobbyAnalyticsTest, ALockedGearSlotIsReportedOnlyWithoutCoupons) {
  ShowUI<FunGearUI>();
  EXPECT_EQ(Reported("FunGearUI"), 1);
  GetUI<FunGearUI>()->Hide();
  // A single coupon is enough to silence the report, so the total stays at 1.
  UserItemData_Utility::GrantRewardKeys({"NoAdCoupon_1"});
  ShowUI<FunGearUI>();
  EXPECT_EQ(Reported("FunGearUI"), 1);
}

TEST_F(LobbyAnalyticsTest, AHeroLevelUpIsReportedWhenTheHeroListIsOpen) {
  UserItemData_Utility::GrantRewardKeys({"Hero_10001_1", "Coin_900000", "HeroSplinter_1_5000"});
  // Both rounds raise the level, leaving the hero at 3, but only the second, made after the hero
  // list was opened, sends an event. That is why the single report carries target level 3.
  for (const bool fromTheList : {false, true}) {
    if (fromTheList) Drive("tap BottomUI.m_BottomCom.m_tHeroBtn\nwait 1");
    HeroDetailUI::Open("10001");
    Drive("wait 1");
    GetUI<HeroDetailUI>()->LvUpBtnOnClick();
    Drive("wait 1");
    GetUI<HeroDetailUI>()->Hide();
  }
  EXPECT_EQ(UserItemData_Utility::GetItem("10001")->level, 3);
  EXPECT_THAT(Events("soldier_levup"), ElementsAre(HasSubstr(R"("target_level":3)")));
}

}  // namespace
