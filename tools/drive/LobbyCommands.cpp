// The set-up command that gives a script a quiet lobby.
#include "tools/drive/LobbyCommands.h"

#include <algorithm>
#include <utility>

#include "ecs/modes/EcsGameStarter.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "tools/drive/Driver.h"
#include "tools/drive/play/LobbyTaps.h"
#include "ui/screens/lobby/rewards/ResFlyEffectUI.h"

namespace {

constexpr double kLobbyWait = 30;
/// Longer than the period of the lobby's slowest check.
constexpr double kQuietSeconds = 1.1;
/// Long enough for a pop-up to come in and take taps.
constexpr double kPopInWait = 2;

/// These settle what they announce only at their button, the sole way a player has out of them: a pop-up that is
/// hidden otherwise is queued again at the lobby's next check.
constexpr std::pair<std::string_view, std::string_view> kSettledAtTheirButton[] = {
    {"RecyclePopUI", "RecyclePopUI.m_btn_Get"}, {"EndlessSeasonUI", "EndlessSeasonUI.m_btn_Affirm"}};

Ptr<UILogicBase> PopUpOverLobby() {
  static const std::vector<std::string_view> lobbyScreens = {"CoverUI",  "TopUI",        "BottomUI", "ResFlyEffectUI",
                                                             "AlwaysUI", "TopMessageUI", "GuideUI"};
  for (UILogicBase* screen : MasterUI::Instance().Screens()) {
    if (screen->isShow && !Contains(lobbyScreens, screen->uiName)) return screen;
  }
  return nullptr;
}

/// Taps the button that settles it, if it has one that comes up in time.
bool TapItsButton(Driver& driver, const UILogicBase& popUp) {
  const auto settled =
      std::ranges::find(kSettledAtTheirButton, popUp.uiName, &std::pair<std::string_view, std::string_view>::first);
  if (settled == std::end(kSettledAtTheirButton)) return false;
  if (!driver.WaitUntil([&] { return LobbyTaps::IsThere(settled->second); }, kPopInWait)) return false;
  return LobbyTaps::TapIfThere(driver, settled->second);
}

void EnterQuietLobby(Driver& driver, const Words&) {
  const auto awaitGame = [&driver](auto isRunning) {
    if (!driver.WaitUntil(isRunning, kLobbyWait)) throw DriveError("no game has started");
  };
  awaitGame([] { return !GameKnowledgeData::escGameLocate.empty(); });
  UserActivity_Utility::SetCycleActivtyUIUpStage(2);  // Or they would come at the next return to the main page.
  EcsGameStarter::StartLobbyGame();
  awaitGame([] { return UIModule::Instance()->IsShown("CoverUI"); });

  constexpr int kMostPopUps = 200;
  for (int count = 0; driver.WaitUntil([] { return PopUpOverLobby() != nullptr; }, kQuietSeconds); ++count) {
    const Ptr<UILogicBase> popUp = PopUpOverLobby();
    if (count == kMostPopUps) throw DriveError(popUp->uiName + " keeps coming");
    if (popUp->uiName == "UnlockNewBtnUI") {
      driver.Wait(1);  // It comes again unless it has run to its end.
    } else {
      if (!TapItsButton(driver, *popUp)) popUp->Hide();
      driver.Step();
    }
  }
  driver.WaitUntil([] { return !GetUI<ResFlyEffectUI>()->isAnimation(); }, kLobbyWait);
  driver.Step();  // The counters follow a frame later.
}

const DriveCommand kLobby("lobby", "enters the lobby anew, and closes all that pops up over its main page",
                          EnterQuietLobby);

}  // namespace

void CloseLobbyPopUps() {
  if (!UIModule::Instance()->IsShown("CoverUI")) return;
  while (const Ptr<UILogicBase> popUp = PopUpOverLobby()) popUp->Hide();
}
