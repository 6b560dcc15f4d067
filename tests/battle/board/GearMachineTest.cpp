/*
 * Checks the gear train that carries power from a source through touching pieces, and what each
 * kind of gear does when it completes a cycle. A test lays out pieces, starts a fight and then
 * fills one piece's progress by hand, so that no test has to wait for real turning. Progress is
 * kept in cdValue, where 1 is a full cycle. Drive depends only on which pieces touch, so most
 * layouts are short rows with the source at the left. The first test compares the raw rates with
 * the formulas, and the last one mixes all gears at random.
 */
#include "battle/board/machine/GearTrain.h"
#include "battle/combat/BuffFactory.h"
#include "battle/combat/BuffUtility.h"
#include "config/ConfigModule.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/WallComponent.h"
#include "engine/core/Random.h"
#include "tests/support/BoardTest.h"

namespace {

class GearMachineTest : public BoardTest {
 protected:
  /// Rows from y = 0: P power source, H hero, 1 and 2 speed gears, s slow gear, x locked gear.
  void Lay(const std::vector<std::string>& rows) {
    while (!board->roleList.empty()) FormatioUtility::RemoveOneRole(*board, board->roleList[0]->uuid);
    // Characters without a meaning, such as a space, leave their cell empty, and rows may be of
    // different lengths.
    for (int y = 0; y < Count(rows); ++y) {
      for (int x = 0; x < Count(rows[y]); ++x) {
        const char kind = rows[y][x];
        if (kind == 'P') PutSource(x, y);
        if (kind == 'H') PutHero(x, y);
        // The digit is also the star, so '2' makes a gear of star 2.
        if (kind == '1' || kind == '2') Put(x, y, {.id = PieceId::SpeedGear, .star = kind - '0'});
        if (kind == 's') Put(x, y, {.creatID = "70001", .forceLevel = 1});
        if (kind == 'x') PutGear(x, y, GearFun::AddManpower)->isFixedEnable = false;
      }
    }
  }

  // The view is opened while the board can still be edited. Progress gathered during that time is
  // dropped, so that each fight starts from zero.
  void Fight() {
    Open(0.1f);
    for (const PiecePtr& piece : board->roleList) piece->cdValue = 0;
    board->isEditorMode = false;
  }

  /// A fight in which a source at (0, 0) drives this gear at (1, 0), and heroes gain nothing by themselves.
  PiecePtr FightWith(const std::string& fun, float f1 = 0, float f2 = 0, std::vector<Vec2> aim = {}) {
    // Only the pieces already on the board are silenced, so a hero has to be laid before this
    // call. The source and the gear come afterwards, and the gear gets a rate too small to finish
    // a cycle by itself.
    for (const PiecePtr& piece : board->roleList) piece->creatTargetCreatSpeed = 0;
    PutSource(0, 0);
    const PiecePtr gear = PutGear(1, 0, fun, f1, f2);
    gear->funGearEffectPos = std::move(aim);
    gear->creatTargetCreatSpeed = 0.001f;
    Fight();
    return gear;
  }

  // Fills the gear's progress and steps until the cycle has been taken from it. The limit of 200
  // steps keeps a gear that never fires, or that has left the board, from hanging the test. Two
  // more steps let the effects reach the other pieces.
  void RunCycles(const PiecePtr& gear, int cycles = 1) {
    for (; cycles > 0; --cycles) {
      gear->cdValue = 1;
      for (int step = 0; step < 200 && gear->cdValue >= 1; ++step) RunSteps();
    }
    RunSteps(2);
  }

