// Sticker packs. A draw picks a star, then a theme, then a sticker. The odds screen is worked out from the same three
// choices, so it cannot disagree with the draw.
#include <algorithm>
#include <optional>

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/lottery/StickerData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "playerdata/inventory/Inventory.h"

namespace {

using StickerSet = LotteryDataHandler::StickerSet;
using PoolRows = LotteryDataHandler::Rows;
using Stickers = StickerDataHandler::Rows;

// Zero is both the number at the end of "StickerPack_0" and the mark of a pack with no fixed star.
// Real stars start at 1, so the two cannot clash.
constexpr int kAnyStar = 0;
constexpr int kTopStar = 3;

/// The theme, or the star, that a pool row stands for.
std::string_view ChoiceOf(const LotteryData& row) { return AfterLast(row.Bonus, '_'); }

float WeightOf(const PoolRows& rows) {
  float total = 0;
  for (const auto& row : rows) total += row->Weight;
  return total;
}

// Rows that stand for the same choice add up: weights 1, 1 and 2, the first two for one theme,
// give that theme 2 / 4 = 0.5. The test of the total avoids a division by zero.
float ChanceOf(const PoolRows& rows, std::string_view choice) {
  PoolRows matching = rows;
  std::erase_if(matching, [&](const auto& row) { return ChoiceOf(*row) != choice; });
  const float total = WeightOf(rows);
  return total > 0 ? WeightOf(matching) / total : 0;
}

/// Unlike the other draws, this one keeps the fractions of the weights.
std::string_view DrawChoice(const PoolRows& rows) {
  // The row whose running sum first exceeds the target wins. With weights 0.5 and 1.5 and a random
  // value of 0.5 the target is 1, so the first sum, 0.5, is passed over and the second, 2, is
  // taken. The strict comparison keeps a row of weight zero from being hit.
  const float target = WeightOf(rows) * Random::Value();
  float sum = 0;
  for (const auto& row : rows) {
    sum += row->Weight;
    if (target < sum) return ChoiceOf(*row);
  }
  // Callers have to rule out an empty pool first, since at(0) throws on one.
  return ChoiceOf(*rows.at(0));  // Nothing has any weight.
}

// Each item goes in under its uuid, its tableID and, where the uuid carries the type prefix, the
// uuid without it. Later lookups use the bare sticker ID, so one of these forms has to match it.
StickerSet GetOwnedStickerSet() {
  const std::string prefix = std::string(UserItemType::Sticker) + "_";
  StickerSet owned;
  for (const auto& item : UserItemData_Utility::GetItemsByType(UserItemType::Sticker)) {
    owned.insert(item->uuid);
    owned.insert(item->tableID);
    if (item->uuid.starts_with(prefix)) owned.insert(item->uuid.substr(prefix.size()));
  }
  return owned;
}

/// What one kind of pack can give a player. The any-star pack avoids the stickers they own for as long as it can.
class StickerPack {
 public:
  // Tries the names StickerPack_0 to StickerPack_3. Any other id gives no pack, and an empty one
  // does so without a warning.
  static std::optional<StickerPack> Open(std::string_view id, const StickerSet& owned) {
    for (int star = kAnyStar; star <= kTopStar; ++star) {
      if (id == "StickerPack_" + ToText(star)) return StickerPack(id, star, owned);
    }
    if (!id.empty()) Console::Warning("CanNotHandle {} in LotteryDataHandler", id);
    return std::nullopt;
  }

  // Follows the order star, theme, sticker, because each step narrows the rows of the next. An
  // empty text means that nothing could be drawn.
  std::string Draw() const {
    const int star = fixedStar == kAnyStar ? DrawStar() : fixedStar;
    // DrawStar answers 0 when there are no star rows or when the drawn choice is not a number.
    if (star < 1) return {};

    const PoolRows themes = ThemeRows(star);
    if (themes.empty()) return Fail("CanNotFind " + id + " in LotteryDataHandler");
    const std::string theme(DrawChoice(themes));

    const Stickers stickers = Candidates(theme, star);
    // Reached when a fixed-star pack draws a theme without stickers of that star, as ThemeRows
    // does not check the stock of such packs.
    if (stickers.empty()) return Fail("CanNotFind Sticker In Theme " + theme + " Star " + ToText(star));
    return Random::Pick(stickers)->ID;
  }

  bool Holds(const StickerData& sticker) const { return fixedStar == kAnyStar || sticker.Star == fixedStar; }

  // Multiplies the chances of the three choices. With a star chance of 0.5, a theme chance of 0.25
  // and 5 candidates, each candidate gets 0.5 * 0.25 * 100 / 5 = 2.5 percent.
  float PercentFor(const StickerData& sticker, std::string_view theme) const {
    const Stickers stickers = Candidates(theme, sticker.Star);
    // A sticker that is held back at the moment has no chance. This also covers an empty list, so
    // the division below never meets a zero size.
    if (std::ranges::none_of(stickers, [&](const auto& other) { return other->ID == sticker.ID; })) return 0;

    const float starChance = fixedStar == kAnyStar ? ChanceOf(StarRows(), ToText(sticker.Star)) : 1;
    return starChance * ChanceOf(ThemeRows(sticker.Star), theme) * 100 / static_cast<float>(stickers.size());
  }

