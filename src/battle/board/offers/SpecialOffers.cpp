// The tempting offers: a taste of something that the player does not own, or just what would merge.
#include "battle/board/Dice.h"
#include "battle/board/cells/BoardCells.h"
#include "battle/board/offers/Offers.h"
#include "battle/board/offers/RogueChooseUtility.h"
#include "battle/board/pieces/BroughtRoster.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/RogueType.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Console.h"
#include "kernel/WeightRandom.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/HeroUpgrades.h"
#include "playerdata/stages/StageProgress.h"

namespace {

// Each kind of opening offer is named after the rule that holds its weight.
constexpr char kNewHeroOffer[] = "UnitAdRare";
constexpr char kNewGearOffer[] = "FunGearAdRare";
constexpr char kSpeedGearOffer[] = "SpeedGearAdRare";
constexpr char kOwnHeroOffer[] = "ObtainedUnitAd";

/// How far above the player's average something on trial stands.
int TrialLevelBonus() { return ToInt(GameRule("AdRandomTroop").F4); }

/// Higher tiers grow likelier with the stage and the wave.
int DrawOpeningTier() {
  // The rule holds three base weights in F1 to F3 and, as one comma-separated text in F5, how fast
  // each of them grows.
  const GameRuleData& rule = GameRule("AdRandomTroop");
  const int stage = UserStageData_Utility::GetChooseStageValue();
  // The added 1 keeps a wave number of 0 from cancelling the growth below, which multiplies by the
  // wave.
  const int wave = Offers::Level().nowWave + 1;
  const std::vector<std::string> factors = Split(rule.F5, ',');
  std::array<float, 3> growth{};
  std::array<int, 3> weights{ToInt(rule.F1), ToInt(rule.F2), ToInt(rule.F3)};
  WeightRandom<int> pool;
  for (int i = 0; i < Count(weights); ++i) {
    // A factor that is absent or is not a number leaves the growth at 0, so that tier keeps its
    // base weight.
    if (HasIndex(factors, i)) growth[i] = TryParseFloat(factors[i]).value_or(0);
    // Base weight plus growth times stage times wave. With a base of 10, a growth of 0.5, stage 4
    // and nowWave 2, this is 10 + 0.5 * 4 * 3 = 16.
    weights[i] =
        ToInt(static_cast<float>(weights[i]) + growth[i] * static_cast<float>(stage) * static_cast<float>(wave));
    pool.Add(i + 1, weights[i]);
  }
  // Tier 1 stands in when the pool holds nothing to draw.
  const int tier = pool.IsEmpty() ? 1 : pool.GetRandom();
  Console::Debug("当前关卡{} 当前波数{} 参数1:{} 参数2:{} 参数3:{} 权重1：{} 权重2：{} 权重3：{} 最终阶级：{}", stage,
                 wave, growth[0], growth[1], growth[2], weights[0], weights[1], weights[2], tier);
  return tier;
}

// F2 of the named rule is the lowest rarity worth a trial, itself included, and an item already in
// the inventory is ruled out.
bool IsWorthTrying(std::string_view id, int rare, std::string_view rule) {
  return static_cast<float>(rare) >= GameRule(rule).F2 && !UserItemData_Utility::GetItem(id);
}

// The result is made of upgrade rows, not heroes, because the caller builds its offer from the
// row's Fun, which holds the hero's id in rows of this type.
RogueDataHandler::Rows UnownedHeroes() {
  return RogueDataHandler::Instance().Where([](const RogueData& row) {
    const Ptr<const HeroData> hero = row.Type == RogueType::Hero ? HeroDataHandler::Instance().Get(row.Fun) : nullptr;
    // A row whose hero is not in the table is dropped here, before its id and rarity are read.
    return hero && IsWorthTrying(hero->ID, hero->rare, kNewHeroOffer);
  });
}

// Works on a list of its own and strikes out what fails the test, so an empty result means that
// there is no gear to offer on trial.
FunGearDataHandler::Rows UnownedGears() {
  FunGearDataHandler::Rows gears = FunGearDataHandler::Instance().GetAllFunGear();
  std::erase_if(gears, [](Ptr<const FunGearData> gear) { return !IsWorthTrying(gear->ID, gear->rare, kNewGearOffer); });
  return gears;
}

/// The placed producers of the highest star that can still merge.
PieceList BestMergeable(const FormationComponent& board) {
  PieceList best;
  for (const int uuid : FormatioUtility::GetInGridRoleUUIDs(board)) {
    const PiecePtr piece = FormatioUtility::GetRoleDataByUUID(board.roleList, uuid);
    // A piece at the top star has nothing left to merge into, so a twin of it would be of no use.
    if (!piece || !IsProducer(*piece) || piece->star >= kTopStar) continue;
    // One pass is enough: a higher star throws out what was kept, and a lower one is passed over
    // below. Stars 1, 2, 1, 2 leave the two pieces of star 2.
    if (!best.empty() && piece->star > best.front()->star) best.clear();
    if (best.empty() || piece->star == best.front()->star) best.push_back(piece);
  }
  return best;
}

// Serves both the opening offer of an unowned hero and the twin of a piece on the board. Forced
// values from GameKnowledgeData come first, and -1 there means that nothing is forced.
PiecePtr MakeTrialHero(FormationComponent& board, const std::string& heroId, int tier) {
  PieceOrder order = Offers::Hero(heroId, tier);
  order.forceLevel = GameKnowledgeData::forceHeroLevel;
  order.forceStar = GameKnowledgeData::forceHeroRare;
  // A hero who was not brought has no level or star of his own on this board, so both are filled
  // in here. For one who was brought, an unforced -1 stays in the order. With brought heroes of
  // levels 6 and 7 the average is 7, and a bonus of 2 puts the trial at level 9.
  if (!RogueChooseUtility::isHaveHero(board, heroId)) {
    if (order.forceLevel == -1)
      order.forceLevel = FormatioUtility::GetPlayerHeroAverageLevel(board) + TrialLevelBonus();
    if (order.forceStar == -1) order.forceStar = 1;
  }
  const PiecePtr piece = FormatioUtility::CreatFormatioRoleData(board, order);
  // Taking the larger value lets the board's advanced upgrades raise a look but not lower it. The
  // special skin below follows the same rule.
  piece->normalSkinLevel =
      std::max(piece->normalSkinLevel, UserHeroData_Utility::GetGetHeroNormalChangesByAdvRogue(heroId, board.advRogue));
  piece->spSkinLevel =
      std::max(piece->spSkinLevel, UserHeroData_Utility::GetGetHeroUltimateChangesByAdvRogue(heroId, board.advRogue));
  return piece;
}

// Needs the final skin levels, so it has to run after MakeTrialHero has raised them. Both icons
// share the folder of the normal one: "hero/1" with a normal skin of 3 and a special skin of 5
// becomes "hero/3" and "hero/5".
PiecePtr WithIconsOfItsSkins(PiecePtr piece) {
  const std::string folder = std::string(BeforeFirst(piece->creatTargetIconRes, '/')) + '/';
  piece->creatTargetIconRes = folder + ToText(piece->normalSkinLevel);
  piece->creatTargetSpIconRes = folder + ToText(piece->spSkinLevel);
  return piece;
}

// The level follows the same order as for a hero on trial: the forced one, then the average of the
// brought gears plus the bonus. No star is set here.
PiecePtr MakeTrialGear(FormationComponent& board, const FunGearData& gear) {
  PieceOrder order = Offers::FunGear(gear.ID);
  order.forceLevel = GameKnowledgeData::forceFunGearLevel;
  if (order.forceLevel == -1 && !RogueChooseUtility::isHaveGear(board, gear.ID))
    order.forceLevel = FormatioUtility::GetPlayerFunGearAverageLevel(board) + TrialLevelBonus();
  return FormatioUtility::CreatFormatioRoleData(board, order);
}

// The row supplies just the price, while the tier itself becomes the star. Tier 3 looks up row
// "90003"; without such a row there is no offer, and callers must expect null.
PiecePtr MakeSpeedGear(FormationComponent& board, int tier) {
  const Ptr<const RogueData> row = RogueDataHandler::Instance().Get("9000" + ToText(tier));
  if (!row) return nullptr;
  return FormatioUtility::CreatFormatioRoleData(board, {.id = PieceId::SpeedGear, .coin = row->Coin, .star = tier});
}

}  // namespace