  // Gates are added in lane order, so that an index into doorsID is also the gate's lane.
  void BuildCastle() {
    board->WallID = Spawn<WallComponent, TransformComponent>()->id;
    for (int lane = 0; lane < 3; ++lane) {
      const Ptr<EcsEntity> gate = Spawn<GateComponent, TransformComponent>();
      gate->Get<GateComponent>()->groupInd = lane;
      gate->Get<TransformComponent>()->MoveTo(board->doorPos[lane]);
      gate->Get<GateComponent>()->gatePos = board->doorPos[lane];
      board->doorsID.push_back(gate->id);
    }
  }
};

TEST_F(GearMachineTest, LinkValuesTurnTimesAndRatesFollowTheFormulas) {
  // A turn has a slow part of 20 degrees for each contact, at 90 times the link value per second,
  // and the rest runs at 360 per second. One contact at link 1 gives 20 / 90 + 340 / 360, about
  // 1.167 seconds.
  const auto turn = [](int contacts, float link) {
    return contacts * 20 / (90 * link) + (360 - 20.0f * contacts) / 360;
  };
  const struct {
    std::vector<std::string> rows;  // The hero is at (1, 0), and the source at (0, 0) or (0, 1).
    float link, turnTime, rate;
    // Counts the contacts that drive the hero, not those of the source. In {"PH", "1"} the source
    // touches two pieces and turns more slowly, yet the hero is reached once.
    int contacts;
  } cases[] = {
      {{"PH"}, 1, turn(1, 1), 0.5f, 1},
      {{"PH1"}, 1.15f / 1.25f, turn(1, 1.15f / 1.25f), 0.5f * 1.15f, 1},
      {{"PH2s"}, 1.05f / 1.25f, turn(1, 1.05f / 1.25f), 0.5f * 1.05f, 1},
      {{"PH", "1"}, 1, turn(2, 1), 0.25f, 1},
      {{"PH", "11"}, 1.5f / 1.5f, turn(2, 1), 0.75f, 2},
      {{"PHHHHH", " HHHHH"}, 0.3f, turn(1, 0.3f), 0.15f, 1},
      {{" H", "Px"}, 1, 1, 0, 0},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(Join(expected.rows, "/"));
    Lay(expected.rows);
    RunSteps();
    const PiecePtr hero = At(1, 0), source = At(0, 0) ? At(0, 0) : At(0, 1);
    EXPECT_EQ(hero->isDynamic, expected.contacts > 0);
    EXPECT_NEAR(hero->connctGeatCountValue, expected.link, 1e-5);
    EXPECT_NEAR(source->oneRoundCD, expected.turnTime, 1e-5);
    EXPECT_NEAR(hero->creatSpeed, expected.rate, 1e-5);
    // Rate times turn time is the progress of a whole turn, and each contact brings an equal share
    // of it. For {"PH"} that is 0.5 * 1.167, about 0.583. The locked gear passes nothing on, so
    // both sides are 0 there.
    EXPECT_NEAR(hero->addCD.ValueOr(source->uuid) * expected.contacts, expected.rate * expected.turnTime, 1e-5);
  }
}

// A rate of 0.5 over 30 seconds makes 15 units, give or take one at the ends. The 3 seconds of
// editing before must make none.
TEST_F(GearMachineTest, UnitsComeAtTheShownRateButOnlyInAFight) {
  Lay({"PH"});
  Open(3);
  EXPECT_TRUE(Units().empty());
  Fight();
  RunSeconds(30);
  EXPECT_NEAR(Count(Units()), 15, 1);
}

// Six blocking gears close only two of the three gates, so one way out remains and each unit has
// to take it. A hero of star 3 sends four units in a cycle, while one of star 4 sends a single
// unit with an ID of its own.
TEST_F(GearMachineTest, StarsSetTheBatchAndUnitsAvoidBlockedGates) {
  BuildCastle();
  PutSource(0, 0);
  const PiecePtr hero = PutHero(1, 0, 3);
  // Its own rate is zero, so the only batch is the one filled by hand.
  hero->creatTargetCreatSpeed = 0;
  for (const int x : {0, 1, 2, 3, 4, 5}) PutGear(x, 1, GearFun::BlockGateGear, 20);
  Fight();
  EXPECT_EQ(World()->Get<WallComponent>(board->WallID)->blockUpGate, (std::vector{0, 1}));

  hero->cdValue = 1;
  RunSeconds(3);
  EXPECT_EQ(Units().size(), 4u);
  for (const Ptr<EcsEntity> unit : World()->GetEntitys<AIComponent>())
    EXPECT_EQ(unit->Get<AIComponent>()->toGateIndex, 2);
  hero->star = 4;
  RunCycles(hero);
  ASSERT_EQ(Units().size(), 5u);
  EXPECT_EQ(Units().back()->heroId, "10001-4");
}

// Only driven gears count: 3 from the first and 1 from the sleeper, which its driven neighbour
// unlocks, but not the 7 in the far corner. Of the two copy gears only the first is listed at its
// gate.
TEST_F(GearMachineTest, PassiveGearsCountWhileDriven) {
  BuildCastle();
  PutSource(0, 0);
  PutGear(1, 0, GearFun::AddManpower, 3);
  PutGear(5, 3, GearFun::AddManpower, 7);
  const PiecePtr illusion = PutGear(2, 0, GearFun::IllusionGateRight);
  const PiecePtr copy = PutGear(0, 1, GearFun::CopyGateMage);
  PutGear(0, 2, GearFun::CopyGateMage);
  const PiecePtr sleeper = PutGear(3, 0, GearFun::AddManpower, 1);
  sleeper->isFixedEnable = false;
  sleeper->fixEnableMode = GearLock::kDrivenNeighbour;
  Open(0.1f);
  EXPECT_EQ(board->maxManpower, board->baseManpower + 4);
  EXPECT_EQ(World()->Get<GateComponent>(board->doorsID[0])->doorGearData, PieceList{copy});
  EXPECT_EQ(World()->Get<GateComponent>(board->doorsID[2])->doorGearData, PieceList{illusion});
}

// The cap of 10 is tested before a payment and does not cut it short: after 3, 6 and 9 the fourth
// cycle still pays in full and reaches 12, and the fifth pays nothing. Going back to editing
// clears the count for the next wave.
TEST_F(GearMachineTest, TheCoinGearHasACapForEachWave) {
  const PiecePtr gear = FightWith(GearFun::AddCoin, 3, 10);
  RunCycles(gear, 5);
  EXPECT_EQ(board->coin, 112);
  board->isEditorMode = true;
  RunSteps();
  EXPECT_EQ(gear->freeF1, 0);
}

// The hero at (2, 0) touches the tested gear at (1, 0), which gives the upgrade something to work
// on. The coins of the money bag are added once in the three passes, so 100 + 100 = 200.
TEST_F(GearMachineTest, GearsThatRunOnceLeaveTheBoard) {
  BuildCastle();
  for (const char* fun : {GearFun::MoneyBagGears, GearFun::SpringWaterGear, GearFun::UpgradeGears}) {
    Lay({"  H"});
    RunCycles(FightWith(fun, 100, 100));
    EXPECT_EQ(At(1, 0), nullptr) << fun;
  }
  EXPECT_EQ(board->coin, 200);
  EXPECT_EQ(At(2, 0)->star, 3);

  Lay({});
  // On a board without a hero the upgrade gear finds nothing to raise and is not used up.
  RunCycles(FightWith(GearFun::UpgradeGears));
  EXPECT_NE(At(1, 0), nullptr);
}

// The new piece takes over the cell, the angle and the drive of the gear it replaces. It costs
// nothing and counts as placed, or it would be treated like an offer. A magic gear becomes a hero
// and a random one becomes another gear.
TEST_F(GearMachineTest, MagicAndRandomGearsTurnIntoPlacedPieces) {
  std::vector<std::string> warnings;
  Console::OnLine().Add(scope, [&warnings](Console::Level level, std::string_view line) {
    if (level == Console::Level::Warning) warnings.emplace_back(line);
  });
  for (const char* fun : {GearFun::MagicGears, GearFun::Random}) {
    Lay({});
    const PiecePtr gear = FightWith(fun, 1);
    gear->angleOffset = 22.5f;
    RunCycles(gear);
    const PiecePtr made = At(1, 0);
    ASSERT_TRUE(made && made != gear);
    EXPECT_EQ(made->isFunGear, gear->creatTargetFun == GearFun::Random);
    EXPECT_TRUE(made->inPlaced && made->isDynamic);
    EXPECT_EQ(made->angleOffset, 22.5f);
    EXPECT_EQ(made->needCoin, 0);
    EXPECT_EQ(made->creatTargetLevel, 1);  // Of a gear not brought, and so without a warning.
  }
  EXPECT_THAT(warnings, testing::IsEmpty());
  Lay({});
  // Without any hero to choose from, the magic gear has nothing to turn into and stays.
  board->heroList.clear();
  const PiecePtr gear = FightWith(GearFun::MagicGears, 1);
  RunCycles(gear);
  EXPECT_EQ(At(1, 0), gear);
}

// The percentages are added to the hero's progress: 140 makes one unit and leaves 0.4, and 240
// makes two. The mirror gear brings a unit without touching the progress, and with an empty aim it
// does nothing.
TEST_F(GearMachineTest, GearsThatWorkOnAHeroBesideThem) {
  const struct {
    const char* fun;
    float percent;
    size_t units;
    float progressLeft;
    std::vector<Vec2> aim = {{1, 0}};
  } cases[] = {{GearFun::ChargedGears, 40, 0, 0.4f},  {GearFun::ChargedGears, 140, 1, 0.4f},
               {GearFun::MotivateGear, 240, 2, 0.4f}, {GearFun::MirrorGear, 0, 1, 0},
               {GearFun::MirrorGear, 0, 0, 0, {}},    {GearFun::OverspeedGear, 130, 1, 0.3f}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.fun);
    Lay({"  H"});
    // Units of the earlier cases are still on the field, so only the growth is compared.
    const size_t before = Units().size();
    RunCycles(FightWith(expected.fun, expected.percent, 0, expected.aim));
    RunSeconds(1.1f);
    EXPECT_EQ(Units().size() - before, expected.units);
    EXPECT_NEAR(At(2, 0)->cdValue, expected.progressLeft, 1e-4);
  }
}

