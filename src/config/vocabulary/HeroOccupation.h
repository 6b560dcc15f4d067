#pragma once

/// Unit classes: the values of HeroData::Occupation.
namespace HeroOccupation {
inline constexpr char Ranged[] = "Ranged";
inline constexpr char Melee[] = "Melee";
inline constexpr char Heavy[] = "Heavy";
inline constexpr char Cavalry[] = "Cavalry";
inline constexpr char Mage[] = "Mage";
}  // namespace HeroOccupation
