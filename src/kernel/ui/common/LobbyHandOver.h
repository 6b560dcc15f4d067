// Work that a battle or a screen leaves for the lobby, which clears what it has handled. A restart clears it all.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct UserItemData;

namespace UICommon_Utility {

/// The last battle's rewards, to be shown when the lobby is back, and the new items among them.
inline std::vector<std::shared_ptr<UserItemData>> lobbyShowGetItems, lobbyShowNewGetItems;
inline bool isWinBackLobby = false;
inline bool isFailedBackLobby = false;
inline std::string isFailedBackLobbyOpenUI;  ///< The screen to open after such a return.
inline std::string backfromGame;             ///< "OnOGame" after a duel.

/// What to open next: a JumpUIType, a GoTargetUIType or a screen's name.
inline std::string goTargetUI;
inline std::string goTargetUIShopID;
inline std::string goTargetTimeActivityType;
inline std::vector<std::string> goTargetHideUIs;
/// Has a screen hidden before the jump is carried out.
void AddJumpHideUI(std::string_view uiName);

/// Shop ids that are paid for; the shop screen grants one each frame.
inline std::vector<std::string> buyItemIDList;

}  // namespace UICommon_Utility
