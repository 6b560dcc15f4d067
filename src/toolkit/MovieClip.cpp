/*
 * Adds elapsed time to a fractional frame count, wraps it and shows the picture that it falls on.
 */
#include "toolkit/MovieClip.h"

namespace ui {

void MovieClip::SetFrames(std::vector<SpriteHandle> value) {
  frames = std::move(value);
  SetFrame(0);
  // Advance gives up while there are no frames, so new ones have to wake it again.
  SetPlaying(playing);
}

void MovieClip::SetFrame(int frame) {
  progress = static_cast<float>(frame);
  ShowFrame();
}

void MovieClip::SetPlaying(bool value) {
  playing = value;
  if (playing) Wake(*this);
}

bool MovieClip::Advance(float seconds) {
  if (!playing || frames.empty()) return false;
  progress += seconds * framesPerSecond;
  ShowFrame();
  return true;
}

void MovieClip::ShowFrame() {
  if (frames.empty()) return;
  progress = Repeat(progress, static_cast<float>(frames.size()));
  SetPicture(frames[Frame() % frames.size()]);
}

}  // namespace ui
