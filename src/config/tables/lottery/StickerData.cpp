/*
 * Answers questions about a tree of themes, series and stickers, which are rows of one table
 * linked by BelongsTo. The table gives the shape only: ownership comes from the player's items,
 * and claimed rewards from a list in the save. Completion is worked out upwards on each call, from
 * owned stickers to full series to full themes, and nothing is cached. A series reward can be
 * claimed once its series is full, and the claim is then recorded in the save.
 */
#include "config/tables/lottery/StickerData.h"

#include <algorithm>

#include "config/tables/upgrades/RogueData.h"
#include "engine/core/List.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"

namespace {

constexpr std::string_view kThemeNode = "Theme";
constexpr std::string_view kSeriesNode = "Series";
constexpr std::string_view kStickerNode = "Sticker";
constexpr char StickerSeriesRewardClaimedKey[] = "StickerSeriesRewardClaimed";

// Returns a reference into the player's data, so adding to it changes what gets saved.
std::vector<std::string>& ClaimedSeries() { return GetUserKVData(StickerSeriesRewardClaimedKey)->list; }

}  // namespace

// An id without a row is of no type, and Get logs a warning for it.
bool StickerDataHandler::IsOfType(std::string_view id, std::string_view type) const {
  const auto node = Get(id);
  return node && node->Type == type;
}

StickerDataHandler::Rows StickerDataHandler::Children(std::string_view parent, std::string_view type) const {
  return Where([&](const StickerData& node) { return node.BelongsTo == parent && node.Type == type; });
}

StickerDataHandler::Rows StickerDataHandler::GetAllThemes() const { return WhereEqual(&StickerData::Type, kThemeNode); }

StickerDataHandler::Rows StickerDataHandler::GetAllStickers() const {
  return WhereEqual(&StickerData::Type, kStickerNode);
}

StickerDataHandler::Rows StickerDataHandler::GetThemeList(std::string_view type) const {
  return Children(type, kThemeNode);
}

StickerDataHandler::Rows StickerDataHandler::GetSeriesList(std::string_view themeId) const {
  return Children(themeId, kSeriesNode);
}

StickerDataHandler::Rows StickerDataHandler::GetStickerListBySeries(std::string_view seriesId) const {
  return Children(seriesId, kStickerNode);
}

StickerDataHandler::Rows StickerDataHandler::GetStickerDatasByTheme(std::string_view themeId) const {
  // An empty id would otherwise match every series that has no parent.
  if (themeId.empty()) return {};
  return Where([&](const StickerData& node) {
    if (node.Type != kStickerNode) return false;
    // A sticker names its series, not its theme, so the theme is found one step further up. Find
    // keeps a sticker without a parent row from logging a warning.
    const auto series = Find(node.BelongsTo);
    return series && series->Type == kSeriesNode && series->BelongsTo == themeId;
  });
}

StickerDataHandler::Rows StickerDataHandler::GetStickerDatasByThemeAndStar(std::string_view themeId, int star) const {
  Rows stickers = GetStickerDatasByTheme(themeId);
  std::erase_if(stickers, [&](const auto& sticker) { return sticker->Star != star; });
  return stickers;
}

// Unlike the lists above, this one takes children of whatever type.
StickerDataHandler::Rows StickerDataHandler::GetStickerList_BelongsTo(std::string_view belongsTo) const {
  return WhereEqual(&StickerData::BelongsTo, belongsTo);
}

// The type is tested first, so owning an item that is no sticker does not count.
bool StickerDataHandler::IsStickerUnlocked(std::string_view stickerId) const {
  return IsOfType(stickerId, kStickerNode) && UserItemData_Utility::GetItemCount(stickerId) > 0;
}

int StickerDataHandler::GetSeriesUnlockedStickerCount(std::string_view seriesId) const {
  if (!IsOfType(seriesId, kSeriesNode)) return 0;
  const auto isOwned = [&](const auto& sticker) { return IsStickerUnlocked(sticker->ID); };
  return static_cast<int>(std::ranges::count_if(GetStickerListBySeries(seriesId), isOwned));
}

