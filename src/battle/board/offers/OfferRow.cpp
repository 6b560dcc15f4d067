// Draws the row of pieces on sale, and decides how each is paid for.
#include "battle/board/Dice.h"
#include "battle/board/offers/FunGearUtility.h"
#include "battle/board/offers/Offers.h"
#include "battle/board/offers/RogueChooseUtility.h"
#include "config/MyGameConfig.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/vocabulary/RogueType.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/LevelComponent.h"
#include "engine/core/Random.h"
#include "kernel/WeightRandom.h"
#include "playerdata/progression/HeroGrowth.h"
#include "services/analytics/BattleEvents.h"
#include "services/analytics/LobbyEvents.h"

namespace {

// Counted from zero, so this is the third place in the row.
constexpr size_t kSpecialOfferSlot = 2;

/// The switches of a draw: the rules "GearCreatRule1" to "GearCreatRule7", each on for a range of waves.
enum DrawRule {
  // The values are the numbers in the rules' names, so the order here must not change.
  kFirstTierOnly = 1,
  kEachHeroOnce,
  kEachTierOnce,
  kSlowestSpeedGearOnly,
  kNoFunGears,
  kEachFunGearOnce,
  kTwoFunGearsAtMost,
};

/// Whether each hero that a special hero needs stands at the top star on a piece of its own.
bool HasIngredients(const FormationComponent& board, const RogueData& special) {
  std::vector<std::string> missing = special.Condition;
  for (const PiecePtr& piece : board.roleList) {
    // Each piece strikes out one entry, so a hero that is listed twice needs two pieces. Pieces
    // count whether or not they are placed.
    if (piece->star >= kTopStar) RemoveFirst(missing, piece->creatID);
  }
  return missing.empty();
}

/// What is still to be had while one row is drawn.
class RowDraw {
 public:
  explicit RowDraw(FormationComponent& board) : board(board), heroes(Offers::BroughtHeroRows(board)) {
    if (!IsOn(kFirstTierOnly)) tiers.push_back(2);
    speedGears = RogueDataHandler::Instance().Where(
        [](const RogueData& row) { return row.Type == RogueType::Gear && ParseInt(row.Fun) <= 2; });
    for (const auto& gear : board.funGearList) funGears.push_back(gear->id);
    // Has to come after funGears is filled, because the weights depend on whether there are any.
    FillPools();
  }

  PieceList Draw(int count) {
    PieceList offers;
    for (int slot = 0; slot < count; ++slot) {
      // Only the first place can hold a special hero; if none is ready, it is drawn like the
      // others.
      std::optional<PieceOrder> order = slot == 0 ? DrawSpecialHero() : std::nullopt;
      if (!order) order = DrawFrom(mainPool);
      // A draw that yields nothing is skipped, so the row can be shorter than asked.
      if (order) offers.push_back(FormatioUtility::CreatFormatioRoleData(board, *order));
    }
    return offers;
  }

 private:
  enum class Kind { SpeedGear, Unit, FunGear };

  static bool IsOn(DrawRule rule) {
    // The ranges are checked against the current wave number plus one.
    const LevelComponent& level = Offers::Level();
    return GameRuleDataHandler::Instance().isFetchRule("GearCreatRule" + ToText<int>(rule), level.nowWave + 1,
                                                       level.isInft);
  }

  void FillPools() {
    const GameRuleDataHandler& rules = GameRuleDataHandler::Instance();
    const bool endless = Offers::Level().isInft;
    const bool withFunGears = !IsOn(kNoFunGears) && !funGears.empty();
    // When function gears are out, units take over their configured weight: with a unit weight of
    // 50 and F1 = 20, units get 70 and function gears 0.
    const int inheritedWeight = withFunGears ? 0 : ToInt(GameRule("FunGearWeight").F1);
    const int funGearWeight = withFunGears ? rules.GetRule_FunGearWeight(endless) : 0;
    mainPool.Add(Kind::SpeedGear, rules.GetRule_SpeedGearWeight(endless));
    mainPool.Add(Kind::Unit, rules.GetRule_UnitWeight(endless) + inheritedWeight);
    mainPool.Add(Kind::FunGear, funGearWeight);
    // Copied once all weights are in, so the two pools differ only in the units.
    fallbackPool = mainPool;
    fallbackPool.Remove(Kind::Unit);
  }

