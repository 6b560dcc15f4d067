// Switches on the three timed boosts: all at once for a video, or one for gems. Members always have them.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_TimeLimitedBuffItem;
class UI_TimeLimitedBuffUI;

class TimeLimitedBuffUI : public GameScreen<UI_TimeLimitedBuffUI> {
 public:
  static constexpr std::string_view UIName = "TimeLimitedBuffUI";

  /// Set by the tutorial: the next "activate all" needs no video.
  bool isGuideBuff = false;

 private:
  void OnLoad() override;
  void OnShow() override;
  void Update() override;
  void RefreshItem();
  void RefreshBuffTimers();
  void ActivateAll();
  void BuyBoost(int boost);
  void Activate(const std::vector<int>& boosts);
  Ptr<UI_TimeLimitedBuffItem> RowOf(int boost) const;

  float time = 0;
};
