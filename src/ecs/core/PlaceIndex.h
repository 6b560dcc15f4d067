// Where each member of a group sits in its list, found without walking the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class EcsEntity;

/// Open addressing on the entity's address, with no allocation once it has grown to the group's size.
class PlaceIndex {
 public:
  static constexpr std::size_t kAbsent = SIZE_MAX;

  /// False, changing nothing, when the member is in it already.
  bool Insert(const EcsEntity* member, std::size_t place);
  /// The member's place, which it leaves; kAbsent when it was not in it.
  std::size_t Erase(const EcsEntity* member);
  void Clear();

 private:
  struct Slot {
    const EcsEntity* member = nullptr;
    std::size_t place = 0;
  };

  std::size_t Home(const EcsEntity* member) const {
    const auto address = reinterpret_cast<std::uintptr_t>(member);
    return static_cast<std::size_t>((address >> 4) * 0x9E3779B97F4A7C15ull >> 32) & (slots.size() - 1);
  }
  std::size_t Next(std::size_t slot) const { return (slot + 1) & (slots.size() - 1); }
  std::size_t SlotOf(const EcsEntity* member) const;
  void Grow();

  std::vector<Slot> slots;
  std::size_t count = 0;
};