  std::optional<PieceOrder> DrawFrom(const WeightRandom<Kind>& pool) {
    if (pool.IsEmpty()) return std::nullopt;
    const Kind kind = pool.GetRandom();
    if (kind == Kind::SpeedGear) return DrawSpeedGear();
    if (kind == Kind::FunGear) return DrawFunGear();
    // The fallback pool holds no units, so this calls itself once at most. Tiers can run out as
    // well as heroes, when each may be used only once.
    return heroes.empty() || tiers.empty() ? DrawFrom(fallbackPool) : DrawHero();
  }

  std::optional<PieceOrder> DrawSpecialHero() const {
    constexpr int kSpecialHeroStar = 5;
    if (!MyGameConfig::isCommando) return std::nullopt;
    const auto ready = RogueDataHandler::Instance().Where(
        [this](const RogueData& row) { return row.Type == RogueType::SpecialHero && HasIngredients(board, row); });
    if (ready.empty()) return std::nullopt;
    const Ptr<const RogueData> row = Dice::Pick(ready);
    return {{.creatID = row->Fun, .coin = row->Coin, .combieNeedList = row->Condition, .star = kSpecialHeroStar}};
  }

  // Both lists must have an entry left, which DrawFrom checks. With tiers 1 and 2 and each allowed
  // once, a third unit draw in the row goes to the fallback pool.
  PieceOrder DrawHero() {
    const Ptr<const RogueData> row = Dice::Pick(heroes);
    const int tier = Dice::Pick(tiers);
    if (IsOn(kEachTierOnce)) RemoveFirst(tiers, tier);
    if (IsOn(kEachHeroOnce)) RemoveFirst(heroes, row);
    return Offers::Hero(row->Fun, tier);
  }

  std::optional<PieceOrder> SlowestSpeedGear() const {
    // Takes the first row, and so relies on the table listing the slowest gear first.
    return speedGears.empty() ? std::nullopt : std::optional(Offers::SpeedGear(*speedGears.front()));
  }

  std::optional<PieceOrder> DrawSpeedGear() const {
    if (speedGears.empty()) return std::nullopt;
    const Ptr<const RogueData> row = Dice::Pick(speedGears);
    return IsOn(kSlowestSpeedGearOnly) ? SlowestSpeedGear() : Offers::SpeedGear(*row);
  }

  std::optional<PieceOrder> DrawFunGear() {
    // The filtered list is kept, so later draws for this row start from what is left.
    funGears = FunGearUtility::GetRandomFilterGearList(board, funGears);
    // The place is not lost when no function gear is left: a speed gear fills it if there is one.
    if (funGears.empty()) return SlowestSpeedGear();
    const std::string id = Dice::Pick(funGears);
    if (IsOn(kEachFunGearOnce)) RemoveFirst(funGears, id);
    // Once the list is empty the kind is closed anyway, so the count no longer matters. It must
    // leave both pools, since the fallback is a separate copy.
    if (funGears.empty() || (++funGearsDrawn >= 2 && IsOn(kTwoFunGearsAtMost))) {
      mainPool.Remove(Kind::FunGear);
      fallbackPool.Remove(Kind::FunGear);
    }
    return Offers::FunGear(id);
  }

