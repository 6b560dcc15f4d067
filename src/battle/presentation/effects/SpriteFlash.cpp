/*
 * Raises the flash value of the node's visual for a time and then returns it to 0. Flash starts a
 * routine that waits out the delay and then sets the strength once a frame.
 */
#include "battle/presentation/effects/SpriteFlash.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/scene/visuals/Visual.h"

REGISTER_BEHAVIOUR(SpriteFlash);

namespace {

constexpr float kSpriteBlend = 0.06f;
constexpr float kFigureBlend = 0.7f;

}  // namespace

void SpriteFlash::Flash(float duration, float delay) {
  if (!IsRunning()) return;
  if (!GetNode()->Get<Visual>()) return Console::Error("No material found for SpriteFlash.");
  // Without this, the old routine's closing SetBlend(0) would cut into the new flash.
  flashCoroutine.Stop();
  flashCoroutine = StartRoutine(this, RunFlash(duration, delay));
}

Routine SpriteFlash::RunFlash(float duration, float delay) {
  if (delay > 0) co_await Seconds(delay);
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    // mode3d wins over ani. A pulse follows half a sine wave: with a duration of 0.2, it peaks at
    // 1 after 0.1 seconds and is back at 0 at the end.
    SetBlend(mode3d ? kFigureBlend : ani ? std::sin(Clamp01(elapsed / duration) * kPi) : kSpriteBlend);
    co_await NextFrame();
  }
  SetBlend(0);
}

void SpriteFlash::SetBlend(float blend) {
  if (const Ptr<Visual> visual = GetNode()->Get<Visual>()) visual->OwnMaterial().flash = blend;
}
