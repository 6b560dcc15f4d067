/*
 * Checks the endless mode's seasons, reward pools, offer rolls and daily data. A test plants
 * rules, table rows or saved values through the shared fixture, calls a refresh of the endless
 * utility, and reads the outcome back through its getters. Saved state carries over from step to
 * step inside a test, so the order of the calls is part of what is checked.
 */
#include <set>

#include "config/tables/lottery/LotteryData.h"
#include "playerdata/endless/UserEndlessData_Utility.h"
#include "tests/support/GrowthTest.h"

namespace {

namespace endless = UserEndlessData_Utility;
using EndlessDataTest = GrowthTest;

TEST_F(EndlessDataTest, ASeasonEndsAtMidnightAndKeepsItsProgressUntilConfirmed) {
  SetRules(R"([{"Setting": "EndlessModeUnlock", "F2": 7}])");
  ClearUserKVData("EndlessSeasonTime");
  // The clock has to be set before the refresh, because the index read afterwards is the one that
  // the refresh has saved.
  const auto seasonAt = [](const char* time) {
    SetNow(At(time));
    endless::RefreshEndlessSeason();
    return endless::GetEndlessSeasonIndex();
  };
  EXPECT_EQ(seasonAt("2024-03-10 15:00:00"), 1);
  Grant({"EndlessPassAp_40"});
  endless::SetEndlessSeasonMaxWave(12);
  // A lower wave must not replace the best one, which is why 12 is still read further down.
  endless::SetEndlessSeasonMaxWave(5);
  UserDoc().fund.endVip1 = true;
  EXPECT_EQ(seasonAt("2024-03-16 23:59:59"), 1);
  EXPECT_EQ(seasonAt("2024-03-17 00:00:00"), 2);
  // Eleven weeks have gone by, yet the index rises by one only, from 2 to 3. The new season runs
  // seven days from the refresh date, so it ends at midnight on 8 June.
  EXPECT_EQ(seasonAt("2024-06-01 08:00:00"), 3);
  EXPECT_EQ(endless::GetEndlessSeasonEndTime().ToSeconds(), At("2024-06-08"));
  EXPECT_TRUE(endless::IsShowEndlessSeasonUI());
  EXPECT_EQ(endless::GetEndlessSeasonMaxWave(), 12);

  endless::ClearDataOnSeasonSwitch(true);
  EXPECT_FALSE(endless::IsShowEndlessSeasonUI() || UserDoc().fund.endVip1);
  EXPECT_EQ(Owned("EndlessPassAp") + endless::GetEndlessSeasonMaxWave(), 0);
}

TEST_F(EndlessDataTest, SeasonsCycleThroughTheCompleteVariants) {
  // Variant 3 has a row for pool 2 alone and is therefore left out of the cycle. Seasons 1 to 5
  // give the plain pool, _1, _2, the plain pool and _1 again.
  SetRows<LotteryDataHandler>(Numbered(5, R"({"LotteryID": "EndlessBonus#_1"}, {"LotteryID": "EndlessBonus#_2"},
    {"LotteryID": "EndlessBonus2_3"})"));
  float season = 0;
  for (const std::string variant : {"", "_1", "_2", "", "_1"}) {
    GetUserKVData("EndlessSeasonTime")->v = ++season;
    EXPECT_EQ(endless::GetCurrentSeasonRewardPool("EndlessBonus2"), "EndlessBonus2" + variant);
  }
}

TEST_F(EndlessDataTest, RollsKeepLocksAndOnlyVideosBringWhatThePlayerLacks) {
  const endless::OfferSources sources{.current = {"a", "b", "c", "d"},
                                      .owned = {"a", "b", "c", "d", "e"},
                                      .notOwned = {"x"},
                                      .all = {"z"},
                                      .locked = {"b"}};
  endless::OfferSources complete = sources;
  complete.notOwned.clear();
  std::set<std::string> seen[2];
  // Rolls are random, so the flag alternates and what was offered is gathered over fifty rolls of
  // each kind. The locked "b" has to stay in the second slot every time, with four different
  // entries in the offer.
  for (int roll = 0; roll < 100; ++roll) {
    const Texts offer = endless::RefreshList(roll % 2, sources);
    EXPECT_EQ(offer.at(1), "b");
    EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), 4u);
    seen[roll % 2].insert(offer.begin(), offer.end());
    // With nothing left that the player lacks, the roll falls back on the full list.
    EXPECT_TRUE(Contains(endless::RefreshList(true, complete), "z"));
  }
  EXPECT_EQ(seen[0], (std::set<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_TRUE(seen[1].contains("x"));
}

TEST_F(EndlessDataTest, ADayOffersHeroesAtTheAverageLevelAndRefillsTheCounters) {
  Grant({"Hero_10002_1"});
  endless::SetLockTheInformation(EndlockType::lockHero, {"10001"});
  UserDoc().levelProgress.unLockLevels.push_back("10004");
  // The two levels differ by one, and their average is rounded up: 10 and 9 give 9.5, offered as
  // 10. Rarity rises by one for each ten levels and starts again at 1 after level 50.
  for (const auto& [level, rare] : {std::pair(10, 1), {11, 2}, {50, 5}, {51, 1}}) {
    Unit("10001").level = level;
    Unit("10002").level = level - 1;
    endless::DailyData();
    ASSERT_EQ(endless::GetEndlessHero().size(), 2u);
    EXPECT_EQ(endless::GetEndlessHeroLevel()->level, level);
    EXPECT_EQ(endless::GetEndlessHeroLevel()->rare, rare);
    EXPECT_NE(endless::GetEndlessEnemy().at(0), endless::GetEndlessEnemy().at(1));
  }
  EXPECT_TRUE(endless::GetLockTheInformation(EndlockType::lockHero).empty());
  EXPECT_EQ(endless::GetEndlessData().endlesschallenge, 4);
  // The daily refill leaves two refreshes. The third call finds none and stays at 0 instead of
  // going negative.
  for (const int left : {1, 0, 0}) {
    endless::SetEndlessRefresh(0);
    EXPECT_EQ(endless::GetEndlessRefreshNumber(), left);
  }
}

}  // namespace
