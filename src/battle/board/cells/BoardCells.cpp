/*
 * Grows the board and tells what stands where on it. A cell names its piece by `roleDataUuid`,
 * with -1 for a free cell, while the pieces themselves are in `roleList`; a piece whose uuid is on
 * no cell is waiting. Lookups go from position to cell to uuid to piece, and the searches for
 * neighbours, groups and meshing gears build on those steps. Results are scanned from the two
 * lists at each call, so a changed cell shows in the next one.
 */
#include "battle/board/cells/BoardCells.h"

#include "battle/board/Dice.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/HeroType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"

namespace {

/// Half a tooth: gears on cells of one colour rest turned by it, so that they mesh with their neighbours.
constexpr float kMeshAngle = 22.5f;
constexpr char kTileEntryPrefix[] = "AddEffect_";

/// Clockwise, from just below the top right corner to that corner.
void AppendRing(std::vector<Vec2>& positions, int radius) {
  // Each step comes before its push, so the starting corner is added last. Radius 2 gives 16
  // positions: (2, 1), (2, 0), (2, -1), (2, -2), then (1, -2) and on round to (2, 2).
  Vec2 at(radius, radius);
  for (const Vec2& step : {Vec2{0, -1}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{1, 0}}) {
    for (int i = 0; i < 2 * radius; ++i) positions.push_back(at += step);
  }
}

std::optional<Vec2> TakeForcedCell(std::vector<Vec2>& forced) {
  if (forced.empty()) return std::nullopt;
  const Vec2 first = forced.front();
  forced.erase(forced.begin());
  return first;
}

template <class Test>
CellList CellsWhere(const FormationComponent& board, Test test) {
  CellList found;
  for (const CellPtr& cell : board.gridList) {
    if (test(*cell)) found.push_back(cell);
  }
  return found;
}

/// The effect of the totem's first cell that lands on the piece.
std::optional<std::string> TotemEffectOn(const FormationComponent& board, const FormatioRoleData& totem, int uuid) {
  const Ptr<const HeroData> row = HeroDataHandler::Instance().Find(totem.id);
  if (!row || row->Type != HeroType::Totem) return std::nullopt;
  // Offset and effect share an index, so `TotemEffect` needs an entry for each offset. A piece on
  // two of the totem's cells still gets one effect.
  for (size_t i = 0; i < totem.totemFormt.size(); ++i) {
    const CellPtr cell = FormatioUtility::GetGrid(board, totem.nowSetGridPos + totem.totemFormt[i]);
    if (cell && cell->roleDataUuid == uuid) return row->TotemEffect.at(i);
  }
  return std::nullopt;
}

}  // namespace

namespace FormatioUtility {

void AddFormationGrid(FormationComponent& board, int x, int y) {
  if (GetGrid(board, x, y)) return Console::Warning("已经存在格子了{}_{}", x, y);
  const auto cell = std::make_shared<FormationGridData>();
  cell->x = x;
  cell->y = y;
  // (0, 0) gets 22.5 and (1, 0) gets 0, as on a chessboard. Comparing with 0 also suits negative
  // cells, where an odd sum can leave -1.
  cell->angle = (x + y) % 2 == 0 ? kMeshAngle : 0;
  board.gridList.push_back(cell);
}

std::vector<Vec2> GetAroundGridPos(const CellList& cells) {
  const auto isCell = [&cells](Vec2 position) {
    return std::ranges::any_of(cells, [position](const CellPtr& cell) { return PositionOf(*cell) == position; });
  };
  std::vector<Vec2> candidates;
  // The rings offer up to 40 positions, whether or not they touch a cell yet. A gap at radius 1 is
  // not offered until both rings are full.
  AppendRing(candidates, 2);
  AppendRing(candidates, 3);
  std::erase_if(candidates, isCell);
  if (!candidates.empty()) return candidates;

  // A free position that borders two cells is listed twice. The list cannot come out empty, as the
  // outermost cells have a free side, and RandomAddGrid relies on that when it takes element 0.
  for (const CellPtr& cell : cells) {
    for (const Vec2& side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}})
      candidates.push_back(PositionOf(*cell) + side);
  }
  std::erase_if(candidates, isCell);
  return candidates;
}

