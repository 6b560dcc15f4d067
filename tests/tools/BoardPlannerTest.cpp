#include "tests/support/BoardTest.h"
#include "tools/drive/play/BoardPlanner.h"

namespace {

class BoardPlannerTest : public BoardTest {
 protected:
  /// A speed gear on the board that sells for `sale` coins.
  PiecePtr PutSpeedGear(int x, int sale) { return Put(x, 0, {.id = PieceId::SpeedGear, .coin = 2 * sale}); }
};

// A foe can break every hero on the board between waves, and the fight does not start without one: then the
// coins for a new hero come from a sale.
TEST_F(BoardPlannerTest, SellsWhatPaysForAHeroWhenNoneIsOnTheBoard) {
  struct Case {
    const char* name;
    int coin;
    std::vector<int> sales;   ///< Of the speed gears on the board, from the left.
    std::optional<int> sold;  ///< Which of them.
  };
  const Case cases[] = {
      {"the smallest sale that is enough", 19, {20, 9, 30}, 1},
      {"the largest when none is enough alone", 10, {9, 12, 3}, 1},
      {"nothing when all of them are not enough", 10, {9, 5}, std::nullopt},
      {"nothing when the coins pay", 28, {9}, std::nullopt},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    board->roleList.clear();
    for (const CellPtr& cell : board->gridList) cell->roleDataUuid = -1;
    board->coin = test.coin;
    PutSource(5, 3);
    Offer({.creatID = kHero, .coin = 40});
    Offer({.creatID = kHero, .coin = 28});
    std::vector<PiecePtr> gears;
    for (int x = 0; x < std::ssize(test.sales); ++x) gears.push_back(PutSpeedGear(x, test.sales[x]));

    const std::optional<int> sold = PieceToSell(*board);
    EXPECT_EQ(sold, test.sold ? std::optional(gears[*test.sold]->uuid) : std::nullopt);
  }
}

TEST_F(BoardPlannerTest, SellsOnlyAFreePieceAndOnlyWhileNoHeroWorks) {
  board->coin = 0;
  PutSpeedGear(0, 30)->isPosLock = true;
  const PiecePtr free = PutSpeedGear(1, 30);
  EXPECT_EQ(PieceToSell(*board), std::nullopt) << "no hero to buy";

  Offer({.creatID = kHero, .coin = 28});
  EXPECT_EQ(PieceToSell(*board), free->uuid) << "the pinned gear stays";
  PutHero(3, 3)->creatSpeed = 0.5f;
  EXPECT_EQ(PieceToSell(*board), std::nullopt) << "a hero at work";
}

}  // namespace
