/*
 * Plays keyframe tracks against one shared clock and writes the sampled values to their targets.
 * Play starts the clock, Advance moves it on and counts the runs, and ShowAt samples each track.
 * The end of the last run, like an interruption by Play or Stop, goes through Complete, which
 * shows the final values.
 */
#include "toolkit/Transition.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "toolkit/Track.h"
#include "toolkit/Widget.h"

namespace ui {

Vec2 Track::ValueAt(float seconds) const {
  // Finds the first key later than `seconds`, so a key counts as reached at its exact time, and
  // the last of several at one time wins.
  const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end() || next->jumps) return last.value;
  return last.value + (next->value - last.value) * Eased(next->ease, InverseLerp(last.time, next->time, seconds));
}

void Transition::AddTrack(Ptr<Widget> target, std::shared_ptr<const Track> track) {
  duration = std::max(duration, track->keys.back().time);
  tracks.push_back({target, std::move(track)});
}

void Transition::Play(int times, float delay, std::function<void()> onComplete) {
  if (playing) Complete();
  // The completion that Complete has just fired may have disposed this transition.
  if (IsDestroyed()) return;
  playing = true;
  runsLeft = times < 0 ? kForever : std::max(times, 1);
  time = -delay;
  startFrame = Time::Frame();
  completion = std::move(onComplete);
  if (delay <= 0) ShowAt(0);
  Wake(*this);
}

void Transition::Stop() {
  completion = nullptr;
  if (playing) Complete();
}

void Transition::Dispose() {
  MarkDestroyed();
  playing = false;
  completion = nullptr;
}

bool Transition::Advance(float seconds) {
  if (!playing) return false;
  if (Time::Frame() == startFrame) return true;
  time += seconds * speed;
  // A long frame can cross several runs: with a duration of 2, three runs left and a time of 5,
  // two are used up and the third shows at 1.
  while (time >= duration) {
    // Subtracting a duration of zero would never end this loop.
    if (runsLeft == kForever && duration == 0) return false;
    if (runsLeft != kForever && --runsLeft == 0) {
      Complete();
      return false;
    }
    time -= duration;
  }
  if (time >= 0) ShowAt(time);
  return true;
}

void Transition::ShowAt(float seconds) {
  for (const auto& [target, track] : tracks) {
    if (target.IsAlive()) track->property(*target, track->ValueAt(seconds));
  }
}

void Transition::Complete() {
  playing = false;
  ShowAt(duration);
  // Emptied before the call, so a callback that plays this transition again can set a new
  // completion.
  Guarded([callback = std::exchange(completion, nullptr)] { CallIfSet(callback); });
}

bool Transition::HasLabel(std::string_view label) const {
  return std::ranges::any_of(tracks, [label](const BoundTrack& bound) {
    return std::ranges::count(bound.track->keys, label, &Track::Key::label) > 0;
  });
}

void Transition::SetValue(std::string_view label, Vec2 value) {
  // One without any keys belongs to a layout that does without the animation.
  if (!tracks.empty() && !HasLabel(label)) return Console::Error("Transition {} has no key labelled {}", name, label);
  for (BoundTrack& bound : tracks) {
    // The shared track is const, so the change goes into a copy.
    auto own = std::make_shared<Track>(*bound.track);
    for (Track::Key& key : own->keys) {
      if (key.label == label) key.value = value;
    }
    bound.track = std::move(own);
  }
}

}  // namespace ui