// The values 5 and 10 must arrive as one entry of 15 percent, not as two entries. The hero and the
// first morale gear are put down before FightWith, which also stops the hero from sending units by
// itself.
TEST_F(GearMachineTest, MoraleGearsAddUpOnNewUnits) {
  const PiecePtr hero = PutHero(2, 0);
  PutGear(3, 0, GearFun::Morale, 5);
  FightWith(GearFun::Morale, 10);
  RunCycles(hero);
  EXPECT_TRUE(Contains(Units().at(0)->entrys, "Speed_15%"));
}

TEST_F(GearMachineTest, GearsHandOutTheirBuffs) {
  BuildCastle();
  const Ptr<EcsEntity> wall = World()->GetEntityByID(board->WallID), gate = World()->GetEntityByID(board->doorsID[0]);
  // The castle's parts come without the components that hold buffs and health, and the gears need
  // these to have an effect.
  for (const Ptr<EcsEntity> part : {wall, gate}) part->Add<BuffComponent>();
  wall->Add<UnitComponent>();
  for (const auto& [fun, target, buff] :
       {std::tuple{GearFun::GearsLife, wall, "Heal"}, {GearFun::CopyGateMage, gate, "CopyDoorGo"}}) {
    Lay({});
    RunCycles(FightWith(fun, 5));
    EXPECT_TRUE(BuffUtility::GetBuff(target, buff)) << fun;
  }

  Lay({"  H"});
  // The first aim points at the empty cell below, so the hero's first unit gets only a shield.
  // Turned to the left it meets the hero, and just the second unit is powered up as well.
  PutGear(3, 0, GearFun::UnitPowerUp, 10)->funGearEffectPos = {{0, 1}};
  FightWith(GearFun::AddShield, 10, 0, {{1, 0}, {-1, 0}});
  RunCycles(At(2, 0));
  At(3, 0)->funGearEffectPos = {{-1, 0}};
  RunCycles(At(2, 0));
  int poweredUp = 0;
  for (const Ptr<EcsEntity> unit : World()->GetEntitys<AIComponent>()) {
    EXPECT_TRUE(BuffUtility::GetBuff(unit, "Buff_Shield"));
    poweredUp += BuffUtility::GetBuff(unit, "UnitPowerUp") != nullptr;
  }
  EXPECT_EQ(poweredUp, 1);
}

