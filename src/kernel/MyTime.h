// The game's clock: "now" in Unix seconds, and the frame and step lengths at the game's own speed.
#pragma once

#include <cstdint>

namespace MyTime {

inline int updateTime = 1;   ///< Simulation passes per drawn frame.
inline float timeScale = 1;  ///< 0 while a battle is paused.
inline float adUseTimeScale = 1;
inline std::int64_t OffsetTime = 0;

/// The frame's length at the game's speed.
float deltaTime();
/// The fixed step at the game's speed.
float fixedDeltaTime();
/// The frame's length as the engine scales it: it keeps running during the game's pause.
float TimeDeltaNoScale();

/// Unix seconds. Follows real time, whatever the game's speed; counts from 0 until it is first set.
std::int64_t SystemTime();
std::int64_t SystemTimewithUtcOffset();
void SetSystemTime(std::int64_t time);
/// Real seconds since the clock was last set.
float GetLeftTime();

/// Back to the state of a new run. A soft restart keeps the clock.
void Reset();

}  // namespace MyTime
