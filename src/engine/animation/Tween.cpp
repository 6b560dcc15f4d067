/*
 * Changes values over time by calling a step with an eased share of the way. One list owns the
 * state of started tweens, while handles hold weak pointers, so dropping a handle stops nothing
 * and using one whose state is gone does nothing. Setters write into that shared state and
 * UpdateAll advances it. Kill and KillAll only set a flag; the next UpdateAll takes the state off
 * the list.
 */
#include "engine/animation/Tween.h"

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/visuals/Visual.h"

struct Tween::State {
  Owner owner;
  float seconds = 0;
  std::function<void(float)> step;
  Action onUpdate;
  Action onComplete;
  float delay = 0;
  Ease ease = Ease::QuadOut;
  int loops = 1;
  bool yoyo = false;
  bool realTime = false;

  double elapsed = 0;
  bool over = false;

  bool IsActive() const { return !over && owner.IsAlive(); }

  void Advance(float delta) {
    // Summed frame times can land a hair short of the end; without the slack the tween would need
    // one more update.
    constexpr double kRoundingSlack = 1e-6;
    elapsed += delta;
    if (elapsed < delay) return;

    const double time = elapsed - delay;
    const bool finishes = loops != kForever && time + kRoundingSlack >= static_cast<double>(seconds) * loops;
    if (step) step(Eased(ease, ShareAt(time, finishes)));
    // The step may have ended the tween or its owner, so this is asked again before each callback.
    if (IsActive()) CallIfSet(onUpdate);
    if (!finishes || !IsActive()) return;
    // Set before the callback, so that the tween already counts as over inside it.
    over = true;
    CallIfSet(onComplete);
  }

  float ShareAt(double time, bool finishes) const {
    // With 0.5 seconds a run, time 0.8 gives 1.6 runs: run 1, share 0.6, or 0.4 with yoyo. A
    // finishing tween takes the end of its last run, so the share is 1, or 0 with yoyo and an even
    // count. An endless tween of zero length stays at 0 instead of dividing by zero.
    const double runs = finishes ? loops : seconds > 0 ? time / seconds : 0;
    const int run = finishes ? loops - 1 : FloorToInt(runs);
    const float share = static_cast<float>(runs - run);
    return yoyo && run % 2 == 1 ? 1 - share : share;
  }
};

namespace {
std::vector<std::shared_ptr<Tween::State>> liveTweens;
}

Tween Tween::Start(Owner owner, float seconds, std::function<void(float)> step) {
  Tween tween;
  tween.state = liveTweens.emplace_back(std::make_shared<State>(State{owner, seconds, std::move(step)}));
  return tween;
}

// A step runs only while its owner lives, so these may hold on to it by a plain pointer.
Tween Tween::Move(Ptr<Node> node, Vec3 localPosition, float seconds) {
  return Value(node, node->localPosition, localPosition, seconds, [node](Vec3 now) { node->localPosition = now; });
}

Tween Tween::Scale(Ptr<Node> node, Vec3 localScale, float seconds) {
  return Value(node, node->localScale, localScale, seconds, [node](Vec3 now) { node->localScale = now; });
}

Tween Tween::Tint(Ptr<Visual> visual, Color color, float seconds) {
  return Value(visual, visual->color, color, seconds, [visual](Color now) { visual->color = now; });
}

Tween Tween::Delay(float seconds) const {
  if (const auto live = state.lock()) live->delay = seconds;
  return *this;
}

Tween Tween::Easing(Ease ease) const {
  if (const auto live = state.lock()) live->ease = ease;
  return *this;
}

Tween Tween::Loops(int count, bool yoyo) const {
  if (const auto live = state.lock()) {
    live->loops = count < 0 ? kForever : std::max(count, 1);
    live->yoyo = yoyo;
  }
  return *this;
}

Tween Tween::InRealTime() const {
  if (const auto live = state.lock()) live->realTime = true;
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (const auto live = state.lock()) live->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (const auto live = state.lock()) live->onComplete = std::move(action);
  return *this;
}

bool Tween::IsActive() const {
  const auto live = state.lock();
  return live && live->IsActive();
}

void Tween::Kill() const {
  if (const auto live = state.lock()) live->over = true;
}

void Tween::KillAll(Owner owner) {
  for (const auto& tween : liveTweens) {
    if (tween->owner == owner) tween->over = true;
  }
}

void Tween::UpdateAll(float scaledSeconds, float realSeconds) {
  // On a copy: callbacks start and kill tweens.
  for (const auto& tween : std::vector(liveTweens)) {
    // A callback earlier in this pass may have ended it. Tweens started during the pass are not in
    // the copy and first move in the next one.
    if (!tween->IsActive()) continue;
    if (!Guarded([&] { tween->Advance(tween->realTime ? realSeconds : scaledSeconds); })) tween->over = true;
  }
  // Freed only once the list is in order again, as a captured object's destructor may call in here.
  const auto before = liveTweens;
  std::erase_if(liveTweens, [](const auto& tween) { return !tween->IsActive(); });
}

void Tween::KillEverything() {
  // The list is emptied first, so a destructor that runs as the states are freed finds it in
  // order.
  for (const auto& tween : std::exchange(liveTweens, {})) tween->over = true;
}

int Tween::LiveCount() { return static_cast<int>(liveTweens.size()); }