// The gears keep refilling one another, so one full cycle would start an endless round if it were
// worked off on the spot. Instead the progress piles up: after 0.6 seconds three batches of four
// are out, and at least four more cycles are waiting. The last two seconds pass only if each step
// comes to an end.
TEST_F(GearMachineTest, GearsThatFillEachOtherComeToAnEnd) {
  PutSource(0, 0);
  const PiecePtr first = PutHero(1, 0, 3);
  PutGear(2, 0, GearFun::LinkGears, 50)->funGearEffectPos = {{1, 0}, {-1, 0}};
  PutHero(3, 0, 3);
  PutGear(0, 1, GearFun::ChargedGears, 100);
  PutGear(0, 2, GearFun::ChargedGears, 100);
  Fight();
  first->cdValue = 1;
  RunSeconds(0.6f);
  EXPECT_EQ(Units().size(), 12u);
  EXPECT_GE(first->cdValue, 4);
  RunSeconds(2);
}

// The crucible melts the single layer of ice below it and lights the bomb at (2, 0) long before
// its count of 5 runs out. That bomb sets off the next one, which takes the hero along. The
// crucible burns too, but the power source beside the second bomb is spared.
TEST_F(GearMachineTest, ACrucibleMeltsIceAndLightsAChainOfBombs) {
  const PiecePtr frozen = PutGear(1, 1, GearFun::AddManpower);
  frozen->isFixedEnable = false;
  frozen->fixEnableMode = GearLock::kIce;
  frozen->freezLayers = 1;
  PutGear(2, 0, GearFun::Crump)->freeF1 = 5;
  PutGear(3, 0, GearFun::Crump)->freeF1 = 5;
  PutHero(4, 0);
  const PiecePtr spared = PutSource(3, 1);
  RunCycles(FightWith(GearFun::Crucible));
  RunSeconds(1.2f);
  EXPECT_TRUE(frozen->isFixedEnable);
  EXPECT_EQ(board->roleList, (PieceList{frozen, spared, At(0, 0)}));
  EXPECT_EQ(view->haveRoleIds.size(), 3u);
}

