#pragma once

/// Unit kinds: the values of HeroData::Type.
namespace HeroType {
inline constexpr char Unit[] = "Unit";
inline constexpr char Totem[] = "Totem";
inline constexpr char Gear[] = "Gear";
inline constexpr char Machine[] = "Machine";
inline constexpr char King[] = "King";
inline constexpr char SpecialHero[] = "SpecialHero";
inline constexpr char FunGear[] = "FunGear";
}  // namespace HeroType
