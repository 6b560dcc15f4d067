// A screen derives from this beside its GameScreen to hear when a flying reward that it shows has landed.
#pragma once

class RewardReceiver {
 public:
  virtual ~RewardReceiver() = default;
  /// Draw the amounts anew. Called only while the screen is shown.
  virtual void OnRewardLanded() = 0;
};