void RandomAddGrid(FormationComponent& board, int count) {
  for (int i = 0; i < count; ++i) {
    GameCore::Random();  // Growth is in a fixed order, but uses up a roll.
    // `gridList` is read anew on each turn, so a cell just added moves the choice on to the next
    // free position.
    const Vec2 next = TakeForcedCell(GameKnowledgeData::mustAddGrid).value_or(GetAroundGridPos(board.gridList).at(0));
    AddFormationGrid(board, ToInt(next.x), ToInt(next.y));
  }
}

void RandomAddGridRougue(FormationComponent& board, std::string_view rogueId) {
  const CellList plain = CellsWhere(board, [](const FormationGridData& cell) { return cell.rogueId.empty(); });
  if (plain.empty()) return;
  // This pick stands if the forced position is missing or already has an upgrade; the forced entry
  // is used up all the same.
  CellPtr chosen = Dice::Pick(plain);
  if (const auto forced = TakeForcedCell(GameKnowledgeData::mustAddSpGrid)) {
    if (const CellPtr cell = GetGrid(board, *forced); Contains(plain, cell)) chosen = cell;
  }
  chosen->rogueId = rogueId;
  board.newAddSpTileList.push_back(chosen);
}

CellPtr GetGrid(const FormationComponent& board, int x, int y) {
  for (const CellPtr& cell : board.gridList) {
    if (cell->x == x && cell->y == y) return cell;
  }
  return nullptr;
}

CellPtr GetGrid(const FormationComponent& board, Vec2 position) {
  return GetGrid(board, ToInt(position.x), ToInt(position.y));
}

PiecePtr GetRoleDataByUUID(const PieceList& pieces, int uuid) {
  // -1 marks a free cell, so PieceOn gives null for one.
  if (uuid == -1) return nullptr;
  for (const PiecePtr& piece : pieces) {
    if (piece->uuid == uuid) return piece;
  }
  return nullptr;
}

PiecePtr PieceOn(const FormationComponent& board, const FormationGridData& cell) {
  return GetRoleDataByUUID(board.roleList, cell.roleDataUuid);
}

PiecePtr PieceAt(const FormationComponent& board, Vec2 position) {
  const CellPtr cell = GetGrid(board, position);
  return cell ? PieceOn(board, *cell) : nullptr;
}

int IndexOfPiece(const FormationComponent& board, int uuid) {
  return IndexOf(board.roleList, GetRoleDataByUUID(board.roleList, uuid));
}

CellList GetGridByRoleUUID(const FormationComponent& board, int uuid) {
  return CellsWhere(board, [uuid](const FormationGridData& cell) { return cell.roleDataUuid == uuid; });
}

bool IsOnBoard(const FormationComponent& board, int uuid) {
  for (const CellPtr& cell : board.gridList) {
    if (cell->roleDataUuid == uuid) return true;
  }
  return false;
}

std::vector<int> GetInGridRoleUUIDs(const FormationComponent& board) {
  std::vector<int> uuids;
  for (const CellPtr& cell : board.gridList) {
    if (cell->roleDataUuid != -1) AddUnique(uuids, cell->roleDataUuid);
  }
  return uuids;
}

std::vector<int> GetNoInGridRoleUUIDs(const FormationComponent& board) {
  std::vector<int> uuids;
  for (const PiecePtr& piece : board.roleList) {
    if (!IsOnBoard(board, piece->uuid)) uuids.push_back(piece->uuid);
  }
  return uuids;
}

void RemoveFromGrid(FormationComponent& board, int uuid) {
  // The piece stays in `roleList`, so from here on it counts as waiting.
  for (const CellPtr& cell : GetGridByRoleUUID(board, uuid)) cell->roleDataUuid = -1;
}

CellList Get4862AroundGrid(const FormationComponent& board, const FormationGridData& cell) {
  return CellsWhere(board, [&cell](const FormationGridData& other) {
    return std::abs(other.x - cell.x) + std::abs(other.y - cell.y) == 1;
  });
}

