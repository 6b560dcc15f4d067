/*
 * Saves a running battle to the key-value store, loads it back and checks what survives, for the
 * campaign and for the endless mode. SaveNow reads the board, level and wall from the live world,
 * Load returns a snapshot or nothing, and CopyFrom puts its values into the components of the
 * current run. A snapshot that cannot be used is also removed from the store, so it is not offered
 * again. The fixture's few table rows matter, as loading checks the stored values against them.
 */
#include <gmock/gmock.h>

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/LevelEvoData.h"
#include "config/tables/stages/StageData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/RareData.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/components/WallComponent.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/MyTime.h"
#include "playerdata/save/UserItemData.h"
#include "tests/support/BattleTest.h"
#include "tests/support/ConsoleLines.h"

namespace {

namespace Campaign = InGameMainSaveDataUtility;
namespace Endless = InGameEndlessSaveDataUtility;

class BattleSnapshotsTest : public BattleTest {
 protected:
  BattleSnapshotsTest() {
    // With 12.9 here, stage 12 is saved and stage 11 is not. Only the rarities 1 and 2 exist,
    // which sets the limits for the damaged snapshots below.
    SetRows<GameRuleDataHandler>(R"([{"Setting": "UnlockBattleRecover", "F1": 12.9},
      {"Setting": "Rare1HeroCreatSpeedScale"}, {"Setting": "Rare2HeroCreatSpeedScale"}])");
    SetRows<RareDataHandler>(R"([{"ID": "Rare1"}, {"ID": "Rare2"}])");
    // One row of each kind: a gear for pieces, a hero that a piece can make, and a unit that
    // serves as an enemy.
    SetRows<HeroDataHandler>(R"([{"ID": "90003", "Type": "Gear"}, {"ID": "10001", "Type": "Unit", "isHero": true},
      {"ID": "20001", "Type": "Unit"}])");
    SetRows<StageDataHandler>(R"([{"ID": "12"}])");
    StartBattle();
    board = Spawn<FormationComponent>()->Get<FormationComponent>();
    level = Spawn<LevelComponent>()->Get<LevelComponent>();
    level->nowLevelID = "12";
  }

  // The wall gets an ID of its own; it counts as the player's only when the board's WallID names
  // it.
  Ptr<EcsEntity> SpawnWall(float hp) {
    const Ptr<EcsEntity> wall = Spawn<WallComponent, UnitComponent>();
    wall->Get<UnitComponent>()->hp = hp;
    return wall;
  }

  static std::shared_ptr<LevelEvoData> WaveRow(std::string id) {
    return std::make_shared<LevelEvoData>(LevelEvoData{.ID = std::move(id)});
  }

  Ptr<FormationComponent> board;
  Ptr<LevelComponent> level;
};

