// A list of the abilities that a king's levels or rarities unlock.
#pragma once

#include <vector>

#include "engine/core/Object.h"

struct RogueData;
struct UserItemData;
namespace ui {
class List;
}

/// How a level ability's bar fills. On the details page each row but the last shows the king's way through the five
/// levels since the row before it; elsewhere each row shows the way from the row before to itself.
enum class AbilityBars { kStepsOfFive, kTowardsEach };

/// Fills the list and scrolls it to the last ability reached. A king that is not owned shows no progress.
void ShowKingAbilities(ui::List& list, const std::vector<Ptr<const RogueData>>& abilities, const UserItemData& king,
                       AbilityBars bars);
