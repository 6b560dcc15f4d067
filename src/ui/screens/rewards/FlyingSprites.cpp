/*
 * Each launched widget becomes an entry in runlist, which Advance moves by the frame time and
 * draws. An entry whose position equals its target has landed: its widget is hidden and goes to
 * poollist, where TakeFromPool finds it again. A widget can die with its view while either list
 * still refers to it, so TakeFromPool, Advance and Dispose test that it is alive.
 */
#include "ui/screens/rewards/FlyingSprites.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "toolkit/Widget.h"

namespace {

// In pixels and seconds.
constexpr float kSlowestScatter = 400;
constexpr float kFastestScatter = 1200;
constexpr float kBraking = 3000;
constexpr float kHoverSeconds = 0.2f;
constexpr float kHomingAcceleration = 4000;

}  // namespace

Ptr<ui::Widget> FlyingSprites::TakeFromPool() {
  std::erase_if(poollist, [](const Ref<ui::Widget>& sprite) { return !sprite.IsAlive(); });
  if (poollist.empty()) return nullptr;
  const Ptr<ui::Widget> sprite = poollist.back();
  poollist.pop_back();
  sprite->SetVisible(true);
  return sprite;
}

void FlyingSprites::Launch(Ptr<ui::Widget> sprite, Vec2 from, Vec2 to) {
  // The direction has length 1, so nowSpeed alone sets the pixels per second: angle 0 gives {0,
  // 1}, a quarter turn {-1, 0}.
  const float angle = Random::Value() * 2 * kPi;
  sprite->SetPivot({0.5f, 0.5f}, /*asAnchor=*/true);
  sprite->SetTouchable(false);
  runlist.push_back({.sp = sprite,
                     .pos = from,
                     .vec = {-std::sin(angle), std::cos(angle)},
                     .targetPos = to,
                     .nowSpeed = Random::Range(kSlowestScatter, kFastestScatter),
                     .keepTime = kHoverSeconds});
  Draw(runlist.back());
}

// Flights that are already homing keep their speed and turn towards the new target.
void FlyingSprites::Redirect(Vec2 to) {
  for (Flight& flight : runlist) flight.targetPos = to;
}

void FlyingSprites::Flight::Move(float seconds) {
  if (step == Step::Scatter) {
    pos += vec * nowSpeed * seconds;
    // A start at 1200 brakes to rest in 0.4 s after about 240 pixels, one at 400 in 0.13 s after
    // about 27.
    nowSpeed = MoveTowards(nowSpeed, 0, kBraking * seconds);
    if (nowSpeed == 0) step = Step::Hover;
  }
  // These are separate tests rather than else branches, so one frame can end a step and begin the
  // next.
  if (step == Step::Hover) {
    keepTime -= seconds;
    if (keepTime < 0) step = Step::Home;
  }
  if (step == Step::Home) {
    // Scatter ends at speed 0, so homing starts from rest and gathers speed: 800 pixels take about
    // 0.63 s.
    pos = MoveTowards(pos, targetPos, nowSpeed * seconds);
    nowSpeed += kHomingAcceleration * seconds;
  }
}

int FlyingSprites::Advance() {
  const auto hasLanded = [](const Flight& flight) { return flight.pos == flight.targetPos; };
  for (Flight& flight : runlist) {
    flight.Move(Time::Delta());
    if (!flight.sp.IsAlive()) continue;  // Its view has gone; it still arrives.
    Draw(flight);
    if (!hasLanded(flight)) continue;
    flight.sp->SetVisible(false);
    poollist.push_back(flight.sp);
  }
  // Landing is judged by position alone, so flights whose widget has died are removed and counted
  // too. Callers rely on that count to credit every arrival.
  return static_cast<int>(std::erase_if(runlist, hasLanded));
}

void FlyingSprites::Draw(const Flight& flight) const {
  flight.sp->SetPosition(flight.pos + offset * scale);
  flight.sp->SetScale(scale, scale);
}

void FlyingSprites::Dispose() {
  // Widgets still in the air join the pool first, so that one loop disposes of both kinds.
  for (const Flight& flight : std::exchange(runlist, {})) poollist.push_back(flight.sp);
  for (const Ref<ui::Widget>& sprite : std::exchange(poollist, {})) {
    if (sprite.IsAlive()) sprite->Dispose();
  }
}
