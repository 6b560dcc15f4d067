/*
 * Keeps the clock of a playing clip and the fade from the last clip to the present one.
 */
#include "engine/animation/Playback.h"

#include "engine/animation/Clip.h"

const std::string& Playback::Name() const { return clip->name; }
float Playback::Duration() const { return clip->length; }
float Playback::ClipTime() const { return loop ? Repeat(time, Duration()) : Clamp(time, 0, Duration()); }

void Blend::Start(Playback next, float fadeOverSeconds) {
  // Weight divides by the fade's length, so a fade of 0 must leave nothing fading. Starting during
  // a fade drops the older clip at once.
  fading = fadeOverSeconds > 0 ? std::move(current) : std::nullopt;
  current = std::move(next);
  fadeSeconds = fadeOverSeconds;
  fadeElapsed = 0;
}

void Blend::Advance(float seconds) {
  if (current) current->time += seconds * current->speed;
  if (!fading) return;
  fading->time += seconds * fading->speed;
  fadeElapsed += seconds;
  if (fadeElapsed >= fadeSeconds) fading.reset();
}
