// The castle's upgrade page: wall levels for wall stones, and at each cap a castle level for castle stones.
#pragma once

#include "engine/core/Routine.h"
#include "kernel/ui/GameScreen.h"

class UI_CastleDetailUI;

class CastleDetailUI : public GameScreen<UI_CastleDetailUI> {
 public:
  static constexpr std::string_view UIName = "CastleDetailUI";

 private:
  void OnLoad() override;
  void OnShow() override;
  void OnUnLoad() override;
  void RendererFresh();
  void ShowGains();
  void ShowPrice();
  void ShowMilestones();
  void ShowCombatValue();
  void RaiseWall();
  void RaiseCastle();
  Routine PlayCastleRise();

  RoutineHandle castleRise;
  int shownLevel = 0;  ///< The castle level whose gains are on the page.
  int oldCombatValue = 0;
  int oldCombatAll = 0;
};
