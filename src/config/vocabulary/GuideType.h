#pragma once

/// Names of tutorials.
namespace GuideType {
inline constexpr char Level_10001[] = "Level_10001";
}  // namespace GuideType