TEST_F(BattleSnapshotsTest, ACampaignBattleRoundTrips) {
  const auto piece = board->roleList.emplace_back(std::make_shared<FormatioRoleData>());
  piece->creatID = "10001";
  piece->fromat = {{0, 1}};
  piece->addCD[3] = 0.1f;
  board->gridList.push_back(std::make_shared<FormationGridData>());
  board->coin = 77;
  // Too large for 32 bits, so a field narrowed on the way through the JSON would show up.
  board->inGameTime = 5'000'000'000;
  level->nowWave = 4;
  level->nowEnemyCreatDatas.push_back(std::make_shared<LevelEvoEnemyCreatorData>("20001", 3));
  // The enemy's wall is spawned first, so taking whichever wall is found first would store 9000
  // instead of 123.
  SpawnWall(9000);  // The enemy's.
  board->WallID = SpawnWall(123)->id;
  InGameTaskStatisUtility::AddTaskTypeValue("AllKill", 6);
  // A start 49 seconds in the past makes the saved playing time 49.
  GameKnowledgeData::battleStatTime = MyTime::SystemTime() - 49;
  const ConsoleLines console;
  Campaign::SaveNow();

  const auto snapshot = Campaign::Load();
  ASSERT_TRUE(snapshot);
  // Comparing the JSON text covers the serialized fields in one go; the checks after it pin single
  // values that could be lost on both sides alike.
  EXPECT_EQ(json::Stringify(*snapshot->fomationComData), json::Stringify(*board));
  EXPECT_EQ(json::Stringify(*snapshot->levelComData), json::Stringify(*level));
  EXPECT_EQ(snapshot->fomationComData->roleList.at(0)->addCD.ValueOr(3), 0.1f);
  EXPECT_EQ(snapshot->fomationComData->inGameTime, 5'000'000'000);
  EXPECT_EQ(snapshot->inGameTaskStatisData->statisList.at(0).value, 6);
  EXPECT_EQ(snapshot->hp, 123);
  EXPECT_EQ(snapshot->playedTime, 49);
  EXPECT_FALSE(Endless::IsExist());

  // Clear must drop the two request flags along with the stored text.
  Campaign::needLoadLevel = Campaign::triggerSave = true;
  Campaign::Clear();
  EXPECT_FALSE(Campaign::IsExist() || Campaign::Load() || Campaign::needLoadLevel || Campaign::triggerSave);
  Endless::Save(*board, *level);
  Endless::Load();
  Endless::Clear();
  for (const char* line : {"当前关卡ID:12\n", "\n创建普通模式快照\n", "\n加载普通模式快照\n", "\n清除普通模式快照\n",
                           "\n创建快照\n", "\n加载快照\n", "\n清除快照\n"}) {
    EXPECT_THAT(console.warnings, testing::HasSubstr(line));
  }
}

TEST_F(BattleSnapshotsTest, ASnapshotOfEarlierVersionsHasPlayedNoTime) {
  Campaign::SaveNow();
  std::string text = KeyValueStore::Instance().GetText(Campaign::SaveKey);
  const size_t field = text.find(R"(,"playedTime":)");  // The last member.
  ASSERT_NE(field, std::string::npos);
  // Cuts from the comma up to, but not including, the closing brace. In a text of 100 characters
  // with the comma at 84, that is 100 - 1 - 84 = 15 characters, and the JSON stays valid.
  KeyValueStore::Instance().SetText(Campaign::SaveKey, text.erase(field, text.size() - 1 - field));
  const auto snapshot = Campaign::Load();
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->playedTime, 0);
}

TEST_F(BattleSnapshotsTest, ACampaignBattleOfNoStageOfItsDifficultyIsDropped) {
  Campaign::SaveNow();
  ASSERT_TRUE(Campaign::Load());
  // Stage 13 has no row at all. Stage 12 has one, but not for difficulty 1. Load has to refuse
  // both and clear the store as well.
  for (const auto& [stage, difficulty] : {std::pair("13", 0), {"12", 1}}) {
    level->nowLevelID = stage;
    level->levelDegree = difficulty;
    Campaign::SaveNow();
    EXPECT_FALSE(Campaign::Load()) << stage << " " << difficulty;
    EXPECT_FALSE(Campaign::IsExist()) << stage << " " << difficulty;
  }
}

TEST_F(BattleSnapshotsTest, TheFirstStagesAreNotWritten) {
  level->nowLevelID = "11";
  Campaign::SaveNow();
  EXPECT_FALSE(Campaign::IsExist());
}

