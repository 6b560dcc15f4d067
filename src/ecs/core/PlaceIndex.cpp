/*
 * A hash table with linear probing: a member sits at its home slot or in the unbroken run after
 * it. At least half of the slots stay empty, so a search ends at a null member, and sizes are
 * powers of two, as the masks in Home and Next need.
 */
#include "ecs/core/PlaceIndex.h"

std::size_t PlaceIndex::SlotOf(const EcsEntity* member) const {
  if (slots.empty()) return kAbsent;
  for (std::size_t slot = Home(member);; slot = Next(slot)) {
    if (slots[slot].member == member) return slot;
    if (!slots[slot].member) return kAbsent;
  }
}

bool PlaceIndex::Insert(const EcsEntity* member, std::size_t place) {
  // Comes before Home, which needs a table with slots. With 16 slots, the ninth member doubles
  // them to 32.
  if ((count + 1) * 2 > slots.size()) Grow();
  std::size_t slot = Home(member);
  for (; slots[slot].member; slot = Next(slot)) {
    if (slots[slot].member == member) return false;
  }
  slots[slot] = {member, place};
  ++count;
  return true;
}

std::size_t PlaceIndex::Erase(const EcsEntity* member) {
  std::size_t gap = SlotOf(member);
  if (gap == kAbsent) return kAbsent;
  const std::size_t place = slots[gap].place;
  // Later slots of the same run move back into the gap, so that no search stops short at it.
  for (std::size_t slot = Next(gap); slots[slot].member; slot = Next(slot)) {
    const std::size_t home = Home(slots[slot].member);
    // An entry stays if its home lies after the gap and no further than its own slot, counted
    // round the end. With gap 3 and slot 5, home 4 stays and home 3 moves; with gap 14 and slot 1,
    // homes 15 and 0 stay.
    const bool staysPut = gap < slot ? gap < home && home <= slot : gap < home || home <= slot;
    if (staysPut) continue;
    slots[gap] = slots[slot];
    gap = slot;
  }
  slots[gap] = {};
  --count;
  return place;
}

void PlaceIndex::Clear() {
  // Keeps the table's size, so refilling it to the same extent allocates nothing.
  slots.assign(slots.size(), {});
  count = 0;
}

void PlaceIndex::Grow() {
  std::vector<Slot> old = std::move(slots);
  slots.assign(old.empty() ? 16 : old.size() * 2, {});
  // Insert counts the entries again, and the doubled table has room for them without another Grow.
  count = 0;
  for (const Slot& entry : old) {
    if (entry.member) Insert(entry.member, entry.place);
  }
}
