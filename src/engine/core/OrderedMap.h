// Maps: one that is walked in the order of insertion, and one by text that is only searched.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Text.h"

template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

/// Entries keep their order and their address; erasing one disturbs no other.
template <class Key, class Value>
class OrderedMap {
  // Text keys are indexed as views of the strings in the list, so a search builds no string.
  static constexpr bool kByText = std::is_same_v<Key, std::string>;
  using KeyView = std::conditional_t<kByText, std::string_view, Key>;
  using Entries = std::list<std::pair<const Key, Value>>;

 public:
  OrderedMap() = default;
  OrderedMap(std::initializer_list<typename Entries::value_type> initial) {
    // A repeated key keeps its first place and takes the last value.
    for (const auto& [key, value] : initial) (*this)[key] = value;
  }
  // The index holds iterators and views into its own list, so a copy must build a new one; copied
  // members would point into the other map.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) (*this)[key] = value;
  }
  // Moving a list keeps its nodes where they are, so the moved index stays valid.
  OrderedMap(OrderedMap&&) noexcept = default;
  // The parameter is already a copy or a moved map, so swapping is enough, even for
  // self-assignment.
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries.swap(other.entries);
    index.swap(other.index);
    return *this;
  }

  /// Appends a default value if the key is new.
  Value& operator[](KeyView key) {
    if (const Ptr<Value> found = Find(key)) return *found;
    const auto added = entries.emplace(entries.end(), Key(key), Value());
    // The index key must come from the stored entry: the caller's text may be gone after this
    // call.
    index.emplace(added->first, added);
    return added->second;
  }

  Ptr<Value> Find(KeyView key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &found->second->second;
  }
  Ptr<const Value> Find(KeyView key) const { return const_cast<OrderedMap&>(*this).Find(key); }

  Value ValueOr(KeyView key, Value fallback = {}) const {
    const Ptr<const Value> found = Find(key);
    return found ? *found : fallback;
  }

  // A missing key gives a null Ptr, and following that is a Fault.
  Value& at(KeyView key) { return *Find(key); }
  const Value& at(KeyView key) const { return *Find(key); }
  bool contains(KeyView key) const { return index.contains(key); }

  bool erase(KeyView key) {
    // The index node goes first, because its key may view text inside the entry that is erased
    // next.
    const auto node = index.extract(key);
    if (node) entries.erase(node.mapped());
    return !node.empty();
  }
  void clear() {
    index.clear();
    entries.clear();
  }

  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  Entries entries;
  std::unordered_map<KeyView, typename Entries::iterator> index;
};
