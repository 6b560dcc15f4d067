// Forgiving parsers for table cells, and angles on the ground plane.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace MyMath {

/// Accepts blanks, thousands separators, a currency sign and "(1)" for -1. Bad text logs an error and gives 0.
float FloatParse(std::string_view text);
double DoubleParse(std::string_view text);

/// RGB, RGBA, RRGGBB or RRGGBBAA, with or without '#'. Bad text warns and gives white.
Color HexToColor(std::string_view hexColor);

/// To two decimals, halves away from zero.
float RoundTo2(float value);

/// Degrees clockwise from +y.
float VecToAngle(Vec2 dir);
Vec2 AngleToDir(float angle);
/// Turns counter-clockwise by `angle` degrees.
Vec2 VecRotate(Vec2 dir, float angle);

}  // namespace MyMath
