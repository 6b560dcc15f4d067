/*
 * Reads numbers and colours from loosely written text, and converts between directions and angles.
 * A number is tried as written and only then in PlainNumber's form, so clean text skips the
 * rewriting. Angles go in and out in degrees.
 */
#include "kernel/MyMath.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"

namespace MyMath {
namespace {

/// Rewrites "(¤1,200.5)" and "1,200.5-" as "-1200.5".
std::string PlainNumber(std::string_view written) {
  // Trimming comes last, so that the blank in "¤ 5" goes too.
  std::string text(Trim(ReplaceAll(ReplaceAll(written, ",", ""), "¤", "")));
  if (text.starts_with('(') && text.ends_with(')')) return "-" + text.substr(1, text.size() - 2);
  if (text.ends_with('-') || text.ends_with('+')) return text.back() + text.substr(0, text.size() - 1);
  return text;
}

template <class Number>
Number ParseOrZero(std::string_view text, std::optional<Number> (*tryParse)(std::string_view), std::string_view name) {
  std::optional<Number> number = tryParse(text);
  if (!number) number = tryParse(PlainNumber(text));
  if (!number) Console::Error("解析失败{} : {}", name, text);
  return number.value_or(0);
}

/// Doubles each digit of "rgb" and "rgba".
std::string LongHex(std::string_view digits) {
  // "0f8" becomes "00ff88". Other lengths pass unchanged and are left to Color::Parse.
  if (digits.size() != 3 && digits.size() != 4) return std::string(digits);
  std::string doubled;
  for (const char digit : digits) doubled.append(2, digit);
  return doubled;
}

}  // namespace

float FloatParse(std::string_view text) { return ParseOrZero(text, TryParseFloat, "FloatParse"); }
double DoubleParse(std::string_view text) { return ParseOrZero(text, TryParseDouble, "DoubleParse"); }

Color HexToColor(std::string_view hexColor) {
  if (hexColor.starts_with('#')) hexColor.remove_prefix(1);
  const std::optional<Color> color = Color::Parse(LongHex(hexColor));
  if (!color) Console::Warning("CanNotParseColor #{} in HeroDataHandler", hexColor);
  return color.value_or(Color());
}

float RoundTo2(float value) { return static_cast<float>(RoundAway(value, 2)); }

// Passing x before y measures from +y towards +x: (1, 0) gives 90 and (-1, 0) gives -90.
float VecToAngle(Vec2 dir) { return std::atan2(dir.x, dir.y) * kRadToDeg; }

Vec2 AngleToDir(float angle) { return {std::sin(angle * kDegToRad), std::cos(angle * kDegToRad)}; }

// Turns against the direction in which VecToAngle counts: (0, 1) turned by 90 gives (-1, 0), which
// VecToAngle reads as -90.
Vec2 VecRotate(Vec2 dir, float angle) {
  const float sine = std::sin(angle * kDegToRad);
  const float cosine = std::cos(angle * kDegToRad);
  return {dir.x * cosine - dir.y * sine, dir.x * sine + dir.y * cosine};
}

}  // namespace MyMath
