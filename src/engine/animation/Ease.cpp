/*
 * Turns a share of time into a share of the way along a named curve. Most curves are written once
 * in their In form, which templates mirror into Out and InOut. One table serves both Eased, by
 * index, and ParseEase, by name.
 */
#include "engine/animation/Ease.h"

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace {

float Linear(float t) { return t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // Goes a tenth too far.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float ElasticOut(float t) {
  constexpr float kPeriod = 0.3f;
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

/// A fall, and three hops that are each half as long as the one before.
float BounceOut(float t) {
  // The fall takes 1 and the hops 1, 0.5 and 0.25, which makes 2.75. At t = 0.8, time is 2.2; less
  // the fall and the first hop that leaves 0.2 in a hop with half-length 0.25, so the result is 1
  // - 0.0625 + 0.0025 = 0.94.
  constexpr float kFallsInAll = 2.75f;
  float time = t * kFallsInAll;
  if (time < 1) return time * time;
  time -= 1;
  float halfHop = 0.5f;
  while (time > 2 * halfHop && halfHop > 0.2f) {
    time -= 2 * halfHop;
    halfHop /= 2;
  }
  return 1 - halfHop * halfHop + (time - halfHop) * (time - halfHop);
}

template <float (*In)(float)>
float Out(float t) {
  // Runs the In curve backwards from the end: Quad at 0.5 gives 0.75.
  return 1 - In(1 - t);
}

template <float (*In)(float)>
float InOut(float t) {
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedEase {
  std::string_view name;
  float (*curve)(float);
};

// In the order of the enumerators.
constexpr auto kEases = std::to_array<NamedEase>({
    {"Linear", Linear},
    {"SineIn", Sine},
    {"SineOut", Out<Sine>},
    {"SineInOut", InOut<Sine>},
    {"QuadIn", Quad},
    {"QuadOut", Out<Quad>},
    {"QuadInOut", InOut<Quad>},
    {"CubicIn", Cubic},
    {"CubicOut", Out<Cubic>},
    {"CubicInOut", InOut<Cubic>},
    {"BackIn", Back},
    {"BackOut", Out<Back>},
    {"ElasticOut", ElasticOut},
    {"BounceOut", BounceOut},
});

}  // namespace

float Eased(Ease ease, float share) {
  share = Clamp01(share);
  // The ends bypass the curves, since some miss them slightly: ElasticOut at 1 comes to about
  // 1.0005.
  return share == 0 || share == 1 ? share : kEases.at(static_cast<size_t>(ease)).curve(share);
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (size_t i = 0; i < kEases.size(); ++i) {
    if (EqualsIgnoringCase(kEases[i].name, name)) return static_cast<Ease>(i);
  }
  return std::nullopt;
}
