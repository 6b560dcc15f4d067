#pragma once

/// When a pack's purchase limit starts afresh: the values of ShopData::LimitCycle.
namespace ShopRefreshLimitCycle {
inline constexpr char once[] = "once";
inline constexpr char unlimited[] = "unlimited";
inline constexpr char Daily[] = "daily";
inline constexpr char Weekly[] = "weekly";
inline constexpr char Monthly[] = "monthly";
}  // namespace ShopRefreshLimitCycle
