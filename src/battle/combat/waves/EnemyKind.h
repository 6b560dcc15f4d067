// What the first digit of an enemy's id says of it.
#pragma once

#include <string_view>

namespace EnemyKind {

inline bool IsBoss(std::string_view id) { return id.starts_with('3') || id.starts_with('4'); }
inline bool IsWall(std::string_view id) { return id.starts_with('8'); }

}  // namespace EnemyKind
