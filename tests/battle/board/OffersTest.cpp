#include "battle/board/offers/FunGearUtility.h"
#include "battle/board/offers/RogueChooseUtility.h"
#include "tests/support/BoardTest.h"

namespace {

using namespace RogueChooseUtility;
using OffersTest = BoardTest;

int VideosIn(const PieceList& offers) {
  return static_cast<int>(std::ranges::count_if(offers, &FormatioRoleData::needVideo));
}

TEST_F(OffersTest, TheRulesOfTheWaveShapeTheRow) {
  PatchRows<GameRuleDataHandler>(R"([
    {"Setting": "GearCreatRule1", "F1": 1, "F2": 1}, {"Setting": "GearCreatRule3", "F1": 1, "F2": 1},
    {"Setting": "GearCreatRule4", "F1": 1, "F2": 1}, {"Setting": "GearCreatRule5", "F1": 0, "F2": 0},
    {"Setting": "GearCreatRule6", "F1": 0, "F2": 0}, {"Setting": "GearCreatRule7", "F1": 1, "F2": 1},
    {"Setting": "FunGearWeight", "F1": 500}, {"Setting": "UnitWeight", "F1": 500}])");
  board->funGearList = {std::make_shared<PlayerFunGearData>(PlayerFunGearData{"60003", 1})};
  for (int draw = 0; draw < 50; ++draw) {
    const PieceList offers = GetGearChoose(*board, true, false);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(std::ranges::count(offers, 1, &FormatioRoleData::star), 3);
    EXPECT_LE(std::ranges::count(offers, kHero, &FormatioRoleData::creatID), 1);
    EXPECT_LE(std::ranges::count_if(offers, &FormatioRoleData::isFunGear), 2);
  }
}

TEST_F(OffersTest, VideosStandInForCoinsThatThePlayerLacks) {
  PatchRows<GameRuleDataHandler>(R"([{"Setting": "BattleRefreshAd", "F3": 2, "F4": 0.5}])");
  EXPECT_EQ(VideosIn(GetGearChoose(*board, false, false)), 0);
  board->coin = 0;
  EXPECT_EQ(VideosIn(GetGearChoose(*board, true, false)), 0);
  EXPECT_EQ(VideosIn(GetGearChoose(*board, false, false)), 1);
  EXPECT_EQ(VideosIn(GetGearChoose(*board, false, true)), 4);
  board->startCreatSpItem = true;
  EXPECT_TRUE(GetGearChoose(*board, true, false).at(2)->needVideo);
  EXPECT_FALSE(board->startCreatSpItem);
}

TEST_F(OffersTest, EmptyTablesOfferNothing) {
  SetRows<RogueDataHandler>("[]");
  EXPECT_TRUE(GetGearChoose(*board, false, false).empty());
  EXPECT_TRUE(GetUpgradeList(*board).empty());
}

TEST_F(OffersTest, PricesFollowLevelsAndEntries) {
  PatchRows<FunGearDataHandler>(R"([{"ID": "60003", "Cost": 10, "CostUp": 3}])");
  EXPECT_EQ(Offer({.creatID = "60003", .forceLevel = 3})->needCoin, 16);
  EXPECT_EQ(Offer({.creatID = "60003", .coin = 2, .isForceCoin = true})->needCoin, 2);
  board->entryList = {"ReduceCostCoins*10001_25%", "ReduceCostCoins*10002_50%"};
  EXPECT_EQ(Offer({.creatID = kHero, .coin = 100})->needCoin, 75);
  EXPECT_EQ(FormatioUtility::ReduceHeroCoin(9, "1", {"ReduceCostCoins*1_120%"}), 1);
}

TEST_F(OffersTest, OnlyPlacedGearsCountTowardsTheirCap) {
  PatchRows<GameRuleDataHandler>(R"([{"Setting": "RandomFilterGear", "F5": "60001", "F6": "60003", "F7": ""}])");
  Offer({.creatID = "60001"});
  Put(0, 0, {.creatID = "60003"});
  EXPECT_EQ(FunGearUtility::GetRandomFilterGearList(*board, {"60001", "60003"}).size(), 2u);
  Put(1, 0, {.creatID = "60003"});
  EXPECT_EQ(FunGearUtility::GetRandomFilterGearList(*board, {"60001", "60003"}), std::vector<std::string>{"60001"});
}

TEST_F(OffersTest, UpgradesOpenAndCloseAsTheyArePicked) {
  SetRows<RogueDataHandler>(R"([
    {"ID": "a", "Type": "Upgrade", "Target": "10001", "Weight": 1, "MaxCount": 1, "Fun": "AddCoin", "F1": 5},
    {"ID": "b", "Type": "Upgrade", "Target": "10001", "Weight": 1, "MaxCount": 1, "Rare": 2},
    {"ID": "c", "Type": "Upgrade", "Target": "10002", "Weight": 1, "MaxCount": 1}])");
  for (const char* id : {"a", "b"}) {
    const RogueChooseList picks = GetUpgradeList(*board);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->id, id);
    AddRogue(*board, picks[0]);
  }
  EXPECT_EQ(board->coin, 105);
  const Ptr<EcsEntity> unit = Spawn<UnitComponent>();
  unit->Get<UnitComponent>()->heroId = "10001-4";
  EXPECT_EQ(GetBelongRogue(*board, unit).size(), 2u);
}

TEST_F(OffersTest, AHeroOnTrialWearsItsFirstLooksWithoutAWarning) {
  PatchRows<HeroDataHandler>(R"([{"ID": "10005", "Type": "Unit", "rare": 2, "IconRes": "10005"}])");
  SetRows<RogueDataHandler>(R"([{"ID": "10005", "Type": "Hero", "Fun": "10005"}])");
  PatchRows<GameRuleDataHandler>(R"([{"Setting": "UnitAdRare", "F1": 1, "F2": 1},
    {"Setting": "SpeedGearAdRare", "F1": 0}, {"Setting": "ObtainedUnitAd", "F1": 0},
    {"Setting": "FunGearAdRare", "F1": 0}])");
  std::vector<std::string> warnings;
  Console::OnLine().Add(scope, [&warnings](Console::Level level, std::string_view line) {
    if (level == Console::Level::Warning) warnings.emplace_back(line);
  });
  const PiecePtr trial = GetStartSpGear(*board);
  ASSERT_TRUE(trial);
  EXPECT_EQ(trial->creatID, "10005");
  EXPECT_EQ(trial->creatTargetIconRes, "10005/1");
  EXPECT_EQ(trial->creatTargetSpIconRes, "10005/4");
  EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(OffersTest, TheBoardGrowsRingByRing) {
  FormationComponent small;
  FormatioUtility::RandomAddGrid(small, 41);
  EXPECT_EQ(PositionOf(*small.gridList[0]), Vec2(2, 1));
  EXPECT_EQ(PositionOf(*small.gridList[39]), Vec2(3, 3));
  EXPECT_EQ(PositionOf(*small.gridList[40]), Vec2(1, 1));
  EXPECT_EQ(FormatioUtility::GetCameraLevel(*board), 1);
}

}  // namespace
