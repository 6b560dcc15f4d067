// What a campaign battle pays.
#pragma once

#include "playerdata/save/UserItemData.h"

struct FormationComponent;
struct LevelComponent;

/// Coins, experience and hero cards in proportion to the waves reached, then the first win's or the loser's extras.
/// Equal items are merged; nothing is granted.
ItemList DrawBattleRewards(const LevelComponent& level, const FormationComponent& board, bool isWin);
