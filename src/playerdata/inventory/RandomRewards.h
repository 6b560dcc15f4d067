// Draws the random kinds of reward.
#pragma once

#include "playerdata/save/UserItemData.h"

/// The plain records in their order, then one per hero or king drawn, then one per kind of splinter or gear drawn.
ItemList ResolveRandomRewards(const ItemList& items);
