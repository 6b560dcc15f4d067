/*
 * Derives the time from a base and the real seconds passed since it was set, so no time scale
 * touches it. Frame and step lengths are multiplied by both scales instead, and stop if either is
 * 0.
 */
#include "kernel/MyTime.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace MyTime {
namespace {

std::int64_t systemTime = 0;
double startTime = 0;  // The engine's real time when `systemTime` was set.

double SecondsSinceSet() { return Time::RealTime() - startTime; }

}  // namespace

float deltaTime() { return Time::UnscaledDelta() * timeScale * adUseTimeScale; }
float fixedDeltaTime() { return Time::kFixedStep * timeScale * adUseTimeScale; }
float TimeDeltaNoScale() { return Time::Delta(); }

std::int64_t SystemTime() { return systemTime + ToInt64(SecondsSinceSet()); }
std::int64_t SystemTimewithUtcOffset() { return SystemTime() + OffsetTime; }
float GetLeftTime() { return static_cast<float>(SecondsSinceSet()); }

void SetSystemTime(std::int64_t time) {
  systemTime = time;
  // Both values must change together: set to 1000, the clock reads 1005 five real seconds later.
  startTime = Time::RealTime();
}

void Reset() {
  updateTime = 1;
  timeScale = adUseTimeScale = 1;
  OffsetTime = 0;
  SetSystemTime(0);
}

}  // namespace MyTime
