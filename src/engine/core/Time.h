// The engine's clocks. They only move when the frame loop advances them, so a headless run is repeatable.
#pragma once

#include <cstdint>

namespace Time {

inline constexpr float kFixedStep = 0.02f;

/// Frames begun since the start.
int64_t Frame();
/// Seconds since the start, whatever the time scale.
double RealTime();
float UnscaledDelta();

/// Seconds since the start and since the last frame, each frame counted with the time scale.
double ScaledTime();
float Delta();

float Scale();
void SetScale(float scale);

/// The device's clock, in seconds since 1970 UTC.
double WallClock();

/// Begins a frame that comes `seconds` after the last one.
void Advance(float seconds);
/// From now on the wall clock starts at this instant and moves with the frames. Also the way to make it jump.
void SetVirtualWallClock(double unixSeconds);
/// Back to time zero and the device's clock.
void Reset();

}  // namespace Time
