// A virtual joystick that writes the first player's input direction.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class UI_JoyInput;

class JoyUIComponent : public Object {
 public:
  void Init(Ptr<UI_JoyInput> joystick);
  int GetBeginTouch() const;

  // Points are relative to the view's position.
  void OnStart(Vec2 point);
  void OnMove(Vec2 point);
  void OnEnd();
  void FreshDir(Vec2 point);

  float maxRange = 60;  ///< How far the knob travels.
  float minRange = -1;  ///< The dead zone.
  float useAlpha = 1;
  float noAlpha = 1;
  bool useFixJoy = false;        ///< The ring stays where it rests.
  bool usefollowFinger = false;  ///< A finger beyond the range drags the ring along.

  Vec2 dir{0, 0};
  bool isTouching = false;

 private:
  void MoveRing(Vec2 origin);
  void SetAlpha(float alpha);

  Ref<UI_JoyInput> view;
  std::optional<int> nowTouchId;
  Vec2 oldpos{0, 0};  ///< Where ring and knob rest.
  Vec2 originPoint{0, 0};
};
