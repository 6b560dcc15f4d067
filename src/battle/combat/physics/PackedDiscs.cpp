/*
 * Keeps discs as separate rows of x, z and radius and tests four of them per pass against one
 * other. Reset must come before Set, and NextOverlap returns the lowest index that fits, so
 * callers keep their order.
 */
#include "battle/combat/physics/PackedDiscs.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr int kDiscsAtOnce = 4;
constexpr float kRoundingMargin = 1e-3f;
using Floats = float __attribute__((vector_size(kDiscsAtOnce * sizeof(float))));

Floats LoadFloats(const float* first) {
  Floats values;
  std::memcpy(&values, first, sizeof values);
  return values;
}

}  // namespace

void PackedDiscs::Reset(int count) {
  size = count;
  // Four spare entries let a load begin at the last disc without running off the end. At infinite
  // x they overlap nothing.
  xs.assign(count + kDiscsAtOnce, std::numeric_limits<float>::infinity());
  zs.assign(count + kDiscsAtOnce, 0);
  radii.assign(count + kDiscsAtOnce, 0);
}

void PackedDiscs::Set(int index, Disc disc) {
  xs[index] = disc.x;
  zs[index] = disc.z;
  radii[index] = std::abs(disc.radius) + kRoundingMargin;
}

int PackedDiscs::NextOverlap(Disc disc, int from) const {
  const float radius = std::abs(disc.radius);
  for (int first = from; first < size; first += kDiscsAtOnce) {
    const Floats dx = LoadFloats(&xs[first]) - disc.x;
    const Floats dz = LoadFloats(&zs[first]) - disc.z;
    const Floats reach = LoadFloats(&radii[first]) + radius;
    const auto overlaps = dx * dx + dz * dz < reach * reach;

    uint64_t halves[2];
    std::memcpy(halves, &overlaps, sizeof halves);
    // An overlapping lane has all its bits set, so two zero halves mean none of the four.
    if ((halves[0] | halves[1]) == 0) continue;
    int lane = 0;
    while (!overlaps[lane]) ++lane;
    return first + lane;
  }
  return size;
}
