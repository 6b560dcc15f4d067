/*
 * Does the arithmetic whose edge cases need deciding: saturating conversion, integer division,
 * rounding, wrapped angles, colour parsing and rectangle overlap. Helpers in the unnamed namespace
 * hold the logic that several public functions share. FloorDivide builds on CheckedModulo and that
 * on CheckedDivide, so a zero divisor ends in the same Fault from all three. Nothing keeps state
 * between calls.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <limits>

#include "engine/core/Fault.h"

namespace {

template <class Integer>
Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  // As a double, INT64_MAX rounds up to 2^63, which int64_t cannot hold, so equality must saturate
  // too.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

template <class Vector>
Vector StepTowards(Vector from, Vector goal, float maxStep) {
  const float distance = Distance(from, goal);
  // The test for zero keeps a negative maxStep from dividing by a zero distance.
  if (distance == 0 || distance <= maxStep) return goal;
  return from + (goal - from) / distance * maxStep;
}

template <class Vector>
Vector UnitOrZero(Vector v) {
  constexpr float kShortestDirection = 1e-5f;
  const float length = Length(v);
  return length > kShortestDirection ? v / length : Vector(0);
}

Rect Between(Vec2 low, Vec2 high) {
  // Rects that do not meet give high below low: spans 0..2 and 5..7 give low 5, high 2 and width
  // 0.
  return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;

  uint32_t bits = 0;
  const char* const end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so stopping early rejects the text.
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  return text.size() == 6 ? Hex(bits) : Hex(bits >> 8, (bits & 0xff) / 255.0f);
}

Rect Rect::Intersection(const Rect& other) const {
  return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
}

Rect Rect::Union(const Rect& other) const {
  return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

int ToInt(double value) { return Truncate<int>(value); }
int64_t ToInt64(double value) { return Truncate<int64_t>(value); }

double Round(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

double RoundAway(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

int64_t CheckedDivide(int64_t dividend, int64_t divisor) {
  if (divisor == 0) throw Fault("integer division by zero");
  if (divisor == -1 && dividend == INT64_MIN) return INT64_MAX;
  return dividend / divisor;
}

int64_t CheckedModulo(int64_t dividend, int64_t divisor) {
  // With INT64_MIN and -1, the saturated quotient would leave -1 here instead of 0.
  return divisor == -1 ? 0 : dividend - CheckedDivide(dividend, divisor) * divisor;
}

int64_t FloorDivide(int64_t dividend, int64_t divisor) {
  // -7 by 2 truncates to -3 with remainder -1; the signs differ, so the result is -4.
  const bool roundedUp = CheckedModulo(dividend, divisor) != 0 && (dividend < 0) != (divisor < 0);
  return CheckedDivide(dividend, divisor) - roundedUp;
}

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// -30 in 360: the floor is -1, which gives 330. Clamp absorbs float error at the ends.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

float DeltaAngle(float from, float to) {
  // From 350 to 10 is -340, wrapped to 20; from 10 to 350 is 340, turned into -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float goal, float maxStep) {
  return std::abs(goal - from) <= maxStep ? goal : from + (goal > from ? maxStep : -maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 goal, float maxStep) { return StepTowards(from, goal, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 goal, float maxStep) { return StepTowards(from, goal, maxStep); }

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

Vec3 RotateYaw(Vec3 v, float degrees) {
  const float sine = std::sin(degrees * kDegToRad);
  const float cosine = std::cos(degrees * kDegToRad);
  return {v.x * cosine + v.z * sine, v.y, -v.x * sine + v.z * cosine};
}
