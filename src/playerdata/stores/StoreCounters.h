// The daily free, ad and purchase counts of a resource store's items. One implementation serves every store;
// ResourceStores.h and UserSpStoreData_Utility.h hold the instances.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct StoreData;

enum class StoreUse { Free, Ad, Buy };

/// What the next use of a store item would be. The values are the pages of the shop's item button.
enum class StoreItemState { Free = 0, Video = 1, Coupon = 2, Buy = 3, SoldOut = 4 };

struct StoreCounters {
  /// The key/value record whose list holds one mark per use today.
  std::string_view recordKey;
  /// What the ids of this store's rows contain.
  std::string_view idPrefix;
  /// If set, every item has a cooldown of its own, in the record of this prefix and its id; else all share one.
  std::string_view itemCooldownPrefix = {};

  void AddUse(std::string_view id, StoreUse use) const;
  int CountUses(std::string_view id, StoreUse use) const;
  /// Today's marks of that use of the item.
  std::vector<std::string> Marks(std::string_view id, StoreUse use) const;
  void AddMark(std::string_view mark) const;
  int CountMarks(std::string_view mark) const;
  void ClearMarks() const;

  /// Call before recording the ad use. The last few uses of the day start no cooldown.
  void StartAdCooldown(std::string_view id) const;
  int64_t AdCooldownEnd(std::string_view id = {}) const;

  StoreItemState NextUse(const StoreData& item) const;

  /// Free uses a day of the item; VIP and SVIP cards raise it.
  static int GetFreeCount(std::string_view id);
  /// The order is free, ad, purchase. Purchases made do not count here.
  static StoreItemState NextUse(int freeUsed, int adUsed, int freeCount, int adCount, int buyCount);

 private:
  std::string CooldownKey(std::string_view id) const;
};
