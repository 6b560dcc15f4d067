// Choices that roll the battle's own dice.
#pragma once

#include "ecs/game/GameCore.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace Dice {

/// An empty list throws.
template <class List>
typename List::value_type Pick(const List& items) {
  return items.at(FloorToInt(GameCore::Random() * static_cast<float>(Count(items))));
}

}  // namespace Dice
