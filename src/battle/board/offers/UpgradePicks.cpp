// Draws and applies the upgrades that a battle offers.
#include "battle/board/Dice.h"
#include "battle/board/offers/RogueChooseUtility.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/RogueType.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "kernel/WeightRandom.h"
#include "kernel/audio/AudioModule.h"
#include "playerdata/progression/Formation.h"

namespace {

constexpr char kWallTarget[] = "Wall";
constexpr char kTileTarget[] = "Tile";

// Rows for the castle belong to no hero, so they are excused both from the test for a brought hero
// and from the rarity test.
bool TargetsCastle(const RogueData& row) { return row.Target == kWallTarget || row.Target == kTileTarget; }

std::shared_ptr<RogueChooseData> MakePick(RogueChooseData pick) {
  return std::make_shared<RogueChooseData>(std::move(pick));
}

// Holds back two upgrades that would be wasted at this moment; a row with any other id passes.
bool IsOfUseNow(const FormationComponent& board, const RogueData& row) {
  constexpr std::string_view kPaidRedraw = "60001008";
  constexpr std::string_view kWallRepair = "60001007";
  constexpr float kRepairBelow = 0.7f;
  // F1 is the price here, and a player with exactly that many coins still qualifies.
  if (row.ID == kPaidRedraw) return row.F1 <= static_cast<float>(board.coin);
  const Ptr<UnitComponent> wall = GameCore::World()->Get<UnitComponent>(board.WallID);
  // The repair is offered while the wall has at most 0.7 of its health: 300 of 500 passes, 400 of
  // 500 does not. Without a wall entity there is nothing to measure, and the row passes.
  return row.ID != kWallRepair || !wall || wall->hp / wall->maxHp <= kRepairBelow;
}

// Gathers every test for the random draw: the kind of row, whose upgrade it is, its conditions,
// its present use and its limit. An id with "5000" anywhere in it is kept out.
bool IsEligible(const FormationComponent& board, const RogueData& row) {
  using namespace RogueChooseUtility;
  if (row.Type != RogueType::Upgrade || Contains(row.ID, "5000")) return false;
  // The limit is strict: with a MaxCount of 3, the row can still be drawn after two picks but not
  // after three.
  return (row.Target.empty() || TargetsCastle(row) || isHaveHero(board, row.Target)) &&
         IsUpgradeMathCondition(board, row.ID) && IsOfUseNow(board, row) &&
         HasUpgradeCount(board, row.ID) < row.MaxCount;
}

// Handles the upgrades that take effect once, at the moment of the pick. A Fun not named here
// changes nothing in this method, and the wall effects are skipped when the wall is gone.
void ApplyAtOnce(FormationComponent& board, const RogueData& row) {
  const Ptr<UnitComponent> wall = GameCore::World()->Get<UnitComponent>(board.WallID);
  if (row.Fun == "AddCoin") {
    board.coin += ToInt(row.F1);
    PlaySound(SoundAssetsEnum::Purchase);
  } else if (row.Fun == "CombieAddCoin") {
    board.combieAddCoin += ToInt(row.F1);
  } else if (row.Fun == "HealWallHp" && wall) {
    // F1 is a percentage of full health, and the sum stops at full. A wall at 450 of 500 with an
    // F1 of 20 would reach 550 and ends at 500. The shield below is worked out the same way but
    // has no upper limit.
    wall->hp = std::min(wall->hp + wall->maxHp * row.F1 * 0.01f, wall->maxHp);
    PlaySound(SoundAssetsEnum::Heal);
  } else if (row.Fun == "AddWallShield" && wall) {
    wall->shield += wall->maxHp * row.F1 * 0.01f;
  }
}

void LayTile(FormationComponent& board, const RogueData& row) {
  // A list of its own, so that striking out cells does not shrink the board. The entries are
  // pointers, so the cell picked below is still the board's.
  CellList bare = board.gridList;
  // A cell is bare if it has no upgrade on it and no piece, which a uuid of -1 stands for.
  std::erase_if(bare, [](const CellPtr& cell) { return !cell->rogueId.empty() || cell->roleDataUuid != -1; });
  Console::Warning("rogueid:{}", bare.size());
  if (bare.empty()) return;
  const CellPtr cell = Dice::Pick(bare);
  cell->rogueId = row.ID;
  // The index must refer to the board's full list, not to the shortened one.
  board.flashTargetGrid = IndexOf(board.gridList, cell);
  Console::Warning("获得地块效果");
}

// In rows of the hero type, Fun holds the hero's id, which is what the seated group is matched
// against.
RogueDataHandler::Rows SeatedHeroRows(bool attackersOnly) {
  const std::vector<std::string> seated = UserHeroData_Utility::GetGroupList(true, false);
  return RogueDataHandler::Instance().Where([&](const RogueData& row) {
    if (row.Type != RogueType::Hero || !Contains(seated, row.Fun)) return false;
    // With attackersOnly, a hero whose attack is 0 is left out.
    return !attackersOnly || HeroDataHandler::Instance().Get(row.Fun)->Atk > 0;
  });
}

/// Appends a pick like each of the models. A row repeats only once it is the last one left.
void AppendPicks(RogueChooseList& picks, RogueDataHandler::Rows rows, const std::vector<RogueChooseData>& models,
                 bool shaped = false) {
  // The rows came by value, so what is removed below is missing for this call alone. Two models
  // and a single row yield that row twice; no rows yield no picks.
  if (rows.empty()) return;
  for (RogueChooseData pick : models) {
    const Ptr<const RogueData> row = Random::Pick(rows);
    if (rows.size() > 1) RemoveFirst(rows, row);
    pick.id = row->ID;
    // Each pick draws its own shape, so two picks of one call may differ in it.
    if (shaped) pick.fomatid = RogueChooseUtility::GetFormatTemplateID();
    picks.push_back(MakePick(pick));
  }
}

// Both lists are emptied as they are read, so forced picks count for one call only. The shapes set
// the number of picks.
RogueChooseList TakeForcedPicks() {
  const std::vector<std::string> ids = std::exchange(GameKnowledgeData::resetRogueChoose, {});
  RogueChooseList picks;
  // The size of the list so far pairs each shape with the id at the same place, and gives the
  // extra cell to the first pick alone. There must be at least as many ids as shapes, or at()
  // throws.
  for (const std::string& shape : std::exchange(GameKnowledgeData::resetFormatChoose, {}))
    picks.push_back(MakePick({.id = ids.at(picks.size()), .fomatid = shape, .addGrid = picks.empty() ? 1 : 0}));
  return picks;
}

}  // namespace

