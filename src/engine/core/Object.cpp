/*
 * Hands out the slots behind Owner handles and holds the objects whose freeing is put off. A
 * handle is a slot number plus the generation it was given; Release raises the slot's generation,
 * so old handles stop matching. Free slots form a linked list, which Acquire uses up before it
 * grows the table.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Plain constants only, so that objects may be made and dropped during static initialisation and exit.
constexpr uint32_t kReservedSlots = 2;  // Null and forever.
constinit uint32_t slotCapacity = kReservedSlots;
constinit uint32_t slotsInUse = kReservedSlots;
constinit uint32_t firstFreeSlot = 0;
constinit size_t liveObjects = 0;

std::vector<std::shared_ptr<const void>>& Graveyard() {
  static auto& graveyard = *new std::vector<std::shared_ptr<const void>>;  // Outlives every static that uses it.
  return graveyard;
}

}  // namespace

struct ReservedSlots {
  // A default Owner has generation 0 and so never matches slot 0, while Forever matches slot 1.
  static constinit inline Owner::Slot slots[kReservedSlots] = {{Owner::kFirstGeneration, 0, false},
                                                               {Owner::kFirstGeneration, 0, false}};
};

constinit Owner::Slot* Owner::slots = ReservedSlots::slots;

Owner Owner::Acquire() {
  ++liveObjects;
  if (firstFreeSlot != 0) {
    const uint32_t reused = std::exchange(firstFreeSlot, slots[firstFreeSlot].nextFree);
    return {reused, slots[reused].generation};
  }
  if (slotsInUse == slotCapacity) {
    slotCapacity *= 2;
    Slot* const old = std::exchange(slots, new Slot[slotCapacity]);
    std::copy_n(old, slotsInUse, slots);
    // The first table is static storage, so only later ones are deleted.
    if (old != ReservedSlots::slots) delete[] old;
  }
  slots[slotsInUse] = {kFirstGeneration, 0, false};
  return {slotsInUse++, kFirstGeneration};
}

void Owner::Release() const {
  --liveObjects;
  slots[slot] = {generation + 1, std::exchange(firstFreeSlot, slot), false};
}

size_t Object::LiveCount() { return liveObjects; }

void Object::RenewIdentity() {
  identity.Release();
  // Acquire pops the slot just released, so slot 5 at generation 3 becomes slot 5 at generation 4.
  identity = Owner::Acquire();
}

void FreeAtFrameEnd(std::shared_ptr<const void> object) { Graveyard().push_back(std::move(object)); }

void FreeDestroyedObjects() {
  // A destructor may hand over more objects.
  while (!Graveyard().empty()) std::exchange(Graveyard(), {}).clear();
}
