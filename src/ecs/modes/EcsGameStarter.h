// The one way to switch games. Each call ends the running game first, and is safe from inside that game.
#pragma once

namespace EcsGameStarter {

/// The choice at start-up: an interrupted battle if the player wants it, the tutorial battle, or the lobby.
void StartGame();

void StartLobbyGame();
/// Plays the stage chosen in the save, or resumes the stored battle, whose stage and difficulty become the chosen ones.
/// A stage that does not exist leads to the lobby.
void StartMainGame();
void StartinftGame();
void StarOnOGame();

}  // namespace EcsGameStarter