// First draws which kind of offer to make, then the thing itself. The tier is drawn up front but
// matters only for the two hero kinds, since the speed gear takes its tier from F2 of its own
// rule.
PiecePtr RogueChooseUtility::GetStartSpGear(FormationComponent& board) {
  const int tier = DrawOpeningTier();
  const auto heroes = UnownedHeroes();
  const auto gears = UnownedGears();
  WeightRandom<std::string> pool;
  // The name of the kind doubles as the key of its rule, so F1 of that rule is its weight.
  const auto allow = [&pool](const char* kind) { pool.Add(kind, ToInt(GameRule(kind).F1)); };
  allow(kSpeedGearOffer);
  // A kind enters the pool only if it has a candidate. The picks below rely on this, as they draw
  // from these lists without testing them again.
  if (!gears.empty()) allow(kNewGearOffer);
  if (!heroes.empty()) allow(kNewHeroOffer);
  if (!board.heroList.empty()) allow(kOwnHeroOffer);
  if (pool.IsEmpty()) return nullptr;

  const std::string kind = pool.GetRandom();
  PiecePtr offer;
  if (kind == kNewHeroOffer)
    offer = WithIconsOfItsSkins(MakeTrialHero(board, Dice::Pick(heroes)->Fun, tier));
  else if (kind == kOwnHeroOffer)
    offer = FormatioUtility::CreatFormatioRoleData(board, Offers::Hero(Dice::Pick(board.heroList)->id, tier));
  else if (kind == kNewGearOffer)
    offer = MakeTrialGear(board, *Dice::Pick(gears));
  else
    offer = MakeSpeedGear(board, ToInt(GameRule(kSpeedGearOffer).F2));
  // The kind stays on the piece as its video type. The test is needed because a speed gear may
  // come back null.
  if (offer) offer->chooseVdType = kind;
  return offer;
}

