// The commands that set up battles without going through their screens.
#include "config/tables/stages/StageData.h"
#include "ecs/modes/EcsGameStarter.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/endless/EndlessDay.h"
#include "playerdata/progression/Formation.h"
#include "playerdata/stages/StageProgress.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LobbyCommands.h"
#include "tools/drive/ScreenCommands.h"

namespace {

// One row of the table that the start command reads: the word typed in the script, the function
// that begins that battle, and the value GameKnowledgeData::escGameLocate has once it runs.
struct BattleMode {
  std::string_view word;
  void (*start)();
  std::string_view location;
};

constexpr BattleMode kBattleModes[] = {{"main", EcsGameStarter::StartMainGame, "main"},
                                       {"endless", EcsGameStarter::StartinftGame, "inft"},
                                       {"duel", EcsGameStarter::StarOnOGame, "ono"}};

// Clears whatever dialogs, result screens and pop-ups are in the way, calls the mode's start
// function, then runs frames until the game's location becomes that of the mode. An unknown word
// is refused before any frame runs.
void StartMode(Driver& driver, const Words& words) {
  constexpr double kLongestLoad = 30;
  const auto mode = std::ranges::find(kBattleModes, words.Text(0), &BattleMode::word);
  if (mode == std::end(kBattleModes)) throw DriveError("the modes are main, endless and duel");
  AwaitStartUp(driver);
  UIModule::Instance()->HideUI("DialogUI");  // The offer to resume a battle.
  for (const char* result : {"GameOverUI", "GameInftOverUI", "InGameOnoOverUI"}) UIModule::Instance()->HideUI(result);
  CloseLobbyPopUps();
  mode->start();
  if (!driver.WaitUntil([mode] { return GameKnowledgeData::escGameLocate == mode->location; }, kLongestLoad))
    throw DriveError("the battle does not start");
  driver.Step();
}

/// Opens the stages of a difficulty up to that number, and selects the last of them.
void PassStagesBefore(int index, int degree) {
  using namespace UserStageData_Utility;
  SetChooseDegree(degree);
  for (const Ptr<const StageData> stage : StageDataHandler::Instance().GetDatasByDegree(degree)) {
    // Stages above the number are skipped, not treated as the end, so the loop does not need the
    // list sorted for unlocking. The choice does depend on the order: the last stage visited stays
    // chosen.
    if (stage->index > index) continue;
    // Has to be worked out before Unlock, since afterwards IsUnlock could no longer tell a newly
    // opened stage from an old one.
    const bool opensEndless = degree == Difficulty::kNormal && !IsUnlock(stage->ID) && OpensEndlessMode(stage->ID);
    Unlock(stage->ID);
    if (opensEndless) UserEndlessData_Utility::DailyData();
    SetChooseStage(stage->ID);
    // Stages strictly below the number count as played to their last wave, so their seats open
    // too. The stage with that number is only unlocked.
    if (stage->index < index) UserHeroData_Utility::UnlockEmptySeats(stage->ID, GetMaxWave(stage->ID));
  }
}

void ReachStage(Driver& driver, const Words& words) {
  AwaitStartUp(driver);
  const Ptr<const StageData> goal = StageDataHandler::Instance().Find(words.Text(0));
  // A name that is not found gives -1, so the range check below refuses it together with stages
  // whose degree lies outside the campaign's difficulties.
  const int degree = goal ? StageDataHandler::Instance().GetDataDegree(*goal) : -1;
  if (degree < 0 || degree >= Difficulty::kCount) throw DriveError("the campaign has no stage " + words.Text(0));
  // A harder difficulty never gets ahead of the normal one.
  if (degree != Difficulty::kNormal) PassStagesBefore(goal->index + 1, Difficulty::kNormal);
  // Comes after the normal pass because each call overwrites the chosen degree and stage. For a
  // harder stage with index 5, the first call opens normal stages up to 6 and the second opens the
  // harder ones up to 5 and leaves that one chosen.
  PassStagesBefore(goal->index, degree);
  driver.Step();
}

const DriveCommand kStart("start MODE", "starts a battle: main (the chosen stage), endless or duel", StartMode);
const DriveCommand kReach("reach STAGE", "passes every stage before that one, without rewards, and chooses it",
                          ReachStage);

}  // namespace