TEST_F(BattleSnapshotsTest, ARestoredBoardKeepsTheEntitiesOfThisRun) {
  FormationComponent stored;
  stored.coin = 77;
  stored.doorsID = {90, 91, 92};
  stored.WallID = 93;
  // Entity IDs belong to the run that made them. The board keeps its own doors and wall, and the
  // copied piece loses pedestal 94 and gets -1 for none.
  stored.roleList.emplace_back(std::make_shared<FormatioRoleData>())->pedestalId = 94;
  board->doorsID = {1, 2, 3};
  board->WallID = 4;

  board->CopyFrom(&stored);
  // Copying from null changes nothing, so the values just restored must still be there.
  board->CopyFrom(nullptr);
  EXPECT_EQ(board->coin, 77);
  EXPECT_THAT(board->doorsID, testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(board->WallID, 4);
  EXPECT_EQ(board->roleList.at(0)->pedestalId, -1);
}

TEST_F(BattleSnapshotsTest, OnlyAnEndlessBattleTakesItsWaveRowsFromTheSnapshot) {
  for (const bool endless : {true, false}) {
    level->isInft = endless;
    level->levelEvoDatas = {WaveRow("stored")};
    Endless::SaveNow();
    // The live rows are replaced after saving, so the name of the current wave tells which source
    // was used.
    level->levelEvoDatas = {WaveRow("fresh")};

    const auto snapshot = Endless::Load();
    // No wall was spawned, and -1 marks that, as 0 would look like a destroyed wall.
    EXPECT_EQ(snapshot->hp, -1);
    level->CopyFrom(snapshot->levelComData);
    EXPECT_EQ(level->nowWaveEvoData()->ID, endless ? "stored" : "fresh");
  }
}

// Goes from broken text through wrong shapes and missing parts to JSON that parses but holds a
// null piece or a cell far off the board.
TEST_F(BattleSnapshotsTest, AnUnreadableSnapshotIsDropped) {
  for (const char* text : {"", "{\"fomationComData\":{\"coin\":", "[]", "{}", R"({"fomationComData":{}})",
                           R"({"fomationComData":{"coin":"x"},"levelComData":{}})",
                           R"({"fomationComData":{"roleList":[null]},"levelComData":{}})",
                           R"({"fomationComData":{"gridList":[{"x":0,"y":2147483647}]},"levelComData":{}})"}) {
    KeyValueStore::Instance().SetText(Endless::SaveKey, text);
    EXPECT_FALSE(Endless::Load()) << text;
    EXPECT_FALSE(Endless::IsExist()) << text;
  }
}

TEST_F(BattleSnapshotsTest, ASnapshotWithAValueTheTablesCannotServeIsDropped) {
  using Damage = std::function<void(FormationComponent&, FormatioRoleData&, LevelEvoEnemyCreatorData&)>;
  // Each entry spoils one value of an otherwise good snapshot. With two grades and a piece at star
  // 2, a single extra star is already too much. INT32_MAX tests the check itself, since adding 2
  // to it does not fit a 32-bit integer.
  const std::vector<std::pair<const char*, Damage>> damages = {
      {"a star past the grades", [](auto&, auto& piece, auto&) { piece.star = 1000; }},
      {"no star", [](auto&, auto& piece, auto&) { piece.star = 0; }},
      {"extra stars past the grades", [](auto&, auto& piece, auto&) { piece.exStar = 1; }},
      {"negative extra stars", [](auto&, auto& piece, auto&) { piece.exStar = -1; }},
      {"extra stars past any number", [](auto&, auto& piece, auto&) { piece.exStar = INT32_MAX; }},
      {"an unknown rarity to make", [](auto&, auto& piece, auto&) { piece.creatTargetRare = 9; }},
      {"a brought hero of no rarity", [](auto& board, auto&, auto&) { board.heroList.at(0)->rare = 0; }},
      {"an outside hero past the rarities",
       [](auto& board, auto&, auto&) { board.exHeroList.emplace_back(std::make_shared<PlayerHerosData>())->star = 7; }},
      {"a highlight off the board", [](auto& board, auto&, auto&) { board.flashTargetGrid = 1; }},
      {"an enemy for a piece", [](auto&, auto& piece, auto&) { piece.id = "20001"; }},
      {"a hero for a piece", [](auto&, auto& piece, auto&) { piece.id = "10001"; }},
      {"a piece that makes enemies", [](auto&, auto& piece, auto&) { piece.creatID = "20001"; }},
      {"a lane past the doors", [](auto&, auto&, auto& source) { source.groupTrack = 4; }},
      {"a lane below the wall's", [](auto&, auto&, auto& source) { source.groupTrack = -2; }},
  };
  for (const auto& [what, damage] : damages) {
    // Built anew for each case, so the damage of one does not reach the next.
    FormationComponent stored;
    const auto piece = stored.roleList.emplace_back(std::make_shared<FormatioRoleData>());
    piece->id = "90003";
    piece->creatID = "10001";
    piece->star = 2;
    piece->creatTargetRare = 2;
    stored.heroList.emplace_back(std::make_shared<PlayerHerosData>(PlayerHerosData{.id = "10001", .star = 2}));
    stored.gridList.push_back(std::make_shared<FormationGridData>());
    // Index 0 is the only cell, which makes 1 the first index off the board. In the same way lane
    // 3 is still accepted and 4 is not.
    stored.flashTargetGrid = 0;
    const auto source = std::make_shared<LevelEvoEnemyCreatorData>("20001", 3);
    source->groupTrack = 3;
    level->willCreatEnemys = {source};
    board->CopyFrom(&stored);
    Endless::SaveNow();
    // The undamaged snapshot has to load first; otherwise the refusal below could have another
    // cause than the damage.
    ASSERT_TRUE(Endless::Load()) << "undamaged, before " << what;

    damage(*board, *board->roleList.at(0), *source);
    Endless::SaveNow();
    EXPECT_FALSE(Endless::Load()) << what;
    EXPECT_FALSE(Endless::IsExist()) << what;
  }
}

}  // namespace
