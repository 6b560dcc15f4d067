// What other commands need of the lobby.
#pragma once

/// Hides what has popped up over the lobby's main page, if that is shown.
void CloseLobbyPopUps();
