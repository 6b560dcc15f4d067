// The mode between battles: the lobby's scene, music and screens.
#pragma once

#include "ecs/game/EcsGameBase.h"

class LobbyGame : public EcsGameBase {
 public:
  LobbyGame() : EcsGameBase("LobbyGame") {}

 private:
  std::string GetScenePath() override;
  ResDataGroup NecessaryRes() override;
  void InitEcsSystem() override;
  void ExitGame() override;
  void LoadProgress(int percent) override;
  void Start() override;
};
