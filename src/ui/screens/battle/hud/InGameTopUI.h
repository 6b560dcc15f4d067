// The buttons along the top of a campaign or endless battle, and the box that shows an endless wave's rewards.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "ui/screens/battle/hud/BattleSpeeds.h"

class UI_InGameTopUI;
struct UserItemData;

class InGameTopUI : public GameScreen<UI_InGameTopUI> {
 public:
  static constexpr std::string_view UIName = "InGameTopUI";

  // These do nothing while the screen is hidden.
  void RefreshSpeedBtn();
  void InftWaveBox_Show(const std::vector<std::shared_ptr<UserItemData>>& rwList);
  void InftWaveBox_Hide();

  bool isGuideSpeed = false;  ///< The tutorial points at the speed button, whose next press needs no video.

 private:
  void OnLoad() override;
  void OnUnLoad() override;
  void Update() override;
  void PressSpeed();
  void OpenSpeedWindow();
  void SetFastForward(bool isOn);
  void EndLapsedSpeed();

  BattleSpeeds speeds;
  bool isOneAd_Show = false;
  float time = 0;
};
