// What the hero page and the gear page offer for videos: a draw, and five chests for the day's videos.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

class UI_DivLotYellowBtn;
class UI_ProgressReward;

/// A draw for a video or for no-ad coupons, a few times a day, with a pause after each video.
struct VideoDraw {
  /// True when the button asks for a video, and not for coupons.
  bool Show(UI_DivLotYellowBtn& button) const;
  /// Calls `draw` once the video is watched or the coupons are paid.
  void Offer(Action draw) const;

  const char* position;  ///< For analytics.
  int coupons;
  int dailyLimit;
  int takenToday;
  int64_t cooldownEnd;
  void (*startCooldown)();
};

class VideoChests {
 public:
  VideoChests(const char* rule, std::vector<std::string> (*claimed)(), void (*claim)(int))
      : rule(rule), claimed(claimed), claim(claim) {}

  void Show(UI_ProgressReward& bar) const;
  /// Shows what a closed chest holds; an open one claims all that are open.
  void ClickChest(UI_ProgressReward& bar, int index) const;
  /// Shows what each closed chest holds, one after the other, once in a run. Call it every frame.
  void AnimShowRewardListBar(UI_ProgressReward& bar);

  /// Each threshold ends an equal part of the bar.
  static float CalculateFillAmount(int current, const std::vector<int>& thresholds);

 private:
  enum State { kClosed, kOpen, kClaimed };

  std::vector<int> Thresholds() const;
  std::vector<int> ChestsIn(State state) const;
  State StateOf(int index) const;
  std::string RewardKeyOf(int index) const;
  void ShowContents(UI_ProgressReward& bar, int index) const;

  const char* rule;
  std::vector<std::string> (*claimed)();
  void (*claim)(int);
  int animShowInd = 0;  ///< -1 once the preview is over.
  float delayUnitTime = 0.5f;
};
