#pragma once

#include <memory>

#include "config/tables/TableHandler.h"

struct UserItemData;

/// A node of the sticker album: a theme, one of its series, or a sticker of a series.
struct StickerData {
  std::string ID;
  std::string Type;                 ///< "Theme", "Series" or "Sticker".
  std::string BelongsTo;            ///< The parent node; for a theme the album tab, "Hero" or "King".
  std::string ThemeColor;           ///< Names a series' frame picture.
  int Star = 0;                     ///< A sticker's rarity, 1 to 3.
  std::string Rogue;                ///< The rogue row whose entries a complete theme adds to battles.
  std::vector<std::string> Reward;  ///< Reward keys of a complete series.
  std::string Conversion;           ///< The reward key that a duplicate sticker turns into.

  JSON_FIELDS(ID, Type, BelongsTo, ThemeColor, Star, Rogue, Reward, Conversion)
};

class StickerDataHandler : public TableHandler<StickerData> {
 public:
  StickerDataHandler() : TableHandler("StickerData") {}
  static StickerDataHandler& Instance();

  /// What GetSeriesRewardState answers; the album uses them as page numbers.
  enum RewardState { kIncomplete = 0, kClaimable = 1, kClaimed = 2 };

  Rows GetAllThemes() const;
  Rows GetAllStickers() const;
  Rows GetThemeList(std::string_view type) const;
  Rows GetSeriesList(std::string_view themeId) const;
  Rows GetStickerListBySeries(std::string_view seriesId) const;
  Rows GetStickerDatasByTheme(std::string_view themeId) const;
  Rows GetStickerDatasByThemeAndStar(std::string_view themeId, int star) const;
  Rows GetStickerList_BelongsTo(std::string_view belongsTo) const;

  bool IsStickerUnlocked(std::string_view stickerId) const;
  int GetSeriesUnlockedStickerCount(std::string_view seriesId) const;
  int GetUnlockedStickerCountBySeries(std::string_view id) const { return GetSeriesUnlockedStickerCount(id); }
  bool IsSeriesFullyUnlocked(std::string_view seriesId) const;
  bool IsSeriesUnlocked(std::string_view seriesId) const { return IsSeriesFullyUnlocked(seriesId); }
  bool IsThemeFullyUnlocked(std::string_view themeId) const;
  int GetUnlockedSeriesCountByTheme(std::string_view themeId) const;
  bool HasNewStickerInSeries(std::string_view seriesId) const;
  /// The battle entries of the theme, once it is complete.
  std::vector<std::string> GetThemeBonusExEntryList(std::string_view themeId) const;

  std::vector<std::string> GetSeriesRewardList(std::string_view seriesId) const;
  bool IsSeriesRewardClaimed(std::string_view seriesId) const;
  RewardState GetSeriesRewardState(std::string_view seriesId) const;
  bool HasAnySeriesRewardCanClaim() const;
  /// Marks the reward as claimed and returns it for the caller to grant; empty if it cannot be claimed.
  std::vector<std::shared_ptr<UserItemData>> ClaimSeriesReward(std::string_view seriesId) const;

 private:
  bool IsOfType(std::string_view id, std::string_view type) const;
  Rows Children(std::string_view parent, std::string_view type) const;
};
