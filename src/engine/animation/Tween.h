// A value that moves over time. A Tween is a handle: copy it, keep it or drop it. One that is over ignores every call.
//
//   Tween::Value(this, 0.f, 1.f, 0.25f, [this](float v) { SetAlpha(v); }).Easing(Ease::BackOut).OnComplete(...);
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Node;
class Visual;

class Tween {
 public:
  static constexpr int kForever = -1;

  /// From the next update on, calls `step` with the eased share of the way, which is exactly 1 the last time.
  /// It ends, without completing, with its owner.
  static Tween Start(Owner owner, float seconds, std::function<void(float)> step = nullptr);
  /// For floats, vectors and colours.
  template <class T, class Setter>
  static Tween Value(Owner owner, T from, T to, float seconds, Setter set) {
    return Start(owner, seconds, [from, to, set = std::move(set)](float share) mutable {
      set(share == 1 ? to : Between(from, to, share));
    });
  }
  /// These start from the present value and are owned by what they change.
  static Tween Move(Ptr<Node> node, Vec3 localPosition, float seconds);
  static Tween Scale(Ptr<Node> node, Vec3 localScale, float seconds);
  static Tween Tint(Ptr<Visual> visual, Color color, float seconds);

  Tween Delay(float seconds) const;
  /// QuadOut unless this says otherwise.
  Tween Easing(Ease ease) const;
  /// Runs `count` times in all. With `yoyo` every second run goes backwards.
  Tween Loops(int count, bool yoyo = false) const;
  /// Ignores the time scale.
  Tween InRealTime() const;
  /// After each step.
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsActive() const;
  /// Ends it where it is, without completing. Safe from inside its own callbacks.
  void Kill() const;
  static void KillAll(Owner owner);

  /// For the frame loop.
  static void UpdateAll(float scaledSeconds, float realSeconds);
  static void KillEverything();
  static int LiveCount();

  struct State;

 private:
  // Unclamped, as some easings overshoot.
  template <class T>
  static T Between(T from, T to, float share) {
    return from + (to - from) * share;
  }
  static Color Between(Color from, Color to, float share) { return Lerp(from, to, share); }

  std::weak_ptr<State> state;
};
