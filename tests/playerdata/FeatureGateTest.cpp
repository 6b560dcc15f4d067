/*
 * Checks when features and the rating prompt become available, by changing the player's progress,
 * failures, purchases, guides or clock and asking again. Most checks come in pairs, closed before
 * the change and open after it, so a gate that is simply open would fail too.
 */
#include "config/ConfigModule.h"
#include "playerdata/features/UserData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "tests/support/PlayerTest.h"

namespace UserData_Utility {
namespace {

class FeatureGateTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    Settings().IsGuidance = true;
  }
};

TEST_F(FeatureGateTest, FeaturesOpenAtTheirStage) {
  SetRules(
      R"([{"Setting": "DifficultyLevelUnlock", "F1": 10011, "F2": 10013}, {"Setting": "LimitTimeGiftPack", "F1": 10015}])");
  const std::pair<const char*, const char*> gates[] = {
      {"Shop", "10002"},   {"Task", "10005"}, {"Vip", "10007"}, {"Degree", "10012"}, {"NightmareDegree", "10014"},
      {"Sticker", "10015"}};
  // Stages pile up from one round to the next, so the list must stay in ascending order: each
  // feature is tested as closed with all the earlier stages open. Degree's rule names 10011, yet
  // it opens with 10012.
  for (const auto& [feature, stage] : gates) {
    EXPECT_FALSE(IsUnUnlock(feature)) << feature;
    UserDoc().levelProgress.unLockLevels.push_back(stage);
    EXPECT_TRUE(IsUnUnlock(feature)) << feature;
  }
}

TEST_F(FeatureGateTest, ALossOrAPurchaseOpensSomeEarly) {
  EXPECT_FALSE(IsUnUnlock("TimeLimitBuff") || IsUnUnlock("Fun"));
  AddFailedTime();
  UserVipData_Utility::VipRechargeStatistics(0.99f);
  EXPECT_TRUE(IsUnUnlock("TimeLimitBuff") && IsUnUnlock("Fun"));
}

TEST_F(FeatureGateTest, WithoutTutorialsOnlyTheStateOfTheGameKeepsAFeatureClosed) {
  EndGuide("first");
  EXPECT_TRUE(IsEndGuide("first"));
  EXPECT_FALSE(IsEndGuide("second") || IsUnUnlock("RiskVip"));
  // The ban makes even a guide that was not ended count as ended, and opens features without any
  // stage being added.
  UserDoc().banGuide = true;
  EXPECT_TRUE(IsEndGuide("second") && IsUnUnlock("RiskVip") && IsUnUnlock("Patrol"));
  EXPECT_FALSE(IsUnUnlock("King") || IsUnUnlock("StageGift"));
}

TEST_F(FeatureGateTest, TheRatingPromptComesOnceADayUntilAnsweredOftenEnough) {
  SetRules(R"([{"Setting": "ReviewConfig", "F1": 600, "F2": 60, "F3": 2, "F4": 10}])");
  ClearUserKVData("RatingCount");
  // Loads the player at the given time and moves the clock on second by second. Returns the first
  // second that prompts, or -1 if none below 1000 does, which leaves room for the longest wait of
  // 600.
  const auto secondsUntilPrompt = [&](const char* start) {
    LoadAt(At(start));
    for (int seconds = 0; seconds < 1000; ++seconds) {
      SetNow(At(start) + seconds);
      if (IsCanShowRating()) return seconds;
    }
    return -1;
  };
  EXPECT_EQ(secondsUntilPrompt("2027-01-04"), 600);
  SetRateCount(1);
  EXPECT_EQ(secondsUntilPrompt("2027-01-04 18:00:00"), -1);
  // After one answer the next day's wait is F2's 60 seconds instead of F1's 600. A second answer
  // reaches F3's 2 and ends the prompts.
  EXPECT_EQ(secondsUntilPrompt("2027-01-05"), 60);
  SetRateCount(1);
  EXPECT_EQ(secondsUntilPrompt("2027-01-06"), -1);
}

}  // namespace
}  // namespace UserData_Utility
