/*
 * Keeps the units sorted into square cells so that a search can begin near its start and stop
 * early. Update compares three change counters and calls Build only when one differs; Build sets
 * aside what cannot be placed, sizes the cells to the crowd and has SortIntoCells pack the rest
 * into one array. Only places matter here: team, death and the like are left to the caller's test,
 * so they need no new grid.
 */
#include "battle/combat/search/UnitGrid.h"

#include "ecs/components/TransformComponent.h"
#include "ecs/components/WallComponent.h"
#include "engine/core/List.h"

namespace {

constexpr float kUnitsPerCell = 2;
constexpr float kSmallestCell = 0.5f;
constexpr int kMostCellsAlong = 256;

}  // namespace

void UnitGrid::Update(EcsGroup& units, EcsGroup& wallGroup) {
  if (units.Revision() == unitsRevision && wallGroup.Revision() == wallsRevision &&
      TransformComponent::WatchedChanges() == changes) {
    return;
  }
  Build(units.GetEntitys());
  unitsRevision = units.Revision();
  wallsRevision = wallGroup.Revision();
  changes = TransformComponent::WatchedChanges();
}

void UnitGrid::Build(const EntityList& members) {
  walls.clear();
  unplaced.clear();
  placed.clear();
  float right = 0, top = 0;
  left = bottom = 0;
  for (int place = 0; place < members.size(); ++place) {
    EcsEntity* const unit = members[place];
    TransformComponent& transform = *unit->Get<TransformComponent>();
    // Moves are noticed through WatchedChanges, so each member has to be watched, walls included.
    transform.Watch();
    const Vec3& pos = transform.pos;
    const Entry entry{unit, place};
    if (unit->Has<WallComponent>()) {
      walls.push_back(entry);
    } else if (!std::isfinite(pos.x) || !std::isfinite(pos.z)) {
      unplaced.push_back(entry);
    } else {
      // The first placed unit sets the bounds, so they do not stretch to the origin needlessly.
      if (placed.empty()) left = right = pos.x, bottom = top = pos.z;
      left = std::min(left, pos.x), right = std::max(right, pos.x);
      bottom = std::min(bottom, pos.z), top = std::max(top, pos.z);
      placed.push_back(entry);
    }
  }

  // The lower limit on each side keeps the area above zero when the units stand in a line or on
  // one spot.
  const float area = std::max(right - left, kSmallestCell) * std::max(top - bottom, kSmallestCell);
  // For 32 units on 8 by 8, the root of 64 * 2 / 32 gives cells of 2, and so 5 columns.
  cellSize = std::max(std::sqrt(area * kUnitsPerCell / std::max<float>(Count(placed), 1)), kSmallestCell);
  // Widely scattered units get larger cells instead of more than 256 a side.
  cellSize = std::max({cellSize, (right - left) / kMostCellsAlong, (top - bottom) / kMostCellsAlong});
  columns = std::min(static_cast<int>((right - left) / cellSize) + 1, kMostCellsAlong);
  rows = std::min(static_cast<int>((top - bottom) / cellSize) + 1, kMostCellsAlong);
  SortIntoCells();
}

// A counting sort, which keeps the group's order within a cell. Counts go one slot late so that
// the running sum turns them into starts: 2, 0 and 1 entries make 0, 2, 0, 1 and then 0, 2, 2, 3.
void UnitGrid::SortIntoCells() {
  cellsOfPlaced.clear();
  cellStarts.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
  for (const Entry& entry : placed) {
    const Vec3& pos = entry.unit->Get<TransformComponent>()->pos;
    cellsOfPlaced.push_back(RowOf(pos.z) * columns + ColumnOf(pos.x));
    ++cellStarts[cellsOfPlaced.back() + 1];
  }
  for (std::size_t cell = 1; cell < cellStarts.size(); ++cell) cellStarts[cell] += cellStarts[cell - 1];
  byCell.resize(placed.size());
  nextInCell.assign(cellStarts.begin(), cellStarts.end() - 1);
  for (std::size_t i = 0; i < placed.size(); ++i) byCell[nextInCell[cellsOfPlaced[i]]++] = placed[i];
}

int UnitGrid::ColumnOf(float x) const { return CellAlong(x - left, columns); }

int UnitGrid::RowOf(float z) const { return CellAlong(z - bottom, rows); }

int UnitGrid::CellAlong(float fromEdge, int count) const {
  // A search may start outside the grid and then gets the border cell. The clamp precedes the cast
  // because converting a float beyond int's range is undefined.
  return static_cast<int>(std::clamp(std::floor(fromEdge / cellSize), 0.0f, static_cast<float>(count - 1)));
}