 private:
  // A fixed-star pack returns early and leaves the avoided set empty, so the filters further down
  // remove nothing from it.
  StickerPack(std::string_view packId, int star, const StickerSet& owned) : id(packId), fixedStar(star) {
    if (star != kAnyStar) return;
    avoided = owned;
    if (!AnyWanted(StickerDataHandler::Instance().GetAllStickers())) avoided.clear();  // A full album starts over.
  }

  static std::string Fail(std::string_view warning) {
    Console::Warning("{}", warning);
    return {};
  }

  // False for an empty list too, so callers cannot tell "no stickers" from "all of them avoided"
  // by this alone.
  bool AnyWanted(const Stickers& stickers) const {
    return std::ranges::any_of(stickers, [&](const auto& sticker) { return !avoided.contains(sticker->ID); });
  }

  int DrawStar() const {
    const PoolRows stars = StarRows();
    if (!stars.empty()) return TryParseInt(DrawChoice(stars)).value_or(0);
    Console::Warning("CanNotFind StickerPack_0 Star Config in LotteryDataHandler");
    return 0;
  }

  // Gathers the rows of the pools for stars 1 to 3 and prefers stars that still have a wanted
  // sticker. The filter goes by the number in the pool's name but the draw by the end of the row's
  // Bonus, so the two must agree.
  PoolRows StarRows() const {
    PoolRows all, wanted;
    for (int star = 1; star <= kTopStar; ++star) {
      Stickers stickers = StickerDataHandler::Instance().GetAllStickers();
      std::erase_if(stickers, [&](const auto& sticker) { return sticker->Star != star; });
      for (const auto& row : LotteryDataHandler::Instance().GetPool(id + "_" + ToText(star))) {
        all.push_back(row);
        if (AnyWanted(stickers)) wanted.push_back(row);
      }
    }
    return wanted.empty() ? all : wanted;
  }

  // For the any-star pack this drops themes without stickers of the star, then prefers those with
  // a wanted one. The weights that remain share the whole chance: of 1, 1 and 2 with the last
  // dropped, each is left with one half.
  PoolRows ThemeRows(int star) const {
    const PoolRows pool = LotteryDataHandler::Instance().GetPool(id);
    if (fixedStar != kAnyStar) return pool;

    PoolRows stocked, wanted;
    for (const auto& row : pool) {
      const Stickers stickers = StickerDataHandler::Instance().GetStickerDatasByThemeAndStar(ChoiceOf(*row), star);
      if (!stickers.empty()) stocked.push_back(row);
      if (AnyWanted(stickers)) wanted.push_back(row);
    }
    return wanted.empty() ? stocked : wanted;
  }

  Stickers Candidates(std::string_view theme, int star) const {
    Stickers stickers = StickerDataHandler::Instance().GetStickerDatasByThemeAndStar(theme, star);
    // If the player owns every sticker of this theme and star, the list stays whole and the draw
    // gives a duplicate instead of nothing.
    if (AnyWanted(stickers))
      std::erase_if(stickers, [&](const auto& sticker) { return avoided.contains(sticker->ID); });
    return stickers;
  }

  std::string id;
  int fixedStar;
  // Set once in the constructor; empty means that no sticker is held back.
  StickerSet avoided;
};

}  // namespace

// The temporary set counts as owned, so a caller can pass in stickers that are not in the
// inventory yet. It affects only the any-star pack.
std::string LotteryDataHandler::GetStickerLotteryRewardId(std::string_view lotteryId,
                                                          const StickerSet& tempOwnedStickerSet) const {
  StickerSet owned = GetOwnedStickerSet();
  owned.insert(tempOwnedStickerSet.begin(), tempOwnedStickerSet.end());
  const auto pack = StickerPack::Open(lotteryId, owned);
  return pack ? pack->Draw() : std::string();
}

// Every theme gets an entry, even if the pack holds none of its stickers. Stickers that the pack
// holds but cannot give right now are listed with 0 percent.
std::vector<StickerLotteryThemeProbabilityInfo> LotteryDataHandler::GetStickerProbabilityInfoList(
    std::string_view lotteryId) const {
  const StickerSet owned = GetOwnedStickerSet();
  const auto pack = StickerPack::Open(lotteryId, owned);
  if (!pack) return {};

  const StickerDataHandler& album = StickerDataHandler::Instance();
  std::vector<StickerLotteryThemeProbabilityInfo> odds;
  for (const auto& theme : album.GetAllThemes()) {
    StickerLotteryThemeProbabilityInfo& info = odds.emplace_back();
    info.ThemeId = theme->ID;
    for (const auto& sticker : album.GetStickerDatasByTheme(theme->ID)) {
      if (!pack->Holds(*sticker)) continue;
      const float percent = pack->PercentFor(*sticker, theme->ID);
      // The owned mark comes from the full set and not from the pack's avoided one, which is empty
      // for fixed-star packs and after a full album.
      info.StickerList.push_back({sticker->ID, percent, owned.contains(sticker->ID)});
      info.Probability += percent;
    }
  }
  return odds;
}