PieceList Get4862RoundRoleData(const FormationComponent& board, const FormationGridData& cell) {
  PieceList pieces;
  for (const CellPtr& neighbour : Get4862AroundGrid(board, cell)) {
    if (const PiecePtr piece = PieceOn(board, *neighbour)) pieces.push_back(piece);
  }
  return pieces;
}

bool IsEffectGear(const FormationComponent& board, const FormationGridData& cell) {
  const PiecePtr piece = PieceOn(board, cell);
  return piece && piece->isDynamic && (IsSpeedGear(*piece) || IsWorkingGear(*piece));
}

int GetGroupCount(const FormationComponent& board, const FormationGridData& cell) {
  const auto turns = [&](int dx, int dy) {
    const CellPtr other = GetGrid(board, cell.x + dx, cell.y + dy);
    return other && IsEffectGear(board, *other);
  };
  // Left and right turning with still corners give 2 groups; left, up and the corner between them
  // give 2 - 1 = 1. Gears that join farther out than the eight cells around still count apart.
  int groups = turns(-1, 0) + turns(1, 0) + turns(0, -1) + turns(0, 1);
  // A gear in the corner between two neighbours joins them into one group.
  for (const int dx : {-1, 1}) {
    for (const int dy : {-1, 1}) groups -= turns(dx, dy) && turns(dx, 0) && turns(0, dy);
  }
  // With all eight turning the sum is 4 - 4 = 0, and with none it is 0 too.
  return std::max(groups, 1);
}

// Walks depth first, with `collected` as the record of visited gears: what the caller leaves in it
// is not entered again. Power sources are not recorded there, which is why one can be listed
// several times.
bool LinkedGearData(const FormationComponent& board, const CellPtr& cell, PieceList& collected,
                    Ptr<PieceList> sources) {
  const PiecePtr piece = cell ? PieceOn(board, *cell) : nullptr;
  if (!piece) return false;
  if (IsPowerSource(*piece)) {
    if (sources) sources->push_back(piece);
    return false;
  }
  if (!IsSpeedGear(*piece) && !IsWorkingGear(*piece)) return false;  // Figures and totems do not mesh.

  // This must come before the recursion, or two neighbouring gears would call each other without
  // end. A locked working gear can start a walk without being collected; the check below keeps the
  // walk from entering one later.
  if (IsSpeedGear(*piece) || piece->isFixedEnable) collected.push_back(piece);
  for (const CellPtr& next : Get4862AroundGrid(board, *cell)) {
    const PiecePtr neighbour = PieceOn(board, *next);
    if (neighbour && neighbour->isFixedEnable && !Contains(collected, neighbour))
      LinkedGearData(board, next, collected, sources);
  }
  return true;
}

bool HasAllPartners(const FormationComponent& board, const FormatioRoleData& gear) {
  // A gear that points at no cells passes, since all_of is true for an empty list.
  return std::ranges::all_of(gear.funGearEffectPos, [&](Vec2 offset) {
    const PiecePtr partner = PieceAt(board, gear.nowSetGridPos + offset);
    return partner && HasCycle(*partner);
  });
}

std::vector<std::string> GetRoleAllAddEntry(const FormationComponent& board, int uuid) {
  std::vector<std::string> entries;
  for (const CellPtr& cell : GetGridByRoleUUID(board, uuid)) {
    // A piece on two cells with the same upgrade gets the entry twice, where GetRoleRogueID names
    // it once.
    if (!cell->rogueId.empty()) entries.push_back(kTileEntryPrefix + cell->rogueId);
  }
  for (const int placed : GetInGridRoleUUIDs(board)) {
    const PiecePtr piece = GetRoleDataByUUID(board.roleList, placed);
    if (const auto effect = piece ? TotemEffectOn(board, *piece, uuid) : std::nullopt)
      entries.push_back(kTileEntryPrefix + *effect);
  }
  return entries;
}

std::vector<std::string> GetRoleRogueID(const FormationComponent& board, int uuid) {
  std::vector<std::string> ids;
  for (const CellPtr& cell : GetGridByRoleUUID(board, uuid)) {
    if (!cell->rogueId.empty()) AddUnique(ids, cell->rogueId);
  }
  return ids;
}

}  // namespace FormatioUtility