// With a third piece in the train the hero's rate is 0.45, and the nitrogen gear triples it for
// one second. Afterwards the rate is 0.5 and not 0.45, because the spent gear has left the train.
TEST_F(GearMachineTest, SpeedUpsLastAsLongAsTheyShould) {
  Lay({"PH"});
  const PiecePtr hero = At(1, 0);
  PutGear(2, 0, GearFun::NitrogenGear, 300, 1);
  Fight();
  RunSeconds(0.5f);
  EXPECT_NEAR(hero->creatSpeed, 0.45f * 3, 1e-5);
  EXPECT_NE(hero->PDSpeedId, -1);
  RunSeconds(0.6f);
  EXPECT_NEAR(hero->creatSpeed, 0.5f, 1e-5);
  EXPECT_EQ(hero->PDSpeedId, -1);

  PutGear(2, 0, GearFun::AccelerationGear, 10, 20)->creatTargetF3 = 100;
  Fight();
  RunSteps();
  // This bonus has to outlast the change to editing: 10 and 20 percent make the factor 1.3.
  board->isEditorMode = true;
  RunSteps(3);
  EXPECT_NEAR(hero->creatSpeed, 0.45f * 1.3f, 1e-5);
}

// Checks only that pieces stay whole while they vanish, change or get lifted in the middle of a
// fight. The endless flags are set because the drags here happen while the fight is running.
TEST_F(GearMachineTest, RandomBoardsOfEveryGearStayWholeUnderDragsInTheFight) {
  GameSettings().inftOnTouch = true;
  World()->GetSingleCompoent<LevelComponent>()->isInft = true;
  board->maxUnManpower = 0;
  for (const auto gear : FunGearDataHandler::Instance().GetDatas()) UserData_Utility::SetUseGear(gear->ID);
  const auto anyCell = [] { return Cell(Random::Range(0, 6), Random::Range(0, 4)); };
  for (int round = 0; round < 8; ++round) {
    Lay({"", " P", "    P"});
    for (const CellPtr& cell : board->gridList) {
      // Cells that already hold one of the two sources are passed over.
      if (cell->roleDataUuid != -1) continue;
      const std::string id =
          Random::Value() < 0.3f ? kHero : Random::Pick(FunGearDataHandler::Instance().GetDatas())->ID;
      // Some cells stay empty so that pieces can move, and rates twenty times as high let many
      // gears fire within a short drag.
      if (Random::Value() < 0.9f) Put(cell->x, cell->y, {.creatID = id, .forceLevel = 1})->creatTargetCreatSpeed *= 20;
    }
    Fight();
    for (int drag = 0; drag < 30; ++drag) {
      Finger(TouchPhase::Began, anyCell());
      Finger(TouchPhase::Moved, anyCell());
      // The ten steps between moving and lifting give the held piece, or the one below it, time to
      // be blown up or replaced.
      RunSteps(10);
      Finger(TouchPhase::Ended, anyCell());
      // There are no offers here, so each piece on the list has to lie on the grid, and the view
      // must show just as many. A piece lost or left behind by a drag would break one of the two
      // counts.
      ASSERT_EQ(FormatioUtility::GetInGridRoleUUIDs(*board).size(), board->roleList.size());
      ASSERT_EQ(view->haveRoleIds.size(), board->roleList.size());
    }
  }
}

}  // namespace