bool StickerDataHandler::IsSeriesFullyUnlocked(std::string_view seriesId) const {
  const int owned = GetSeriesUnlockedStickerCount(seriesId);
  // An empty series has 0 of 0 stickers, which would pass as complete without the test for more
  // than none. An unknown id also counts 0 and fails here.
  return owned > 0 && owned == std::ssize(GetStickerListBySeries(seriesId));
}

int StickerDataHandler::GetUnlockedSeriesCountByTheme(std::string_view themeId) const {
  const auto isComplete = [&](const auto& series) { return IsSeriesFullyUnlocked(series->ID); };
  return static_cast<int>(std::ranges::count_if(GetSeriesList(themeId), isComplete));
}

bool StickerDataHandler::IsThemeFullyUnlocked(std::string_view themeId) const {
  if (!IsOfType(themeId, kThemeNode)) return false;
  const int complete = GetUnlockedSeriesCountByTheme(themeId);
  // A theme without series is likewise never complete. With three series, all three must be full.
  return complete > 0 && complete == std::ssize(GetSeriesList(themeId));
}

bool StickerDataHandler::HasNewStickerInSeries(std::string_view seriesId) const {
  const auto isNew = [](const auto& sticker) { return UserItemData_Utility::GetNewStickerID(sticker->ID); };
  return IsOfType(seriesId, kSeriesNode) && std::ranges::any_of(GetStickerListBySeries(seriesId), isNew);
}

std::vector<std::string> StickerDataHandler::GetThemeBonusExEntryList(std::string_view themeId) const {
  // A theme that is fully unlocked has a row, so the second test can use Get's result without a
  // null check. The order of the two tests matters.
  if (!IsThemeFullyUnlocked(themeId) || Get(themeId)->Rogue.empty()) return {};
  const auto rogue = RogueDataHandler::Instance().Get(Get(themeId)->Rogue);
  if (!rogue) return {};

  std::vector<std::string> entries = rogue->ExEntry;
  // Blank entries are removed from a copy, and the table's row stays as it was.
  std::erase(entries, "");
  return entries;
}

std::vector<std::string> StickerDataHandler::GetSeriesRewardList(std::string_view seriesId) const {
  // The type test also ensures that the row exists before its Reward is read.
  return IsOfType(seriesId, kSeriesNode) ? Get(seriesId)->Reward : std::vector<std::string>();
}

bool StickerDataHandler::IsSeriesRewardClaimed(std::string_view seriesId) const {
  return !seriesId.empty() && Contains(ClaimedSeries(), seriesId);
}

StickerDataHandler::RewardState StickerDataHandler::GetSeriesRewardState(std::string_view seriesId) const {
  // The claim is looked up first, so a claimed series stays claimed whatever the player owns now.
  if (IsSeriesRewardClaimed(seriesId)) return kClaimed;
  return IsSeriesFullyUnlocked(seriesId) ? kClaimable : kIncomplete;
}

bool StickerDataHandler::HasAnySeriesRewardCanClaim() const {
  // Goes over the rows of the whole table and stops at the first claimable series.
  return std::ranges::any_of(GetDatas(), [&](const auto& node) {
    return node->Type == kSeriesNode && GetSeriesRewardState(node->ID) == kClaimable;
  });
}

std::vector<std::shared_ptr<UserItemData>> StickerDataHandler::ClaimSeriesReward(std::string_view seriesId) const {
  // Only a full, unclaimed series gets past this point, so a second call for the same series
  // returns nothing.
  if (GetSeriesRewardState(seriesId) != kClaimable) return {};
  auto rewards = UserItemData_Utility::GetItemsByKeyList(GetSeriesRewardList(seriesId), true);
  // The id is recorded before SaveData, so that the save already holds the claim.
  ClaimedSeries().emplace_back(seriesId);
  SaveData();
  return rewards;
}
