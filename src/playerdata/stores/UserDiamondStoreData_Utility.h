// The gem store, which only remembers the packs bought (the first of each pays a bonus), and the stores' red dot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace UserDiamondStoreData_Utility {

void SetDiamondStoreList(std::string_view id);
std::vector<std::string> GetDiamondStoreList();
int GetDiamondStoreListCount(std::string_view id);

/// The StoreItemState of an item, as a number, from today's marks and its daily limits.
int getIndex(const std::vector<std::string>& freeLimit, const std::vector<std::string>& adLimit,
             const std::vector<std::string>& buyLimit, int freeCount, int adCount, int buyCount);
/// Whether any resource store has a free or ad use left today.
bool IsShowAssetStorePoint();

}  // namespace UserDiamondStoreData_Utility
