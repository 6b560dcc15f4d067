// Weighted choice among items. Earlier entries own the lower draws.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

template <class T>
class WeightedItems {
 public:
  bool IsEmpty() const { return items.empty(); }
  int Count() const { return static_cast<int>(items.size()); }
  int TotalWeight() const { return totalWeight; }

 protected:
  struct Entry {
    T item;
    int weight;
  };

  void Append(T item, int weight) {
    items.push_back({std::move(item), weight});
    totalWeight += weight;
  }

  T Pick(int (*drawBelow)(int)) const {
    if (items.empty()) throw std::logic_error("No items added");
    int draw = drawBelow(totalWeight);
    for (const Entry& entry : items) {
      if (draw < entry.weight) return entry.item;
      draw -= entry.weight;
    }
    return items.back().item;  // A float draw times a huge total can round up to the total.
  }

  std::vector<Entry> items;
  int totalWeight = 0;
};

/// A whole number in [0, total), from the engine's generator or through the game core.
int DrawWeight(int total);
int DrawWeightFromGameCore(int total);

template <class T>
class WeightRandom : public WeightedItems<T> {
 public:
  /// A weight below 1 adds nothing.
  void Add(T item, int weight) {
    if (weight >= 1) this->Append(std::move(item), weight);
  }

  /// Takes out the first entry of that item.
  bool Remove(const T& item) {
    const auto found = std::ranges::find_if(this->items, [&](const auto& entry) { return entry.item == item; });
    if (found == this->items.end()) return false;
    this->totalWeight -= found->weight;
    this->items.erase(found);
    return true;
  }

  /// Throws when there is nothing to draw.
  T GetRandom() const { return this->Pick(DrawWeight); }
};

/// Draws through the game core, so that it follows the lock-step generator whenever the core does.
template <class T>
class EcsWeightRandom : public WeightedItems<T> {
 public:
  void Add(T item, int weight) {
    if (weight < 1) throw std::invalid_argument("Weight must be positive");
    this->Append(std::move(item), weight);
  }

  void Clear() { *this = {}; }

  /// Throws when there is nothing to draw.
  T GetRandom() const { return this->Pick(DrawWeightFromGameCore); }
};
