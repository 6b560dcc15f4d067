// An image that flips through pictures.
#pragma once

#include "toolkit/Animated.h"
#include "toolkit/Image.h"

namespace ui {

class MovieClip : public Image, private Animated {
 public:
  void SetFrames(std::vector<SpriteHandle> value);
  void SetFramesPerSecond(float value) { framesPerSecond = value; }
  int Frame() const { return static_cast<int>(progress); }
  void SetFrame(int frame);
  bool IsPlaying() const { return playing; }
  /// It loops while it plays, which it does from the start.
  void SetPlaying(bool value);

 private:
  bool Advance(float seconds) override;
  void ShowFrame();

  std::vector<SpriteHandle> frames;
  float framesPerSecond = 12;
  float progress = 0;  // In frames.
  bool playing = true;
};

}  // namespace ui
