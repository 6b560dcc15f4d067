// The units of a world on a grid of the ground plane, for the searches of the nearest one.
//
// A search gives exactly what a walk of all the units in the group's order gives: the nearest by the same distance,
// and of those at the same distance the first in that order. The grid is made again before a search whenever the
// group has changed, a wall has come or gone, or a unit on it has moved or been resized since it was made.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "ecs/core/EcsGroup.h"
#include "engine/core/Math.h"

class UnitGrid {
 public:
  /// The candidate gets the distance, NaN to be left out, from where the search starts.
  template <class Distance>
  Ptr<EcsEntity> Nearest(Vec3 from, Distance distanceOf);
  /// Those that `accepts` takes, in the group's order. It must take none farther than `range` on the ground plane.
  template <class Accepts>
  std::vector<Ptr<EcsEntity>> Within(Vec3 from, float range, Accepts accepts);

  /// Makes the grid again unless it holds these members as they are now. `walls` are kept apart: their distance is
  /// along z only, so the grid cannot bound it.
  void Update(EcsGroup& units, EcsGroup& walls);

 private:
  struct Entry {
    EcsEntity* unit;
    int place;  ///< In the group's order.
  };
  struct Best {
    EcsEntity* unit = nullptr;
    int place = 0;
    float distance = 0;

    void Offer(const Entry& entry, float candidateDistance) {
      // As a walk in order keeps the first of the nearest: the earlier place wins a tie.
      const bool nearer = unit ? candidateDistance < distance || (candidateDistance == distance && entry.place < place)
                               : candidateDistance < std::numeric_limits<float>::max();
      if (!nearer) return;
      unit = entry.unit;
      place = entry.place;
      distance = candidateDistance;
    }
  };

  /// Every entry that may lie within `reach` of the start (all of them, for a start off the plane), cell by cell
  /// outwards, for as long as `goOn` says that a cell that far off may hold what is sought.
  template <class Visit, class GoOn>
  void ForEachAround(Vec3 from, Visit visit, GoOn goOn) const;
  void Build(const EntityList& members);
  void SortIntoCells();
  int ColumnOf(float x) const;
  int RowOf(float z) const;
  int CellAlong(float fromEdge, int count) const;
  std::span<const Entry> Cell(int column, int row) const {
    const int cell = row * columns + column;
    return std::span(byCell).subspan(cellStarts[cell], cellStarts[cell + 1] - cellStarts[cell]);
  }

  std::uint64_t unitsRevision = 0, wallsRevision = 0, changes = 0;
  float left = 0, bottom = 0, cellSize = 1;
  int columns = 0, rows = 0;
  std::vector<Entry> placed;       ///< On the plane, in the group's order.
  std::vector<int> cellsOfPlaced;  ///< Beside them.
  std::vector<Entry> byCell;       ///< The same, cell by cell.
  std::vector<int> cellStarts;     ///< Where each cell begins in byCell, and where the last ends.
  std::vector<int> nextInCell;     ///< While sorting: where the next entry of each cell goes.
  std::vector<Entry> walls;        ///< Searched whole.
  std::vector<Entry> unplaced;     ///< Off the plane's numbers (infinite or NaN), searched whole.
};

template <class Visit, class GoOn>
void UnitGrid::ForEachAround(Vec3 from, Visit visit, GoOn goOn) const {
  for (const Entry& entry : walls) visit(entry);
  for (const Entry& entry : unplaced) visit(entry);
  if (!std::isfinite(from.x) || !std::isfinite(from.z)) {
    for (const Entry& entry : byCell) visit(entry);
    return;
  }

  // Ring by ring around the start's cell. A unit in ring r is at least r - 1 cells away along x or z; the margin
  // covers the rounding of the cells' bounds and of the distances.
  const int column = ColumnOf(from.x), row = RowOf(from.z);
  const int lastRing = std::max({column, columns - 1 - column, row, rows - 1 - row});
  for (int ring = 0; ring <= lastRing; ++ring) {
    const float nearestInRing = static_cast<float>(ring - 1) * cellSize;
    if (ring > 1 && !goOn(nearestInRing / 1.001f - 0.01f)) break;
    for (int r = std::max(row - ring, 0); r <= std::min(row + ring, rows - 1); ++r) {
      const bool edgeRow = r == row - ring || r == row + ring;
      const int step = edgeRow ? 1 : 2 * ring;
      for (int c = column - ring; c <= column + ring; c += std::max(step, 1)) {
        if (c < 0 || c >= columns) continue;
        for (const Entry& entry : Cell(c, r)) visit(entry);
      }
    }
  }
}

template <class Distance>
Ptr<EcsEntity> UnitGrid::Nearest(Vec3 from, Distance distanceOf) {
  Best best;
  ForEachAround(
      from, [&](const Entry& entry) { best.Offer(entry, distanceOf(*entry.unit)); },
      [&](float nearestInCell) { return !best.unit || !(nearestInCell > best.distance); });
  return best.unit;
}

template <class Accepts>
std::vector<Ptr<EcsEntity>> UnitGrid::Within(Vec3 from, float range, Accepts accepts) {
  std::vector<Entry> found;
  ForEachAround(
      from,
      [&](const Entry& entry) {
        if (accepts(*entry.unit)) found.push_back(entry);
      },
      [&](float nearestInCell) { return !(nearestInCell > range); });
  std::ranges::sort(found, {}, &Entry::place);
  std::vector<Ptr<EcsEntity>> units;
  units.reserve(found.size());
  for (const Entry& entry : found) units.push_back(entry.unit);
  return units;
}
