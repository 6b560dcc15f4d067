/*
 * Turns an order into a piece record, and later takes that record off the board again.
 * CreatFormatioRoleData looks the ordered creatID up among the heroes and the function gears, lets
 * the row it finds fill in level, price and output, and then gives the piece its cells. PlacePiece
 * links piece and cells by writing the uuid into each cell covered. RemoveOneRole undoes this and
 * discards the entities that hang on the piece. It leaves redrawing and gear calculation to others
 * by raising flags.
 */
#include "battle/board/pieces/PieceFactory.h"

#include "battle/board/Dice.h"
#include "battle/board/cells/BoardCells.h"
#include "battle/board/pieces/BoardScene.h"
#include "battle/board/pieces/BroughtRoster.h"
#include "config/tables/gears/FormatTemplateData.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/HeroType.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/WallComponent.h"

namespace {

void SetPrice(FormatioRoleData& piece, int coin) { piece.needCoin = piece.oldNeedCoin = coin; }

// Fills the piece with what its hero's row and the player's progress on this board say. The level
// and star are settled first, because both advRogue lookups read them back from the piece.
void MakeProducer(FormatioRoleData& piece, const HeroData& hero, const FormationComponent& board,
                  const PieceOrder& order) {
  using namespace FormatioUtility;
  piece.isRLevelCorner = true;
  piece.isRealHero = HeroDataHandler::Instance().IsRealHero(hero.ID);
  piece.creatTargetLevel = order.forceLevel != -1 ? order.forceLevel : GetHeroLevel(board, hero.ID);
  piece.creatTargetStar = order.forceStar != -1 ? order.forceStar : GetHeroRare(board, hero.ID);
  // A hero listed in advGearSpeedHero gets twice the CreatSpeed of its row.
  piece.creatTargetCreatSpeed = hero.CreatSpeed * (Contains(board.advGearSpeedHero, hero.ID) ? 2.0f : 1.0f);
  piece.creatTargetRare = hero.rare;
  piece.creatTargetIconRes = hero.IconRes;
  piece.creatTargetType = hero.Type;
  piece.advRogue = GetAdvRogue(board, hero.ID, piece.creatTargetLevel, piece.creatTargetStar, false);
  piece.advRogueUnlock = GetAdvRogue(board, hero.ID, piece.creatTargetLevel, piece.creatTargetStar, true);
  SetPrice(piece, ReduceHeroCoin(order.coin, hero.ID, board.entryList));
  // Skins are looked up for units alone; other heroes keep the plain icon path set above.
  if (hero.Type != HeroType::Unit) return;

  piece.normalSkinLevel = GetPlayerHeroNormalSkinLevel(board, hero.ID);
  piece.spSkinLevel = GetPlayerHeroSpSkinLevel(board, hero.ID);
  // Replaces the plain path with one per skin level: an IconRes of "Hero" at skin level 2 gives
  // "Hero/2".
  piece.creatTargetIconRes = hero.IconRes + '/' + ToText(piece.normalSkinLevel);
  piece.creatTargetSpIconRes = hero.IconRes + '/' + ToText(piece.spSkinLevel);
}

// Offsets of the neighbours that a function gear acts on. Three kinds get one random side,
// LinkGears and AddShield get two opposite cells on a random axis, such as (1, 0) and (-1, 0), and
// the rest get none.
std::vector<Vec2> DrawEffectCells(std::string_view fun) {
  if (fun == GearFun::UnitPowerUp || fun == GearFun::MirrorGear || fun == GearFun::MotivateGear)
    return {Dice::Pick(kFourSides)};
  if (fun != GearFun::LinkGears && fun != GearFun::AddShield) return {};
  const Vec2 axis = GameCore::Random() < 0.5f ? Vec2{1, 0} : Vec2{0, 1};
  return {axis, Vec2{0, 0} - axis};
}

void MakeFunGear(FormatioRoleData& piece, const FunGearData& gear, const FormationComponent& board,
                 const PieceOrder& order) {
  const int level = order.forceLevel != -1 ? order.forceLevel : FormatioUtility::GetPlayerFunGearLevel(board, gear.ID);
  // Level 1 is the base value itself: base 10 with increase 2 gives 14 at level 3.
  const auto grown = [level](float base, float increase) { return base + increase * static_cast<float>(level - 1); };
  piece.creatTargetLevel = level;
  piece.creatTargetRare = gear.rare;
  piece.creatTargetIconRes = gear.IconRes;
  piece.creatTargetFun = gear.Fun;
  piece.creatTargetType = gear.Type;
  piece.creatTargetCreatSpeed = grown(gear.CreatSpeed, gear.CreatSpeedUp);
  piece.creatTargetF1 = grown(gear.F1, gear.F1Up);
  piece.creatTargetF2 = grown(gear.F2, gear.F2Up);
  piece.creatTargetF3 = grown(gear.F3, gear.F3Up);
  piece.creatTargetF4 = grown(gear.F4, gear.F4Up);
  // Without a forced price, a Cost of 10 and a CostUp of 5 come to 20 at level 3.
  SetPrice(piece, order.isForceCoin ? order.coin : gear.Cost + gear.CostUp * (level - 1));

  if (gear.Type == HeroType::FunGear) {
    piece.isFunGear = piece.banCombie = piece.isRLevelCorner = true;
    piece.funGearEffectPos = DrawEffectCells(gear.Fun);
  } else if (gear.Type == kPreGearType) {
    piece.isFunGear = piece.banCombie = true;
    piece.isRLevelCorner = GameRuleDataHandler::Instance().PreGearShowLevel_isPreGearList(gear.ID);
  }
}

// Reads offsets written as "x_y": "1_2" becomes (1, 2).
std::vector<Vec2> ParseOffsets(const std::vector<std::string>& texts) {
  std::vector<Vec2> offsets;
  for (const std::string& text : texts)
    offsets.emplace_back(ParseInt(BeforeFirst(text, '_')), ParseInt(AfterFirst(text, '_')));
  return offsets;
}

// Decides which cells the piece covers, as offsets from its anchor cell. A row with TotemPos
// overrides the template: the piece then stands on its anchor alone and keeps those offsets in
// totemFormt.
void GiveShape(FormatioRoleData& piece, const PieceOrder& order) {
  const Ptr<const HeroData> row = HeroDataHandler::Instance().Get(order.id);
  piece.useFormatTemplate = order.useFormatTemplateID.empty() && row ? row->UseFormat : order.useFormatTemplateID;
  if (row) piece.totemFormt = ParseOffsets(row->TotemPos);

  const Ptr<const FormatTemplateData> shape = FormatTemplateDataHandler::Instance().Find(piece.useFormatTemplate);
  piece.fromat = shape && piece.totemFormt.empty() ? ParseOffsets(shape->Format) : std::vector{Vec2{0, 0}};
}

/// The share that an entry such as "ReduceCostCoins*10001_25%" takes off that hero's price.
float PriceCutOf(std::string_view entry, std::string_view heroID) {
  // The example splits into "ReduceCostCoins" and "10001_25%", and the second part into "10001"
  // and "25%", which yields 0.25 for hero 10001 and 0 for others.
  const std::vector<std::string> parts = Split(entry, '*');
  if (!Contains(entry, "ReduceCostCoins") || parts.size() < 2) return 0;
  const std::vector<std::string> fields = Split(parts[1], '_');
  if (fields.size() < 2 || fields[0] != heroID) return 0;
  return TryParseFloat(ReplaceAll(fields[1], "%", "")).value_or(0) * 0.01f;
}

// haveRoleIds and roleOldPosList run in parallel, so both lose the same index; erasing from one
// alone would give the later views wrong positions.
void RemoveFromWaitingRow(FormationUIComponent& view, int uuid) {
  const int index = IndexOf(view.haveRoleIds, BoardScene::FindPieceView(view.haveRoleIds, uuid));
  if (index < 0) return;
  BoardScene::Discard(view.haveRoleIds[index]);
  view.haveRoleIds.erase(view.haveRoleIds.begin() + index);
  view.roleOldPosList.erase(view.roleOldPosList.begin() + index);
}

}  // namespace

