/*
 * Checks the fund ladder both as a bare object and through its page. Small reward tables replace
 * the real ones, points and bought tracks are put into the save, and the tests then compare what
 * is listed, claimed and shown. The page tests keep one page open and call Init after each change
 * to the save, so they also cover refreshing a page in place.
 */
#include "config/tables/shop/FundData.h"
#include "engine/core/Text.h"
#include "kernel/ResPath.h"
#include "playerdata/endless/EndlessSeason.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/stores/UserFundData_Utility.h"
#include "tests/support/PlayerTest.h"
#include "ui/screens/profile/funds/AllFundUI.h"
#include "ui/screens/profile/funds/Fund.h"
#include "views/UI_AllFundUI.h"
#include "views/UI_FundTeam.h"
#include "views/UI_Fund_Lock.h"
#include "views/UI_VipBtn.h"

namespace {

class FundScreenTest : public PlayerTest {};

TEST_F(FundScreenTest, TheLadderClaimsWhatTheFundListsUpToTheLastRungReachedInTableOrder) {
  // The rungs are out of order on purpose. With 7 points x_1 and x_5 are reached and x_10 is not,
  // but x_5 stands at index 2, so the claim takes everything up to there, x_10 included.
  SetRows<EndlessFundDataHandler>(R"([{"ID": "x_1", "FundBonus": "a1", "VipBonus2": "a2"},
    {"ID": "x_10", "FundBonus": "b1", "VipBonus2": "b2"}, {"ID": "x_5", "FundBonus": "c1", "VipBonus2": "c2"},
    {"ID": "x_20", "FundBonus": "d1", "VipBonus2": "d2"}])");
  Grant({"EndlessPassAp_7"});
  // The two flags are the bought tracks: the second is bought and the third is not.
  UserFundData_Utility::SetEndVipData(0, 0, 0, true, false);

  Fund ladder(Fund::kEndless);
  EXPECT_EQ(ladder.LastReached(), 2);
  EXPECT_EQ(ladder.StateOf(1, 0), Fund::kAhead);  // Shown as ahead, yet the claim takes it.
  EXPECT_EQ(ladder.StateOf(2, 2), Fund::kNotBought);
  // Read before the claim, which empties the list. Rewards come track by track, not rung by rung:
  // all of the free track first, then the bought one.
  const std::string listed = Join(UserFundData_Utility::GetEndVipAwardList(0), " ");
  EXPECT_EQ(listed, "a1 b1 c1 a2 b2 c2");
  EXPECT_EQ(Join(ladder.ClaimAll(), " "), listed);
  EXPECT_FALSE(Fund(Fund::kEndless).CanClaimAny());
  EXPECT_TRUE(UserFundData_Utility::GetEndVipAwardList(0).empty());
}

TEST_F(FundScreenTest, EachFundAndEachSeasonsParityHasItsOwnHeader) {
  // Only fund 2 depends on the season, with a suffix that matches (season - 1) % 2: season 3 gives
  // 0 and season 2 gives 1. Season 0 gives -1, since the remainder in C++ keeps the sign.
  const std::tuple<int, int, const char*> cases[] = {{0, 1, "zl_topbg_0"},   {1, 1, "zl_topbg_1"},
                                                     {2, 1, "zl_topbg_2_0"}, {2, 2, "zl_topbg_2_1"},
                                                     {2, 3, "zl_topbg_2_0"}, {2, 0, "zl_topbg_2_-1"}};
  Drive("show AllFundUI\nwait 0.5");
  for (const auto& [type, season, header] : cases) {
    SCOPED_TRACE(fmt::format("fund {}, season {}", type, season));
    EditUserKVData("EndlessSeasonTime")->v = season;
    // Makes sure that the edited key is the one the season is read from, before a header is
    // blamed.
    ASSERT_EQ(UserEndlessData_Utility::GetEndlessSeasonIndex(), season);
    GetUI<AllFundUI>()->Init(type);
    EXPECT_EQ(GetUI<AllFundUI>()->view->m_n4->Url(), ResPath::GetItem_UIBG(header));
    Drive("wait 0.1\naudit");
  }
}

// The first rung carries the tracks' buttons until it is reached. A track with nothing claimed and nothing to claim
// keeps its button's place unseen, since its last page says that all is claimed.
TEST_F(FundScreenTest, ATrackThatHasClaimedNothingYetDoesNotSayClaimed) {
  // These values are compared with the page index of the button's controller, so their order must
  // stay that of its pages.
  enum TrackPage { kForSale, kHasRewards, kDone };
  SetRows<EndlessFundDataHandler>(R"([{"ID": "x_10", "FundBonus": "Gem_1", "VipBonus2": "Gem_2", "VipBonus3": "Gem_3"},
    {"ID": "x_20", "FundBonus": "Gem_4", "VipBonus2": "Gem_5", "VipBonus3": "Gem_6"}])");
  struct Case {
    const char* deed;
    std::function<void()> act;
    std::array<int, Fund::kTrackCount> pages;
    std::array<bool, Fund::kTrackCount> isShown;
  };
  // The cases build on each other: each deed adds to the save left by the one before, so they
  // cannot be reordered or run alone.
  const Case cases[] = {
      {"nothing yet", [] {}, {kDone, kForSale, kForSale}, {false, true, true}},
      {"the second track bought",
       [] { UserFundData_Utility::SetEndVipData(0, 0, 0, true, false); },
       {kDone, kDone, kForSale},
       {false, false, true}},
      {"the first rung reached",
       [] { Grant({"EndlessPassAp_10"}); },
       {kHasRewards, kHasRewards, kForSale},
       {true, true, true}},
      {"all of it claimed",
       [this] { Drive("tap AllFundUI.m_FundCom.m_List0[0].m_lv.m_Btn_vip0\nwait 0.5"); },
       {kDone, kDone, kForSale},
       {true, true, true}},
  };
  const int gems = Owned("Gem");
  Drive("show AllFundUI\nwait 0.5");
  for (const auto& [deed, act, pages, isShown] : cases) {
    SCOPED_TRACE(deed);
    act();
    GetUI<AllFundUI>()->Init(Fund::kEndless);
    const UI_Fund_Lock& rung = *Cast<UI_FundTeam>(GetUI<AllFundUI>()->view->m_FundCom->m_List0->CellOf(0))->m_lv;
    const std::array buttons{rung.m_Btn_vip0, rung.m_Btn_vip1, rung.m_Btn_vip2};
    for (int track = 0; track < Fund::kTrackCount; ++track) {
      EXPECT_EQ(buttons[track]->m_c1->Index(), pages[track]) << "track " << track;
      // A button counts as shown only if it is both visible and touchable. A hidden one keeps its
      // place through its alpha, so a visibility flag would not tell.
      EXPECT_EQ(buttons[track]->Alpha() > 0 && buttons[track]->IsTouchable(), isShown[track]) << "track " << track;
    }
  }
  // Gem_1 and Gem_2 make 3. Gem_3 belongs to the track that was not bought, and the second rung is
  // not reached.
  EXPECT_EQ(Owned("Gem") - gems, 3) << "the first rung of the free and of the bought track";
}

}  // namespace
