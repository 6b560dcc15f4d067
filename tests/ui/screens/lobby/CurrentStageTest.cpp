// The lobby stands on a stage that the campaign has: whatever the save names, and after the last stage is won.
#include "config/tables/stages/StageData.h"
#include "ecs/progress/BattleSnapshots.h"
#include "engine/store/KeyValueStore.h"
#include "playerdata/progression/CombatValue.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/GameTest.h"
#include "tests/support/LobbyTour.h"

namespace {

namespace stages = UserStageData_Utility;

/// Opens each screen that shows the current stage or pays by it.
constexpr char kStageScreens[] = R"(lobby
show OptForDifficultyUI
wait 1
lobby
show PatrolUI
wait 1
show PatrolRapidUI
wait 0.5
lobby
show RankingListUI
wait 0.5
lobby)";

// Fixture for tests that plant a stage id in the save or in the running game and then read back
// which stage the lobby and other screens settle on.
class CurrentStageTest : public GameTest {
 protected:
  CurrentStageTest() {
    Set("IsGuidance", "false");
    startsFirstGame = true;
  }

  /// Changes the stored save and starts the game on it.
  void RelaunchOn(const std::function<void(UserData&)>& change) {
    // The flush has to come between the change and the relaunch, so that the new launch reads the
    // edited save from the store.
    change(EditUserDoc());
    KeyValueStore::Instance().Flush();
    Relaunch();
  }

  /// The lobby's page shows that stage of the chosen difficulty, with its number and suggested power.
  void ExpectCoverShows(const StageData& stage) {
    std::vector<std::string> captions;  // Of the carousel's cells on the screen.
    // Keeps each matching line from its first quote on, so a cell of stage 14 gives the caption
    // "Stage 14" with the quotes. Comparing whole lists also fails when a second cell is on the
    // screen or none is.
    for (const std::string& line : Split(Drive("lobby\ntree CoverUI"), '\n')) {
      if (line.find(".m_stageName2 ") != std::string::npos) captions.push_back(line.substr(line.find('"')));
    }
    EXPECT_EQ(captions, std::vector<std::string>{"\"Stage " + ToText(stage.index) + "\""});
    Drive("expect CoverUI.m_comBatValue " + UserKingData_Utility::CombatValueAcronym(stage.SuggestPower));
  }

  // The id must be in the stage table, because the result of Find is dereferenced at once.
  static const StageData& Stage(std::string_view id) { return *StageDataHandler::Instance().Find(id); }
};

TEST_F(CurrentStageTest, AnUnknownStageInTheSaveBecomesTheFurthestOpenOneAndEveryScreenOpensOnIt) {
  // Stage 10014 is now the furthest open one of the normal difficulty, and 20001 that of the elite
  // one, hence the same two expected ids in each case.
  Drive("reach 10014");
  const struct {
    const char* name;
    std::function<void(UserData&)> change;
    std::string normal, elite;
  } cases[] = {
      {"a number past the campaign", [](UserData& save) { save.levelProgress.nowLevelID = "99999"; }, "10014", "20001"},
      {"nothing", [](UserData& save) { save.levelProgress.nowLevelID = ""; }, "10014", "20001"},
      {"a number in another spelling", [](UserData& save) { save.levelProgress.nowLevelID = "1e5"; }, "10014", "20001"},
      {"no number", [](UserData& save) { save.levelProgress.nowLevelID = "abc"; }, "10014", "20001"},
      {"another difficulty's stage",
       [](UserData& save) {
         // Both ids have the form of real stages but sit in the wrong difficulty's progress, so
         // finding an id in the table is not enough to accept it.
         save.levelProgress.nowLevelID = "20003";
         save.levelProgress2.nowLevelID = "10005";
       },
       "10014", "20001"},
      {"a difficulty that does not exist", [](UserData& save) { save.levelDegree = 7; }, "10014", "20001"},
  };
  for (const auto& odd : cases) {
    SCOPED_TRACE(odd.name);
    // Made before the relaunch and anew for each case, so the message looked for below comes from
    // this launch and not from an earlier case.
    const ConsoleLines log;
    RelaunchOn(odd.change);
    EXPECT_EQ(stages::GetChooseDegree(), Difficulty::kNormal);
    EXPECT_EQ(stages::GetChooseStage(Difficulty::kNormal), odd.normal);
    EXPECT_EQ(stages::GetChooseStage(Difficulty::kElite), odd.elite);
    EXPECT_TRUE(Contains(log.text, "The save's")) << log.text;

    ExpectCoverShows(Stage(odd.normal));
    Drive(kStageScreens);
    Drive(kLobbyTour);
    Drive("start main\nexpect InGameMainUI.m_degreeInfo Stage 14\nlobby");
    InGameMainSaveDataUtility::Clear();  // Or the next launch would offer to go on with that battle.
  }
}

TEST_F(CurrentStageTest, ScreensOpenOnAStageThatTheTablesLack) {
  Drive("reach 10003\nlobby");
  for (const char* odd : {"99999", "", "abc"}) {
    SCOPED_TRACE(odd);
    // Set in the running game without a relaunch, so the repair made at launch does not step in
    // and the screens meet the bad id themselves.
    UserDoc().levelProgress.nowLevelID = odd;
    Drive(kStageScreens);
    Drive(kLobbyTour);
    // The fallback here is the first stage, although 10003 has been reached; the furthest open
    // stage is chosen at launch.
    ExpectCoverShows(Stage("10001"));
  }
}

TEST_F(CurrentStageTest, APassedDifficultyShowsItsLastStageAndOffersTheNext) {
  const auto campaign = StageDataHandler::Instance().GetDatasByDegree(Difficulty::kNormal);
  Drive("reach " + campaign.back()->ID);
  ASSERT_TRUE(stages::IsMainLevelPass());
  // The table's last row marks the campaign as passed, so the last stage to show is the row before
  // it: of 30 rows, the one at position 28.
  const StageData& last = *campaign.at(campaign.size() - 2);

  ExpectCoverShows(last);
  Drive("expect CoverUI.m_endlessModeBtn1\nexpect-hidden CoverUI.m_fightBattle\naudit");
  Drive("show OptForDifficultyUI\nwait 1\nexpect OptForDifficultyUI.m_obj_Difficulty0.m_txt_Level Stage " +
        ToText(last.index));
  EXPECT_EQ(stages::GetChooseStage(), campaign.back()->ID) << "the save still holds that the campaign is passed";

  // The button that replaced the battle button moves the choice to the elite difficulty, which
  // starts at its first stage.
  Drive("lobby\ntap CoverUI.m_endlessModeBtn1\nwait 1");
  EXPECT_EQ(stages::GetChooseDegree(), Difficulty::kElite);
  ExpectCoverShows(Stage("20001"));
}

}  // namespace
