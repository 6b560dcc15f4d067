// What the three battle modes share. Each starts by making its rule entity, whose state machine then runs the battle.
#pragma once

#include <vector>

#include "ecs/game/EcsGameBase.h"
#include "ecs/modes/SystemOrder.h"

class BattleGame : public EcsGameBase {
 protected:
  struct Mode {
    std::string_view gameName;
    std::string_view location;  ///< For GameKnowledgeData::escGameLocate.
    std::string_view ruleTemplate;
    SystemOrder::Modes systems;
  };
  explicit BattleGame(const Mode& mode) : EcsGameBase(std::string(mode.gameName)), mode(mode) {}

  /// The folders of templates that this battle needs beyond the common ones.
  virtual std::vector<std::string> ExtraPacks() const = 0;
  void ExitGame() override;

 private:
  ResDataGroup NecessaryRes() override;
  void InitEcsSystem() override;
  void LoadProgress(int percent) override;
  void Start() override;

  Mode mode;
  std::vector<std::string> expackList;
};
