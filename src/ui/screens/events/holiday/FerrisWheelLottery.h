// The prize wheel of the first holiday generation: its cards turn on an ellipse seen in perspective, and a spin ends
// with the won card at the front. The draw screen owns one per showing and advances it every frame.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace NewYearUI {
class UI_CjDrawItem;
}

class FerrisWheelLottery {
 public:
  /// Spreads the cards evenly, the first at the front.
  void LayoutItems(std::vector<Ref<NewYearUI::UI_CjDrawItem>> useitems);
  /// Places the cards for the wheel turned by that many degrees, without changing the stored angle.
  void UpdateItemPositions(float wheelAngle);
  /// Turns the wheel, backwards and at least `tminRounds` times, until that card is at the front. A request during a
  /// spin only changes the figures that the running spin goes by.
  void SpinTo(int targetIndex, int tminRounds, float tDuration);
  void Update(float deltaTime);

  int numberOfItems = 8;
  float radius = 200;
  int minRounds = 5;
  float duration = 4;
  std::vector<Ref<NewYearUI::UI_CjDrawItem>> items;
  std::vector<float> itemBaseAngles;
  float currentWheelAngle = 0;
  bool isSpinning = false;
  float timer = 0;
  float startAngleVal = 0, targetAngleVal = 0;

 private:
  float Step() const;
};
