/*
 * Checks what memberships and timed boosts give the player, and for how long. The fixture sets the
 * card and power rules and starts each test at ten in the morning of 4 January 2027, so the
 * expected dates can be counted from there. Tests then grant cards or set memberships, move the
 * clock directly or through a new start, and read the perks back.
 */
#include "config/MyGameConfig.h"
#include "config/tables/shop/StoreData.h"
#include "config/tables/shop/VIPData.h"
#include "config/tables/text/LocalizationData.h"
#include "playerdata/perks/UserTimeLimitedBuffData_Utility.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/stores/ResourceStores.h"
#include "tests/support/PlayerTest.h"

namespace UserVipData_Utility {
namespace {

class PerkTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    SetRules(
        R"([{"Setting": "VIPCard", "F1": 1, "F2": 3}, {"Setting": "BUFF_Power", "F1": 5, "F2": 2, "F3": 3, "F4": 10}])");
    SetNow(At("2027-01-04 10:00:00"));
  }
};

// The first number of a card picks its length from the VIPCard rule and the second is how many are
// granted. Two cards of 3 days lead from the 4th to the end of the 10th, and one card of 1 day
// moves that to the end of the 11th.
TEST_F(PerkTest, CardsAddUpAndEndWithTheirLastDay) {
  Grant({"VIPCard_2_2"});
  EXPECT_EQ(GetVipTime(), At("2027-01-10 23:59:59"));
  Grant({"VIPCard_1_1"});
  SetNow(At("2027-01-11 23:59:59"));
  EXPECT_TRUE(IsVipActive());
  EXPECT_FALSE(IsSVipActive());
  SetNow(At("2027-01-12"));
  EXPECT_FALSE(IsVipActive());
  // A granted card is used up at once and does not stay in the item list.
  EXPECT_EQ(UserItemData_Utility::GetItem("VIPCard"), nullptr);
}

TEST_F(PerkTest, TheDailyRewardCanBeClaimedOnceOnEachDayOfAMembership) {
  SetSVipTime(1);
  SetToDaySVIPReward();
  SetSVipTime(1);  // Bought again on the same day.
  EXPECT_EQ(GetToDaySVIPReward(), 1);
  LoadAt(At("2027-01-05"));
  EXPECT_EQ(GetToDaySVIPReward(), 0);
  SetToDaySVIPReward();
  LoadAt(At("2027-01-05 20:00:00"));
  EXPECT_EQ(GetToDaySVIPReward(), 1);

  // The claim made on the 5th must not count against a card granted on the 20th.
  LoadAt(At("2027-01-20"));
  Grant({"SVIPCard_1_1"});
  EXPECT_EQ(GetToDaySVIPReward(), 0);
}

TEST_F(PerkTest, TheDailyCouponIsNotGivenTwice) {
  SetRows<VIPDataHandler>(R"([{"Type": "VIP", "Reward": "Gem_10", "Perquisite2": "Store_6001_1"}])");
  // FreeLimit lists the free uses without a card, with VIP and with SVIP, so the coupon needs the
  // membership set below.
  SetRows<StoreDataHandler>(R"([{"ID": "6001_1", "Reward": "NoAdCoupon_2", "FreeLimit": ["0", "1", "1"]}])");
  SetVipTime(1);
  EXPECT_EQ(Join(GetVipOrSVip_DayItemRw(true, true), " "), "Gem_10 NoAdCoupon_2");
  kNoAdCouponStore.AddUse("6001_1", StoreUse::Free);
  EXPECT_EQ(Join(GetVipOrSVip_DayItemRw(true, true), " "), "Gem_10");
}

TEST_F(PerkTest, PerkTextsAndSpeedsFollowTheUpgrade) {
  SetRules(R"([{"Setting": "BattleSpeedVIP", "F1": 2, "F2": 1.5, "F3": 10020, "F4": 3, "F5": "2.5"},
    {"Setting": "AFKRewardsVIP", "F1": 0.15}])");
  // Underscores part the text into the lines expected below. The share 0.15 is shown as 15%, and
  // level 10020 as 20.
  PatchRows<LocalizationDataHandler>(R"([{"code": "VIPUI_100_B", "EN": "x[F1]_+[F2]%_x[F7] after [F6]"}])");
  MyGameConfig::abtest2_b = true;
  EXPECT_EQ(GetVipAbilityInfos(), (std::vector<std::string>{"x2", "+15%", "x3 after 20"}));
  EXPECT_EQ(GetBattleTimeSpeed(false, false), 1.5f);
  // Opening 10021, the level after F3's 10020, raises the speed from 1.5 to 2.5 while the flag is
  // on.
  UserDoc().levelProgress.unLockLevels.push_back("10021");
  EXPECT_EQ(GetBattleTimeSpeed(false, false), 2.5f);
  MyGameConfig::abtest2_b = false;
  EXPECT_FALSE(GetBattleSpeedUpgrade());
}

TEST_F(PerkTest, SvipPerkLinesCountTheirHoursAndRuns) {
  // The time rule is in minutes: 60 gives "1 hour" and 960 gives "16 hours", which covers both
  // singular and plural.
  for (const auto& [minutes, runs, hours, runLine] : std::vector<std::tuple<int, int, std::string, std::string>>{
           {60, 1, "Patrols last up to 1 hour", "1 more endless run a day"},
           {960, 2, "Patrols last up to 16 hours", "2 more endless runs a day"},
       }) {
    SetRules(fmt::format(R"([{{"Setting": "BattleSpeedSVIP", "F1": 3}}, {{"Setting": "AFKRewardsSVIP", "F1": 0.2}},
      {{"Setting": "AFKRewardsTimeSVIP", "F1": {}}}, {{"Setting": "StaminaSVIP", "F1": 30}},
      {{"Setting": "SVIPEndlessMode", "F1": {}}}])",
                         minutes, runs));
    const std::vector<std::string> lines = GetSVipAbilityInfos();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Battle speed x3 at any time");
    EXPECT_EQ(lines[3], hours);
    EXPECT_EQ(lines[4], "Room for 30 more energy");
    EXPECT_EQ(lines[5], runLine);
  }
}

TEST_F(PerkTest, BoostsGrowWithUseRunOutAndAreFullForMembers) {
  using namespace UserTimeLimitedBuffData_Utility;
  const auto bonuses = [] { return std::tuple(GetBuffByPower(), GetBuffByCoin(), GetBuffByHp()); };
  for (const char* boost : {"PowerBuff", "HPBuff", "HPBuff", "HPBuff"}) {
    SetVideoTimes(boost);
    SetBuffTime(boost);
  }
  // A boost still counts at exactly 1200 seconds and ends one second later. Coins had no video, so
  // they stay at 0.
  SetNow(Now() + 1200);
  EXPECT_EQ(bonuses(), std::tuple(11, 0, 9));
  SetNow(Now() + 1);
  EXPECT_EQ(bonuses(), std::tuple(0, 0, 0));
  // The boosts have run out by now, so the full values come from the membership alone.
  SetVipTime(1);
  EXPECT_EQ(bonuses(), std::tuple(20, 20, 25));
}

}  // namespace
}  // namespace UserVipData_Utility
