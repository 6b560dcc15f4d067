#pragma once

/// Where a go-to button leads: the values of the item and task tables' ToTarget columns.
namespace JumpUIType {
inline constexpr char Jump_OptForDifficulty[] = "Jump_OptForDifficulty";
inline constexpr char Jump_Shop_GiftBag[] = "Jump_Shop_GiftBag";
inline constexpr char Jump_Fund[] = "Jump_Fund";
inline constexpr char Jump_RiskFun[] = "Jump_RiskFun";  ///< The adventure fund.
inline constexpr char Jump_Cover_Elite[] = "Jump_Cover_Elite";
inline constexpr char Jump_Cover_DreamNightmare[] = "Jump_Cover_DreamNightmare";
inline constexpr char Jump_Call_Hero[] = "Jump_Call_Hero";
inline constexpr char Jump_Cover_Ordinar[] = "Jump_Cover_Ordinar";
inline constexpr char Jump_Endless[] = "Jump_Endless";
inline constexpr char Jump_HolidayNewYear[] = "Jump_HolidayNewYear";
inline constexpr char Jump_Cover[] = "Jump_Cover";
inline constexpr char Jump_Task_Week[] = "Jump_Task_Week";
inline constexpr char Jump_Task_Day[] = "Jump_Task_Day";
inline constexpr char Jump_Call_King[] = "Jump_Call_King";
inline constexpr char Jump_Call_FunGen[] = "Jump_Call_FunGen";  ///< The function-gear draw.
inline constexpr char Jump_End_Fund[] = "Jump_End_Fund";
inline constexpr char Jump_KingUI[] = "Jump_KingUI";
inline constexpr char Jump_StickerUI[] = "Jump_Sticker";  ///< The one value that differs from its name.
}  // namespace JumpUIType
