// What the lobby chores of the driver share: the screen on top, taps on what is there, and answers to pop-ups.
#pragma once

#include <string>
#include <string_view>

class Driver;

namespace LobbyTaps {

inline constexpr double kGlance = 0.5;
inline constexpr double kLongestWait = 10;

bool IsGuideUp();
std::string Top();
bool IsLobbyPage(std::string_view screen);
/// It never counts as the top screen, and takes a tap only after a moment.
bool IsTapCatcherUp();

/// False if it is not there, or covered.
bool TapIfThere(Driver& driver, std::string_view path);
/// Shown, and not covered.
bool IsThere(std::string_view path);

/// Answers the pop-up on top, or closes it as the system's back gesture would. False if a lobby page is on top.
bool AnswerLobbyPopUp(Driver& driver);
/// Until nothing more comes for a while. False if a guide came up meanwhile.
bool CloseAllPopUps(Driver& driver);
bool OpenTab(Driver& driver, int tab);

/// Taps and waits for that screen to come on top. False if it does not, or a guide comes up.
bool TapInto(Driver& driver, std::string_view path, std::string_view screen);
/// Answers what has come over that screen, until it is on top again. False if it went, or a guide came up.
bool BackTo(Driver& driver, std::string_view screen);

}  // namespace LobbyTaps
