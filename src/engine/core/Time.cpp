/*
 * Holds the engine's time in one struct that Advance moves on once a frame, so readers within a
 * frame agree. Only WallClock may ask the system, and only while no virtual clock is set.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace Time {
namespace {

struct Clocks {
  int64_t frame = 0;
  double realTime = 0;
  double scaledTime = 0;
  float unscaledDelta = 0;
  float delta = 0;
  float scale = 1;
  std::optional<double> virtualWallClockAtStart;
};

constinit Clocks clocks;

}  // namespace

int64_t Frame() { return clocks.frame; }
double RealTime() { return clocks.realTime; }
float UnscaledDelta() { return clocks.unscaledDelta; }
double ScaledTime() { return clocks.scaledTime; }
float Delta() { return clocks.delta; }
float Scale() { return clocks.scale; }
// A negative scale becomes 0, so scaled time can stand still but not run backwards.
void SetScale(float scale) { clocks.scale = std::max(0.0f, scale); }

double WallClock() {
  if (clocks.virtualWallClockAtStart) return *clocks.virtualWallClockAtStart + clocks.realTime;
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Advance(float seconds) {
  constexpr float kLongestScaledFrame = 1.0f / 3;  // A stall must not make everything that moves jump.
  ++clocks.frame;
  clocks.unscaledDelta = seconds;
  // A stall of 1 second at scale 2 gives a delta of 2/3, while real time moves on by the full
  // second.
  clocks.delta = std::min(seconds, kLongestScaledFrame) * clocks.scale;
  clocks.realTime += seconds;
  clocks.scaledTime += clocks.delta;
}

// Stored as of real time 0: setting 100 at real time 5 keeps 95, and 95 + 5 reads as 100.
void SetVirtualWallClock(double unixSeconds) { clocks.virtualWallClockAtStart = unixSeconds - clocks.realTime; }

void Reset() { clocks = {}; }

}  // namespace Time
