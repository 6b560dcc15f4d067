/*
 * Forwards the frame calls to the current mode while it is alive, and replaces one mode by the
 * next.
 */
#include "ecs/game/EcsGameManager.h"

#include "engine/core/Console.h"

void EcsGameManager::StartGame(std::unique_ptr<EcsGameBase> next) {
  DestoryGame();
  // The old mode is freed only at the end of the frame, as its own code may be what asked for the
  // new one.
  FreeAtFrameEnd(std::exchange(game, std::move(next)));
  game->StartGame();
  Console::Debug("开始Ecs游戏");
}

void EcsGameManager::DestoryGame() {
  if (game) game->Dispose();
}

void EcsGameManager::Update() {
  if (isLoadGame()) game->Update();
}

void EcsGameManager::FixedUpdate() {
  if (isLoadGame()) game->FixedUpdate();
}

void EcsGameManager::LateUpdate() {
  if (isLoadGame()) game->LateUpdate();
}
