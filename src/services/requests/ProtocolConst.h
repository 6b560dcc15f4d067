// The names of the server's endpoints.
#pragma once

#include <string_view>

namespace ProtocolConst_Game {

// TaskRequests.cpp hands its names to Caller::Ask as the endpoint. The text is what the server
// knows, so a constant may be renamed freely but its string may not.
inline constexpr std::string_view StartGame = "StartGame";
// Game_GameOver::Call has an empty body, so it does not send this name; the same holds for
// UpgradeCastleHP.
inline constexpr std::string_view GameOver = "GameOver";
inline constexpr std::string_view BattleFunGear = "BattleFunGear";
inline constexpr std::string_view UpgradeFunGear = "UpgradeFunGear";
inline constexpr std::string_view Gacha = "Gacha";
// Signs the day and answers with a `taskID`, whereas SignInChest claims chests and answers without
// one.
inline constexpr std::string_view SignIn = "SignIn";
inline constexpr std::string_view SignInChest = "SignInChest";
inline constexpr std::string_view UpgradeCastleHP = "UpgradeCastleHP";
inline constexpr std::string_view GetWeekTask = "GetWeekTask";
inline constexpr std::string_view GetDailyTask = "GetDailyTask";
inline constexpr std::string_view DailyTaskChest = "DailyTaskChest";
inline constexpr std::string_view WeekTaskChest = "WeekTaskChest";
inline constexpr std::string_view GetAchievementsTask = "GetAchievementsTask";
inline constexpr std::string_view DailyLevelChest = "DailyLevelChest";
inline constexpr std::string_view GetDailyLevelTask = "GetDailyLevelTask";
inline constexpr std::string_view GetTimeActivityTask = "GetTimeActivityTask";
// Its request names the activity type besides the player and area, unlike the other chest
// requests.
inline constexpr std::string_view TimeActivityTaskChest = "TimeActivityTaskChest";
inline constexpr std::string_view GetCycleActivityTask = "GetCycleActivityTask";
inline constexpr std::string_view CycleActivityTaskChest = "CycleActivityTaskChest";

}  // namespace ProtocolConst_Game

namespace ProtocolConst_User {

inline constexpr std::string_view JSCode = "JSCode";
inline constexpr std::string_view Login = "Login";

}  // namespace ProtocolConst_User
