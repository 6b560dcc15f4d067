// The eye on the monster book's cover, which rests, glances somewhere else, and rests again.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class UI_Archive_com2;

class GlancingEye {
 public:
  explicit GlancingEye(Ptr<UI_Archive_com2> view);
  void Update(float seconds);

 private:
  void BeginGlance();
  void Breathe();

  Ref<UI_Archive_com2> view;
  Vec2 irisHome, pupilHome;
  Vec2 irisSize, pupilSize;
  Vec2 from, to;  ///< Offsets from home, each axis within -1..1.
  float time = 0;
  float breath = 0;
  float moveSeconds = 1;
  float holdSeconds = 2;
};
