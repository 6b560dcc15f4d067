/*
 * Checks that the main button of the rating window sends either a rating request or a jump to the
 * fans page, depending on the star tapped last.
 */
#include "playerdata/save/KeyValues.h"
#include "tests/services/ServicesTest.h"

using RatingTest = ServicesTest;

TEST_F(RatingTest, TheMainButtonFollowsTheStarsLastChosen) {
  const auto answer = [this](const std::string& stars) {
    // Clears earlier requests, so each answer counts only its own round.
    requests.clear();
    Drive("show RatingUI\nwait 1\n" + stars + "tap RatingUI.m_useBtn\nwait 1");
    return std::make_pair(Sent("Func", "requestUserRating", "Func").size(),
                          Sent("Func", "jumpToFansPage", "Func").size());
  };
  EXPECT_EQ(answer("tap RatingUI.m_p5\n"), std::make_pair(size_t{1}, size_t{0}));
  EXPECT_EQ(answer("tap RatingUI.m_p5\ntap RatingUI.m_p3\n"), std::make_pair(size_t{0}, size_t{1}));
  // With no star tapped in this round the button leads to the fans page, so the five stars of the
  // first round are not remembered.
  EXPECT_EQ(answer(""), std::make_pair(size_t{0}, size_t{1}));
  EXPECT_FALSE(IsShown("RatingUI"));
  EXPECT_EQ(GetUserKVData("RatingCount")->v, 3000);
}
