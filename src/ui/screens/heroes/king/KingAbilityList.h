// A list of the abilities that a king's levels or rarities unlock.
#pragma once

#include <vector>

#include "engine/core/Object.h"

struct RogueData;
struct UserItemData;
namespace ui {
class List;
}

/// Fills the list and scrolls it to the last ability reached. A king that is not owned shows no progress.
void ShowKingAbilities(ui::List& list, const std::vector<Ptr<const RogueData>>& abilities, const UserItemData& king);
