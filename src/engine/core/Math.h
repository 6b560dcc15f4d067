// Vectors, colours, and the only rounding and float-to-integer code of the game.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>
#include <optional>
#include <string_view>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
  }
  /// From "rrggbb" or "rrggbbaa", with or without a leading '#'.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// Float to integer. All of these saturate, and turn NaN into 0.
int ToInt(double value);  ///< Truncates.
int64_t ToInt64(double value);
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }  ///< Halves go to the even number.
inline int RoundAwayToInt(double value) { return ToInt(std::round(value)); }  ///< Halves go away from zero.

/// To so many decimals: halves to even, or away from zero.
double Round(double value, int decimals = 0);
double RoundAway(double value, int decimals = 0);

/// The nearest value that fits 32 bits.
inline int Saturate(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }
inline int SaturatingAdd(int a, int b) { return Saturate(int64_t{a} + b); }
inline int SaturatingMultiply(int a, int b) { return Saturate(int64_t{a} * b); }

/// Integer division and remainder by a divisor that comes from data: zero is a Fault.
int64_t CheckedDivide(int64_t dividend, int64_t divisor);
int64_t CheckedModulo(int64_t dividend, int64_t divisor);
/// Rounds towards minus infinity.
int64_t FloorDivide(int64_t dividend, int64_t divisor);

/// Unlike std::clamp, it accepts `low` above `high`; the test against `low` comes first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
/// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// Interpolation clamps `t` to 0..1.
inline float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
Color Lerp(Color from, Color to, float t);
inline float InverseLerp(float from, float to, float value) { return Clamp01((value - from) / (to - from)); }

/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
/// The shortest turn between two angles, in -180..180 degrees.
float DeltaAngle(float from, float to);

// Steps of at most `maxStep` that land exactly on the goal.
float MoveTowards(float from, float goal, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 goal, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 goal, float maxStep);

inline float SqrLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float SqrLength(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
inline float Length(Vec3 v) { return std::sqrt(SqrLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// Turns about the y axis, clockwise as seen from above: yaw 90 takes +z to +x.
Vec3 RotateYaw(Vec3 v, float degrees);
/// The yaw that takes +z to this direction.
inline float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kRadToDeg; }