  FormationComponent& board;
  RogueDataHandler::Rows heroes;
  RogueDataHandler::Rows speedGears;
  std::vector<int> tiers{1};
  std::vector<std::string> funGears;
  int funGearsDrawn = 0;
  WeightRandom<Kind> mainPool;
  WeightRandom<Kind> fallbackPool;  ///< For when the heroes have run out.
};

void AskForVideoOrGems(FormationComponent& board, FormatioRoleData& offer, bool inRowOfSix) {
  offer.needVideo = !RogueChooseUtility::IsVideoUseConvertAdtoGem(board, inRowOfSix);
  // The gem price is set only when gems replace the video.
  if (!offer.needVideo) offer.needGem = GameRuleDataHandler::Instance().GetBattleAdtoGemNeedPrice();
}

void PutSpecialOffer(PieceList& offers, const PiecePtr& special) {
  if (offers.size() > kSpecialOfferSlot)
    offers[kSpecialOfferSlot] = special;
  else
    offers.push_back(special);
}

void AddOpeningOffer(FormationComponent& board, PieceList& offers) {
  // The flag is cleared before a piece is looked for, so the opening offer gets a single try even
  // if none is found.
  if (!std::exchange(board.startCreatSpItem, false)) return;
  const PiecePtr special = RogueChooseUtility::GetStartSpGear(board);
  if (!special) return;
  PutSpecialOffer(offers, special);
  special->setDefskills = UserHeroData_Utility::IsHeroLock(special->creatID);
  AskForVideoOrGems(board, *special, false);
  TrackSdkUtility::ad_show(kBuyPieceVideo);
  TrackSdkUtility::card_vd_up(special->chooseVdType, special->creatID, Offers::Level());
}

// The list is a copy, so removing entries keeps one offer from being discounted twice without
// shrinking the row itself.
void DiscountSome(PieceList undiscounted) {
  const GameRuleData& rule = GameRule("BattleRefreshAd");
  for (int i = 0; i < ToInt(rule.F3) && !undiscounted.empty(); ++i) {
    const PiecePtr offer = Dice::Pick(undiscounted);
    RemoveFirst(undiscounted, offer);
    offer->needVideo = false;
    // Rounded up: with F4 = 0.3, a price of 55 becomes 38.5 and then 39.
    offer->needCoin = CeilToInt((1 - rule.F4) * static_cast<float>(offer->needCoin));
    offer->coinDiscount = rule.F4;
  }
}

void DressRowOfSix(FormationComponent& board, PieceList& offers) {
  if (const PiecePtr special = RogueChooseUtility::GetFreshSpGear(board, Offers::Level()))
    PutSpecialOffer(offers, special);
  for (const PiecePtr& offer : offers) offer->needVideo = offer->needCoin > board.coin;
  // Has to run between the line above, which would set the video again on a discounted offer, and
  // the loop below, which settles how the remaining videos are paid for.
  DiscountSome(offers);
  // Shuffling comes after the special offer is put in, so that it does not always stand in the
  // same place.
  for (int i = 0; i < Count(offers); ++i) std::swap(offers[Random::Range(0, i)], offers[i]);
  for (const PiecePtr& offer : offers) {
    if (offer->needVideo) AskForVideoOrGems(board, *offer, true);
    // Asked again because the line above may have changed the video into gems.
    if (offer->needVideo) TrackSdkUtility::ad_show(kBuyPieceVideo);
  }
}

/// A player who can afford nothing may still have the dearest offer.
void HelpTheBroke(FormationComponent& board, const PieceList& offers) {
  // If even the cheapest offer costs more than the coins in hand, help is due: with 10 coins and
  // prices of 12, 20 and 15, the one at 20 gets it. The test for an empty row must come first, as
  // the minimum of nothing is undefined.
  if (offers.empty() || std::ranges::min(offers, {}, &FormatioRoleData::needCoin)->needCoin <= board.coin) return;
  AskForVideoOrGems(board, **std::ranges::max_element(offers, {}, &FormatioRoleData::needCoin), false);
}

}  // namespace

PieceList RogueChooseUtility::GetGearChoose(FormationComponent& board, bool isRoundStart, bool choose6Gear) {
  board.isEditorMoreGear = choose6Gear;
  board.predictAdto6GearGem = 0;
  PieceList offers = RowDraw(board).Draw(choose6Gear ? 6 : 3);
  // The start of a round takes precedence: a row of six drawn then gets the opening offer, not the
  // discounts and shuffle.
  if (isRoundStart)
    AddOpeningOffer(board, offers);
  else if (choose6Gear)
    DressRowOfSix(board, offers);
  else
    HelpTheBroke(board, offers);
  return offers;
}
