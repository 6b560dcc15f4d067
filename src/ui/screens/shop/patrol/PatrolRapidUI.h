// Pays a few hours of patrol at once, a few times a day: multiplied for a video, or plain for energy.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_PatrolRapidUI;

class PatrolRapidUI : public GameScreen<UI_PatrolRapidUI> {
 public:
  static constexpr std::string_view UIName = "PatrolRapidUI";

  /// Set by the tutorial: the next video patrol needs no video, and is not counted.
  bool guideVideo = false;

 private:
  void OnLoad() override;
  void Update() override;
  void RefreshRenderer();
  void RefreshVideoButton();
  void PatrolForVideo();
  void GrantVideoPatrol();
  void PatrolForEnergy();
};
