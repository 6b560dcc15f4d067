/*
 * Clears the lobby's hand-over values on a restart and collects, without duplicates, the screens
 * to hide before a jump.
 */
#include "kernel/ui/common/LobbyHandOver.h"

#include "engine/core/List.h"
#include "engine/core/Resettable.h"

namespace UICommon_Utility {
namespace {

void ForgetHandOver() {
  lobbyShowGetItems = lobbyShowNewGetItems = {};
  isWinBackLobby = isFailedBackLobby = false;
  isFailedBackLobbyOpenUI = backfromGame = goTargetUI = goTargetUIShopID = goTargetTimeActivityType = "";
  goTargetHideUIs.clear();
  buyItemIDList.clear();
}

// The constant exists for its initialiser, which registers ForgetHandOver before the comma and
// then yields true.
[[maybe_unused]] const bool kForgetsOnRestart = (OnResetStatics().Add(Owner::Forever(), ForgetHandOver), true);

}  // namespace

void AddJumpHideUI(std::string_view uiName) {
  if (!uiName.empty()) AddUnique(goTargetHideUIs, uiName);
}

}  // namespace UICommon_Utility
