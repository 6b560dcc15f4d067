// The list of reward cells on pop-ups and result screens.
#pragma once

#include "engine/core/Object.h"
#include "playerdata/save/UserItemData.h"

namespace ui {
class List;
}

/// Fills the list, and lets its cells flash one after another.
void ShowFlashingRewards(Ptr<ui::List> list, const ItemList& items, bool withNames);

/// Makes a grid as high as its rows, each with the gap below it that holds the names. Beyond `maxHeight` it scrolls.
void FitRewardRows(Ptr<ui::List> list, float maxHeight);
