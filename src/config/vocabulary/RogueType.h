#pragma once

/// Kinds of rows in the rogue table: what a battle offers, then what heroes and kings unlock.
namespace RogueType {
inline constexpr char Hero[] = "Hero";
inline constexpr char Tile[] = "Tile";
inline constexpr char Totem[] = "Totem";
inline constexpr char Gear[] = "Gear";
inline constexpr char Machine[] = "Machine";
inline constexpr char Upgrade[] = "Upgrade";
inline constexpr char SpecialHero[] = "SpecialHero";
inline constexpr char HeroUpGrade[] = "HeroUpGrade";  ///< Unlocked by a hero's level.
inline constexpr char RareUp[] = "RareUp";            ///< Unlocked by a hero's rarity.
inline constexpr char KingUpGrade[] = "KingUpGrade";  ///< Unlocked by a king's level.
inline constexpr char KingRareUp[] = "KingRareUp";    ///< Unlocked by a king's rarity.
}  // namespace RogueType