namespace FormatioUtility {

PiecePtr CreatFormatioRoleData(FormationComponent& board, const PieceOrder& order) {
  const auto piece = std::make_shared<FormatioRoleData>();
  piece->uuid = board.roleuuid++;
  piece->id = order.id;
  piece->creatID = order.creatID;
  piece->star = order.star;
  piece->combieNeedList = order.combieNeedList;
  // Holds for an order whose creatID is in neither table; MakeProducer and MakeFunGear set their
  // own price over it.
  SetPrice(*piece, order.coin);
  if (const auto hero = HeroDataHandler::Instance().Find(order.creatID)) MakeProducer(*piece, *hero, board, order);
  if (const auto gear = FunGearDataHandler::Instance().Find(order.creatID)) MakeFunGear(*piece, *gear, board, order);
  GiveShape(*piece, order);
  return piece;
}

// Only the anchor cell has to exist. Offsets that fall outside the board match no cell and are
// skipped, and a uuid already in a covered cell is overwritten.
bool PlacePiece(FormationComponent& board, FormatioRoleData& piece, int x, int y) {
  if (!GetGrid(board, x, y)) return false;
  piece.nowSetGridPos = Vec2(x, y);
  piece.inPlaced = true;
  for (const CellPtr& cell : board.gridList) {
    // With the anchor at (3, 2), cell (4, 2) is covered if the shape contains (1, 0).
    if (!Contains(piece.fromat, PositionOf(*cell) - piece.nowSetGridPos)) continue;
    cell->roleDataUuid = piece.uuid;
    piece.angleOffset = cell->angle;
  }
  return true;
}

// Shares are added up, not applied in turn: two entries of 25% bring 12 coins to 6. Cuts of 100%
// or more still leave a price of 1.
int ReduceHeroCoin(int coin, std::string_view heroID, const std::vector<std::string>& entries) {
  float cut = 0;
  for (const std::string& entry : entries) cut += PriceCutOf(entry, heroID);
  return std::max(ToInt((1 - cut) * static_cast<float>(coin)), 1);
}

PieceList SortFormationRoleDataList(const PieceList& pieces) {
  std::vector<std::string> ids;
  for (const PiecePtr& piece : pieces) AddUnique(ids, piece->id);
  PieceList sorted = pieces;
  // Ids B, A, B become B, B, A; the stable sort keeps pieces of one id in their former order.
  std::ranges::stable_sort(sorted, {}, [&ids](const PiecePtr& piece) { return IndexOf(ids, piece->id); });
  return sorted;
}

void RemoveOneRole(FormationComponent& board, int uuid) {
  const PiecePtr piece = GetRoleDataByUUID(board.roleList, uuid);
  if (!piece) return;
  BoardScene::Discard(piece->pedestalId);
  BoardScene::Discard(piece->PDSpeedId);
  BoardScene::Discard(piece->showAddEffectId);
  // For a Crump gear freeF4 carries an entity id, with 0 for none; for other gears it is not read
  // as one.
  const int burningFuse = piece->creatTargetFun == GearFun::Crump ? ToInt(piece->freeF4) : 0;
  if (burningFuse != 0) GameCore::World()->TryDestoryEntityByID(burningFuse);

  // Has to be asked before the piece leaves the list and the cells, or the flags below would miss
  // that it was placed.
  const bool wasPlaced = IsOnBoard(board, uuid);
  RemoveFirst(board.roleList, piece);
  RemoveFromGrid(board, uuid);
  // Or-ing keeps a request that an earlier change in the same step has already made.
  board.triggerGearCal |= wasPlaced;
  if (const auto view = GameCore::World()->GetSingleCompoent<FormationUIComponent>()) {
    RemoveFromWaitingRow(*view, uuid);
    view->isRefreshGear |= wasPlaced;
  }
}

void RemoveWaitingRoles(FormationComponent& board) {
  for (const int uuid : GetNoInGridRoleUUIDs(board)) RemoveOneRole(board, uuid);
}

// The limit is two gates; an id without a wall counts as not full.
bool GateFullBlockUp(int wallId) {
  const Ptr<WallComponent> wall = GameCore::World()->Get<WallComponent>(wallId);
  return wall && wall->blockUpGate.size() > 1;
}

}  // namespace FormatioUtility
