// A set of component ids.
#pragma once

#include <cstdint>
#include <string>

struct EcsBitSet {
  std::uint64_t a1 = 0;  ///< Ids 0 to 63.
  std::uint64_t a2 = 0;  ///< Ids 64 to 127.

  constexpr void Set(int id) { (id < 64 ? a1 : a2) |= Bit(id); }
  constexpr void UnSet(int id) { (id < 64 ? a1 : a2) &= ~Bit(id); }
  constexpr bool Has(int id) const { return ((id < 64 ? a1 : a2) & Bit(id)) != 0; }

  constexpr EcsBitSet& And(const EcsBitSet& b) { return *this = {a1 & b.a1, a2 & b.a2}; }
  constexpr EcsBitSet& OR(const EcsBitSet& b) { return *this = {a1 | b.a1, a2 | b.a2}; }
  constexpr bool Equal(const EcsBitSet& b) const { return a1 == b.a1 && a2 == b.a2; }
  constexpr void Clear() { *this = {}; }
  constexpr void Copy(const EcsBitSet& b) { *this = b; }
  constexpr EcsBitSet Clone() const { return *this; }

  /// 128 binary digits, highest id first.
  static std::string Stringify(const EcsBitSet& b);

 private:
  static constexpr std::uint64_t Bit(int id) { return std::uint64_t{1} << (id % 64); }
};

namespace EcsUtility {

/// Whether every id of `mask` is also in `detecetMask`.
constexpr bool IsInclude(const EcsBitSet& mask, const EcsBitSet& detecetMask) {
  return (mask.a1 & detecetMask.a1) == mask.a1 && (mask.a2 & detecetMask.a2) == mask.a2;
}

}  // namespace EcsUtility
