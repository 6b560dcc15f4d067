// How a movement spends its time.
#pragma once

#include <optional>
#include <string_view>

enum class Ease {
  Linear,
  SineIn,
  SineOut,
  SineInOut,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  BackIn,
  BackOut,
  ElasticOut,
  BounceOut,
};

/// How far along the way it is after a share of the time. Exactly 0 at the start and 1 at the end.
float Eased(Ease ease, float share);

/// By the name of the enumerator, in any letter case.
std::optional<Ease> ParseEase(std::string_view name);
