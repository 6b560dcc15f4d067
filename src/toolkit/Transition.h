// A keyframed animation of a component's children. It runs on unscaled time, on hidden widgets too.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "toolkit/Animated.h"

namespace ui {

class Widget;
struct Track;

class Transition : public Object, private Animated {
 public:
  static constexpr int kForever = -1;

  explicit Transition(std::string name) : name(std::move(name)) {}

  /// Playing a running transition ends it and fires its completion first.
  void Play(std::function<void()> onComplete = {}) { Play(defaultTimes, 0, std::move(onComplete)); }
  void Play(int times, float delay, std::function<void()> onComplete = {});
  /// Jumps to the end without firing the completion.
  void Stop();
  bool IsPlaying() const { return playing; }
  /// Of one run, in seconds.
  float Duration() const { return duration; }
  void SetSpeed(float value) { speed = value; }
  /// Changes the keys with this label, in this instance only. A label that its keys lack logs an error.
  void SetValue(std::string_view label, Vec2 value);
  bool HasLabel(std::string_view label) const;

  void AddTrack(Ptr<Widget> target, std::shared_ptr<const Track> track);
  void SetDefaultTimes(int times) { defaultTimes = times; }
  /// Stops for good, where it is.
  void Dispose();

  const std::string name;

 private:
  struct BoundTrack {
    Ref<Widget> target;
    std::shared_ptr<const Track> track;
  };

  bool Advance(float seconds) override;
  void ShowAt(float seconds);
  void Complete();

  std::vector<BoundTrack> tracks;
  std::function<void()> completion;
  float duration = 0;
  float time = 0;  // Negative during the delay.
  float speed = 1;
  int64_t startFrame = 0;
  int defaultTimes = 1;
  int runsLeft = 0;
  bool playing = false;
};

}  // namespace ui
