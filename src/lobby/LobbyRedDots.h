// The red dots of the tab bar and the main page. A dot pulses until the player has had a look that day.
#pragma once

namespace LobbyRedDots {

/// Works them all out anew from the save, each where its bar or page is shown.
void Refresh();

/// A membership runs whose reward of the day has not been taken.
bool CheckVipRedDot();

}  // namespace LobbyRedDots
