// Holds the running game mode, and ends it before the next one starts.
#pragma once

#include <memory>

#include "ecs/game/EcsGameBase.h"

class EcsGameManager {
 public:
  /// Loading may go on after this returns; the mode has no systems until its scene is there.
  template <class Game>
  void StartGame() {
    StartGame(std::make_unique<Game>());
  }
  void StartGame(std::unique_ptr<EcsGameBase> next);
  /// The ended game stays current, with an empty world, until the next one starts.
  void DestoryGame();

  void Update();
  void FixedUpdate();
  void LateUpdate();

  /// Null before the first game.
  Ptr<EcsGameBase> nowGame() const { return game; }
  Ptr<EcsWorld> World() const { return game ? game->GetWorld() : nullptr; }
  bool isLoadGame() const { return game && !game->IsDestroyed(); }

 private:
  std::unique_ptr<EcsGameBase> game;
};
