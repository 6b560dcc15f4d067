/*
 * Edits the board as a player would, by dragging from point to point and clicking buttons, and
 * checks places, prices and stars afterwards. The tests put pieces on cells or among the offers,
 * open the view, and then act through fingers or the HUD, so the pieces and most flags have to be
 * set before Open. The board starts with 100 coins, which the expected sums build on. The last
 * test replaces fixed cases with random drags and checks rules that must hold after each of them.
 */
#include "battle/board/FormationSystem.h"
#include "battle/board/editor/Merging.h"
#include "battle/board/pieces/GearCards.h"
#include "config/ConfigModule.h"
#include "config/tables/tasks/TaskData.h"
#include "ecs/components/FormationRoleComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TransformComponent.h"
#include "engine/core/Random.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskProgress.h"
#include "tests/support/BoardTest.h"
#include "tests/support/ConsoleLines.h"

namespace {

using BoardEditingTest = BoardTest;

// One hero goes through the whole life of a piece. The coins run 100 - 15 - 7 = 78, then 63 for
// the twin that is merged in, and the sale returns half of the 30 that both heroes cost.
TEST_F(BoardEditingTest, APieceIsBoughtMovedSwappedMergedAndSold) {
  const PiecePtr hero = Offer({.creatID = kHero, .coin = 15});
  const PiecePtr twin = Offer({.creatID = kHero, .coin = 15});
  const PiecePtr gear = Offer({.id = PieceId::SpeedGear, .coin = 7});
  Open();
  EXPECT_NEAR(Distance(Cell(0, 0), Vec3(-9.25f, 0, -18.95f)), 0, 0.02f);
  EXPECT_NEAR(Distance(Slot(gear), Vec3(5, 0, -28.23f)), 0, 0.01f);

  Drag({Slot(hero), Cell(0, 0)});
  Drag({Slot(gear), Cell(2, 1)});
  EXPECT_EQ(At(0, 0), hero);
  EXPECT_EQ(board->coin, 78);

  // The first drag moves to an empty cell, while the second lands on the gear and swaps the two.
  // Neither costs a coin, as both pieces are already paid for.
  Drag({Cell(0, 0), Cell(3, 3)});
  Drag({Cell(3, 3), Cell(2, 1)});
  EXPECT_EQ(At(0, 0), nullptr);
  EXPECT_EQ(At(2, 1), hero);
  EXPECT_EQ(At(3, 3), gear);
  EXPECT_EQ(hero->angleOffset, 0);
  EXPECT_EQ(gear->angleOffset, 22.5f);

  Drag({Slot(twin), Cell(2, 1)});
  EXPECT_EQ(hero->star, 2);
  EXPECT_FALSE(Owns(twin));
  EXPECT_EQ(board->coin, 63);

  Drag({Cell(2, 1), SellButton()});
  EXPECT_FALSE(Owns(hero));
  EXPECT_EQ(board->coin, 63 + 15);
}

// The held gear is used up and the placed one keeps its identity. It remembers 7 + 7 = 14 as its
// price for a later sale, and the merge pays back combieAddCoin after the 7 have been taken.
TEST_F(BoardEditingTest, TwoEqualSpeedGearsMakeOneOfTheNextStarWithItsEffectsOnItsView) {
  PatchRows<TaskDataHandler>(R"([{"ID": "MergeGears", "TaskTrackingID": "SyntheticGears2X", "Target": [10]}])");
  board->combieAddCoin = 5;
  const PiecePtr placed = Offer({.id = PieceId::SpeedGear, .coin = 7});
  const PiecePtr held = Offer({.id = PieceId::SpeedGear, .coin = 7});
  Open();
  Drag({Slot(placed), Cell(2, 1)});
  // The place is noted before the merge, so that the effect is compared with where the piece was
  // really shown and not with a computed cell.
  const Vec3 shownAt = BoardScene::PlaceOf(BoardScene::FindPieceView(view->gridKuaiId, placed->uuid));
  const int coins = board->coin;

  Drag({Slot(held), Cell(2, 1)});
  EXPECT_EQ(std::tuple(placed->star, placed->needCoin, placed->oldNeedCoin), std::tuple(2, 0, 14));  // Paid for.
  EXPECT_FALSE(Owns(held));
  EXPECT_EQ(FormatioUtility::GetInGridRoleUUIDs(*board), std::vector{placed->uuid});
  EXPECT_EQ(board->coin, coins - 7 + 5);
  EXPECT_EQ(UserTaskData_Utility::GetUserTaskData("MergeGears")->count, 1);
  // Exactly one star-up effect may exist; a second one, or one at the held piece's slot, would
  // fail here.
  std::vector<Vec3> effects;
  for (const Ptr<EcsEntity> entity : World()->GetEntitys<Render3DComponent, TransformComponent>()) {
    if (entity->Get<Render3DComponent>()->prefabName == PrefabName::Base_MyFormation_StarUpEffect)
      effects.push_back(entity->Get<TransformComponent>()->pos);
  }
  ASSERT_EQ(effects.size(), 1);
  EXPECT_NEAR(Distance(effects[0], shownAt), 0, 0.01f);
}

// Dice that are shared by seed stay in step only if each action takes a fixed number of draws. The
// first two values are noted and the seed is set again; after the merge the next draw must be the
// second value.
TEST_F(BoardEditingTest, AMergeTakesOneDrawFromTheBattlesDice) {
  const PiecePtr placed = Put(2, 1, {.id = PieceId::SpeedGear});
  const PiecePtr held = Offer({.id = PieceId::SpeedGear});
  Open();
  // Merging is called directly, without a drag, so the pair that a drag would have picked up is
  // listed by hand.
  view->upRoleIdList = {placed->id, held->id};
  GameCore::netFrame = true;
  GameCore::SetRandomSeed(7);
  const float first = GameCore::Random(), second = GameCore::Random();
  GameCore::SetRandomSeed(7);

  const ConsoleLines log;
  Merging::CombieAndStarUp(*BoardView::Of(viewEntity), *held, *placed);
  EXPECT_EQ(GameCore::Random(), second);
  // The flag is global, so it is cleared before the remaining checks.
  GameCore::netFrame = false;
  // A draw below 1 becomes 0 or 1, for example 0.7 * 2 = 1.4 and so 1. The log must show that same
  // number.
  const int drawn = ToInt(std::floor(first * 2));
  EXPECT_THAT(log.text, testing::HasSubstr(fmt::format("合成90002 90002 {} 2 90002 90002\n", drawn)));
}

// Each drop has one reason to be refused: a price of 101 against 100 coins, two unlike pieces, a
// power source or pinned gear that may not move, goals that are held by those or lie off the
// board, and a visit to the sell button that does not end there.
TEST_F(BoardEditingTest, RefusedDropsChangeNothing) {
  const PiecePtr source = PutSource(0, 0);
  const PiecePtr placed = PutHero(1, 0);
  const PiecePtr pinned = PutGear(2, 0, GearFun::AddManpower);
  pinned->isPosLock = pinned->isBringGear = true;
  const PiecePtr dear = Offer({.creatID = kHero, .coin = 101});
  const PiecePtr other = Offer({.id = PieceId::SpeedGear, .coin = 1});
  Open();
  // The pedestal belongs to the pinned gear and must survive the attempt to lift it.
  const int pedestal = pinned->pedestalId;
  const Vec3 home = Slot(dear);

  Drag({home, Cell(1, 0)});
  Drag({Slot(other), Cell(1, 0)});
  Drag({Cell(0, 0), Cell(4, 0)});
  Drag({Cell(2, 0), Cell(4, 0)});
  for (const Vec3& goal : {Cell(0, 0), Cell(2, 0), Cell(3, 5)}) Drag({Cell(1, 0), goal});
  Drag({Cell(1, 0), SellButton(), Cell(1, 0)});
  RunSeconds(1);

  EXPECT_EQ(FormatioUtility::GetInGridRoleUUIDs(*board), (std::vector{source->uuid, placed->uuid, pinned->uuid}));
  EXPECT_EQ(At(1, 0), placed);
  EXPECT_EQ(placed->star, 1);
  EXPECT_EQ(board->coin, 100);
  EXPECT_NEAR(Distance(Slot(dear), home), 0, 0.01f);
  EXPECT_TRUE(World()->GetEntityByID(pedestal));
}

// The locked gear waits for a driven neighbour, and without a power source on the board it never
// gets one. Only the loose hero may bring up the sell button, and dropping the others on its place
// must still change nothing.
TEST_F(BoardEditingTest, OnlyAPieceThatCanBeCarriedAwayIsOfferedForSale) {
  const PiecePtr locked = PutGear(1, 0, GearFun::AddCoin);
  locked->isFixedEnable = false;
  locked->fixEnableMode = GearLock::kDrivenNeighbour;
  const PiecePtr pinned = PutGear(3, 0, GearFun::AddManpower);
  pinned->isPosLock = pinned->isBringGear = true;
  const PiecePtr loose = PutHero(5, 0);
  for (const PiecePtr& piece : {locked, pinned, loose}) piece->oldNeedCoin = 15;
  Open();

  const struct {
    PiecePtr piece;
    Vec3 cell;
    bool sells;
  } cases[] = {{locked, Cell(1, 0), false}, {pinned, Cell(3, 0), false}, {loose, Cell(5, 0), true}};
  for (const auto& c : cases) {
    Finger(TouchPhase::Began, c.cell);
    EXPECT_EQ(view->showSellBtn, c.sells) << c.piece->creatTargetFun;
    Finger(TouchPhase::Moved, SellButton());
    Finger(TouchPhase::Ended, SellButton());
    EXPECT_EQ(Owns(c.piece), !c.sells) << c.piece->creatTargetFun;
  }
  EXPECT_EQ(At(1, 0), locked);
  EXPECT_EQ(At(3, 0), pinned);
  // Half of 15 is rounded down to 7.
  EXPECT_EQ(board->coin, 100 + 7);
}

// The card is compared with the finger directly after the move, with only a small tolerance, so a
// card that glided slowly after the finger would fail.
TEST_F(BoardEditingTest, TheHeldPieceIsUnderTheFingerAtOnceAndCanBeCalledBack) {
  const PiecePtr hero = PutHero(1, 1);
  Open();
  Finger(TouchPhase::Began, Cell(1, 1));
  Finger(TouchPhase::Moved, Cell(4, 2));
  const int card = World()->Get<FormationRoleComponent>(view->moverID)->followUI;
  EXPECT_NEAR(Distance(BoardScene::NodeOf(card)->WorldPosition(), Cell(4, 2)), 0, 0.15f);
  EXPECT_EQ(Hud()->m_isShowHeroInfo->Index(), 1);

  FormationSystem::CancelDrag(viewEntity);
  // The finger is still down after the cancel, and lifting it over another cell must not drop the
  // piece there.
  Finger(TouchPhase::Ended, Cell(4, 2));
  EXPECT_EQ(At(1, 1), hero);
}

// The lightning is an entity of its own that the gear refers to by ID. Lifting the gear removes
// it, and the drop makes one at the new place, so the ID has to be read again afterwards.
TEST_F(BoardEditingTest, ALinkGearTakesItsLightningAlong) {
  PutHero(0, 0);
  PutHero(2, 0);
  const PiecePtr link = PutGear(1, 0, GearFun::LinkGears);
  link->funGearEffectPos = {{-1, 0}, {1, 0}};
  Open();
  const int lightning = link->showAddEffectId;
  ASSERT_TRUE(World()->GetEntityByID(lightning));

  Finger(TouchPhase::Began, Cell(1, 0));
  Finger(TouchPhase::Moved, Cell(4, 3));
  EXPECT_FALSE(World()->GetEntityByID(lightning));
  Finger(TouchPhase::Ended, Cell(4, 3));
  EXPECT_EQ(At(4, 3), link);
  EXPECT_NEAR(Distance(BoardScene::PlaceOf(link->showAddEffectId), link->teamPos), 0, 0.01f);
}

// The drag begins as a merge with the hero at (1, 0), but the bomb beside that hero clears the
// cell before the finger is lifted. The drop then has to place the wanted hero at star 1 for 15
// coins. The second offer costs 50, so buying the wrong piece after the list has shrunk would show
// in the coins.
TEST_F(BoardEditingTest, ABombDuringADragDoesNotChangeWhatIsBought) {
  const PiecePtr bomb = PutGear(0, 0, GearFun::Crump);
  bomb->freeF1 = 1;
  PutHero(1, 0);
  const PiecePtr wanted = Offer({.creatID = kHero, .coin = 15});
  Offer({.id = PieceId::SpeedGear, .coin = 50});
  Open();

  Finger(TouchPhase::Began, Slot(wanted));
  Finger(TouchPhase::Moved, Cell(1, 0));
  EXPECT_TRUE(view->isCanStarUp);
  bomb->freeF1 = 0;
  RunSeconds(1.1f);
  Finger(TouchPhase::Ended, Cell(1, 0));
  EXPECT_EQ(At(1, 0), wanted);
  EXPECT_EQ(wanted->star, 1);
  EXPECT_EQ(board->coin, 85);
}

// The prices of 500 are far above the 100 coins, so a purchase can only succeed by video or gems.
// The gem offer and the gem lock take 10 each, and the coins stay untouched.
TEST_F(BoardEditingTest, VideosAndGemsPayForOffersAndLocks) {
  Settings().noAd = true;
  UserItemData_Utility::GrantRewardKeys({"Gem_30"});
  const int gems = Wallet::OfPlayer().gems;
  const PiecePtr byVideo = Offer({.creatID = kHero, .coin = 500});
  const PiecePtr byGems = Offer({.id = PieceId::SpeedGear, .coin = 500});
  const PiecePtr locked = PutGear(5, 3, GearFun::AddManpower);
  byVideo->needVideo = locked->isBringGear = true;
  byGems->needGem = locked->needGem = 10;
  locked->isFixedEnable = false;
  locked->fixEnableMode = GearLock::kGems;
  Open();

  Drag({Slot(byGems), Cell(0, 0)});
  // A single point is a tap, which here asks to open the lock and needs the dialog's yes.
  Drag({Cell(5, 3)});
  Drive("wait 1\ntap DialogUI.m_window.m_YesBtn\nwait 1");
  Drag({Slot(byVideo), Cell(1, 0)});
  RunSeconds(3);
  EXPECT_EQ(At(0, 0), byGems);
  EXPECT_EQ(At(1, 0), byVideo);
  EXPECT_EQ(At(5, 3), locked);
  EXPECT_TRUE(locked->isFixedEnable);
  EXPECT_EQ(Wallet::OfPlayer().gems, gems - 20);
  EXPECT_EQ(board->coin, 100);
}

// Rerolls cost 5 and then 7, which uses up the 12 coins. The third click would cost 9 and does
// nothing. Starting the fight sets the price back to 5.
TEST_F(BoardEditingTest, RerollsGrowDearerAndTheFightNeedsADrivenProducer) {
  PutSource(0, 0);
  const PiecePtr hero = PutHero(2, 0);
  const PiecePtr stale = Offer({.id = PieceId::SpeedGear});
  board->coin = 12;
  board->reRollNeedAddCoin = 2;
  Open();

  for (int click = 0; click < 3; ++click) Hud()->m_ReRollBtn->FireClick();
  EXPECT_EQ(board->coin, 0);
  EXPECT_EQ(board->reRollNeedCoin, 9);
  EXPECT_FALSE(Owns(stale));
  EXPECT_EQ(FormatioUtility::GetNoInGridRoleUUIDs(*board).size(), 3u);

  // The hero at (2, 0) does not touch the source at (0, 0), so the fight is refused. One cell
  // further left it is driven and the fight begins.
  Hud()->m_FightBtn->FireClick();
  EXPECT_TRUE(board->isEditorMode);
  Drag({Cell(2, 0), Cell(1, 0)});
  Hud()->m_FightBtn->FireClick();
  EXPECT_FALSE(board->isEditorMode);
  EXPECT_EQ(hero->cdValue, 0);
  EXPECT_EQ(board->reRollNeedCoin, 5);
}

// The first row of six is paid in gems. The video is then started and the view opened again at
// once, so the reward has to reach the board without the view that asked for it.
TEST_F(BoardEditingTest, RowsOfSixCostGemsOrAVideoThatOutlastsTheView) {
  Settings().noAd = true;
  UserItemData_Utility::GrantRewardKeys({"Gem_30"});
  const int gems = Wallet::OfPlayer().gems;
  board->gemFresh = true;
  board->reRoll6NeedGem = 10;
  board->reRollRefrestMaxTime = 2;
  Open(0.1f);
  Hud()->m_ReAdRollBtn->FireClick();
  EXPECT_EQ(Wallet::OfPlayer().gems, gems - 10);
  EXPECT_EQ(board->roleList.size(), 6u);

  for (int click = 0; click < 2; ++click) {
    Hud()->m_ReAdRollBtn->FireClick();
    Open(3);
    // The limit is 2, and the second pass must leave both the count and the coupon price as the
    // first one left them.
    EXPECT_EQ(board->reRollRefrestTime, 2);
    EXPECT_EQ(board->reRollNeedNoAdCoupon, 2);
    EXPECT_EQ(view->haveRoleIds.size(), 6u);
  }
}

// The falling tile is an entity of its own for a while. Once it has landed exactly that one has to
// be gone, so the count drops by one.
TEST_F(BoardEditingTest, ANewTileFallsOntoItsCell) {
  board->gridList[0]->rogueId = "90001";
  board->newAddSpTileList = {board->gridList[0]};
  Open(1.5f);
  const size_t whileFalling = World()->GetAllEntity().size();
  RunSeconds(5);
  EXPECT_EQ(World()->GetAllEntity().size(), whileFalling - 1);
}

// No script is checked here, only the balance of coins and pieces after each random drag.
TEST_F(BoardEditingTest, RandomDragsNeitherLosePiecesNorCreateCoins) {
  PutSource(2, 1);
  PutSource(4, 2);
  for (int i = 0; i < 24; ++i) {
    // Both prices are even, so that half of them, or of any merged sum, is a whole number. A price
    // of 15 would sell for 7 and lower the worth by 8, and the check on the sum would fail through
    // rounding alone.
    const PieceOrder order =
        i % 3 ? PieceOrder{.creatID = kHero, .coin = 16} : PieceOrder{.id = PieceId::SpeedGear, .coin = 8};
    if (i % 4 == 0 && Count(board->roleList) < 12) Offer(order);
    if (!At(i % 6, i / 6) && Random::Value() < 0.6f) Put(i % 6, i / 6, order);
  }
  Open();
  // Buying and merging keep this sum; only a sale lowers it, by half the piece's price.
  const auto worth = [this] {
    int sum = board->coin;
    for (const PiecePtr& piece : board->roleList) sum += piece->oldNeedCoin - piece->needCoin;
    return sum;
  };
  // A few points are the sell button and some are the three offer slots at x = -5, 0 and 5. The
  // rest are spread beyond the grid's edges too, so that drops outside are covered.
  const auto somewhere = [this]() -> Vec3 {
    if (Random::Value() < 0.05f) return SellButton();
    if (Random::Value() < 0.2f) return {5 * Random::Range(-1, 2), 0, -28.23f};
    return {Random::Range(-12.0f, 12.0f), 0, Random::Range(-22.0f, -5.0f)};
  };

  for (int drag = 0; drag < 200; ++drag) {
    const int worthBefore = worth(), coinsBefore = board->coin;
    Drag({somewhere(), somewhere(), somewhere()});
    // Selling a hero that cost 16 brings 8 coins and removes 16 of value, so the worth falls by 8,
    // just what the coins have gained. For a purchase, a merge or a refused drop both sides are 0.
    ASSERT_EQ(worthBefore - worth(), std::max(board->coin - coinsBefore, 0));
    // After a finished drag no piece may still be held, the view must know as many pieces as the
    // board, and a piece lies on exactly one cell if it is paid for and on none if it is still an
    // offer.
    ASSERT_EQ(view->moverID, -1);
    ASSERT_EQ(view->haveRoleIds.size(), board->roleList.size());
    for (const PiecePtr& piece : board->roleList)
      ASSERT_EQ(FormatioUtility::GetGridByRoleUUID(*board, piece->uuid).size(), piece->needCoin == 0 ? 1u : 0u);
  }
}

}  // namespace
