#pragma once

/// The shop section that the lobby opens when a screen sends the player back for something they lack.
namespace GoTargetUIType {
inline constexpr char BuyStamina[] = "BuyStamina";
inline constexpr char GetCoin[] = "GetCoin";
inline constexpr char GetGem[] = "GetGem";
inline constexpr char GetNoAd[] = "GetNoAd";
}  // namespace GoTargetUIType
