// The red dots of the tab bar and the main page. A dot pulses until the player has had a look that day.
#pragma once

namespace LobbyRedDots {

/// Works them all out anew from the save.
void Refresh();

}  // namespace LobbyRedDots