namespace RogueChooseUtility {

RogueChooseList GetUpgradeList(const FormationComponent& board) {
  constexpr size_t kPicksOffered = 3;
  const RogueDataHandler& table = RogueDataHandler::Instance();
  RogueChooseList picks;
  // Forced ids come before any draw and skip the eligibility tests. Unlike in TakeForcedPicks, the
  // list is not emptied, so it still holds on the next call.
  for (const std::string& id : GameKnowledgeData::resetRogueChoose) {
    if (const Ptr<const RogueData> row = table.Get(id)) picks.push_back(MakePick({.id = id, .target = row->Target}));
  }
  // If none of the forced ids has a row, the normal draw goes ahead.
  if (!picks.empty()) return picks;

  WeightRandom<Ptr<const RogueData>> pool;
  for (const Ptr<const RogueData> row : table.GetDatas()) {
    if (IsEligible(board, *row)) pool.Add(row, ToInt(row->Weight));
  }
  // A drawn row leaves the pool at once, which keeps the picks different and ends the loop when
  // fewer than three rows are eligible.
  while (picks.size() < kPicksOffered && !pool.IsEmpty()) {
    const Ptr<const RogueData> row = pool.GetRandom();
    pool.Remove(row);
    picks.push_back(MakePick({.id = row->ID, .target = row->Target}));
  }
  return picks;
}

bool IsUpgradeMathCondition(const FormationComponent& board, std::string_view key) {
  const Ptr<const RogueData> row = RogueDataHandler::Instance().Get(key);
  const auto isChosen = [&board](const std::string& id) { return HasUpgradeCount(board, id) > 0; };
  // Every upgrade named in Condition must have been picked at least once; an empty Condition is
  // met at once.
  if (!row || !std::ranges::all_of(row->Condition, isChosen)) return false;
  // A rarity above 1 has to be earned: a row of rarity 2 for some hero waits until an upgrade with
  // that same target has been picked. Castle rows are exempt.
  return row->Rare <= 1 || TargetsCastle(*row) ||
         std::ranges::count(board.hasChooseList, row->Target, &RogueChooseData::target) > 0;
}

// The list keeps one entry per pick, so repeats of an id add up to its level.
int HasUpgradeCount(const FormationComponent& board, std::string_view key) {
  return static_cast<int>(std::ranges::count(board.hasChooseList, key, &RogueChooseData::id));
}

// The pick is recorded even if its id has no row, and only then are its immediate effects applied.
void AddRogue(FormationComponent& board, const std::shared_ptr<RogueChooseData>& choice) {
  board.hasChooseList.push_back(choice);
  if (const Ptr<const RogueData> row = RogueDataHandler::Instance().Get(choice->id)) {
    ApplyAtOnce(board, *row);
    if (row->Target == kTileTarget) LayTile(board, *row);
  }
  // Every unit is marked, not just those of the target, so that all of them take the new list into
  // account.
  for (const Ptr<EcsEntity> unit : GameCore::World()->GetEntitys<UnitComponent>())
    unit->Get<UnitComponent>()->triggerCal = true;
}

RogueChooseList GetBelongRogue(const FormationComponent& board, Ptr<EcsEntity> unit) {
  const std::string_view heroId = unit->Get<UnitComponent>()->heroId;
  // For an id that ends in kTopFormSuffix, the part before its last hyphen counts as well, so
  // upgrades picked for the plain hero also serve its top form.
  const std::string_view plainId = heroId.ends_with(kTopFormSuffix) ? heroId.substr(0, heroId.rfind('-')) : heroId;
  RogueChooseList owned;
  for (const auto& pick : board.hasChooseList) {
    if (pick->target == heroId || pick->target == plainId) owned.push_back(pick);
  }
  return owned;
}

// The enum follows the numbers that callers pass as the type, so its order must not change. An
// unknown type gives an empty list unless picks are forced.
RogueChooseList CreatRogueChooseList(int type, bool igroneNoAtk) {
  enum { kHeroes, kHeroesAndTile, kTotems, kTiles, kStrongHeroes };
  const RogueDataHandler::Rows heroes = SeatedHeroRows(igroneNoAtk);
  const RogueDataHandler::Rows tiles = RogueDataHandler::Instance().GetListByType(RogueType::Tile);
  const RogueChooseData plain, withCell{.addGrid = 1}, strong{.star = 2};

  RogueChooseList picks;
  if (type == kHeroes) AppendPicks(picks, heroes, {withCell, withCell}, true);
  if (type == kHeroesAndTile) {
    AppendPicks(picks, heroes, {withCell, plain}, true);
    AppendPicks(picks, tiles, {plain});
  }
  if (type == kTotems)
    AppendPicks(picks, RogueDataHandler::Instance().GetListByType(RogueType::Totem), {plain, plain, plain});
  // The place of this line matters: forced picks replace what the first three types drew, whereas
  // the tiles and strong heroes below are added behind them.
  if (!GameKnowledgeData::resetRogueChoose.empty()) picks = TakeForcedPicks();
  if (type == kTiles) AppendPicks(picks, tiles, {plain, plain});
  if (type == kStrongHeroes) AppendPicks(picks, heroes, {strong, strong}, true);
  return picks;
}

std::string GetFormatTemplateID() {
  return Random::Pick(std::vector<std::string>{"F3", "F3_2", "F5", "F1", "F7_3", "F7"});
}

}  // namespace RogueChooseUtility