// Like the opening offer, but the weights depend on whether the level is an isInft one, and the
// heroes on offer are twins of pieces already placed.
PiecePtr RogueChooseUtility::GetFreshSpGear(FormationComponent& board, const LevelComponent& level) {
  enum Kind { kSpeedGear, kFunGear, kTwin };
  constexpr int kSpeedGearTier = 3;
  const GameRuleDataHandler& rules = GameRuleDataHandler::Instance();
  const PieceList mergeable = BestMergeable(board);
  const auto gears = UnownedGears();
  WeightRandom<Kind> pool;
  pool.Add(kSpeedGear, rules.GetRule_SpeedGearWeight(level.isInft));
  // The lists are tested before their kinds are added, so a kind that gets drawn has something to
  // pick from.
  if (!gears.empty()) pool.Add(kFunGear, rules.GetRule_FunGearWeight(level.isInft));
  if (!mergeable.empty()) pool.Add(kTwin, rules.GetRule_UnitWeight(level.isInft));
  if (pool.IsEmpty()) return nullptr;

  const Kind kind = pool.GetRandom();
  if (kind == kSpeedGear) return MakeSpeedGear(board, kSpeedGearTier);
  if (kind == kFunGear) return MakeTrialGear(board, *Dice::Pick(gears));
  // The model's star is handed on as the tier, so a placed piece of star 2 leads to an offer of
  // the same hero at tier 2.
  const PiecePtr model = Dice::Pick(mergeable);
  return MakeTrialHero(board, model->creatID, model->star);
}
