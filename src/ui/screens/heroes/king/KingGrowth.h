// Pays for a king's next level or rarity, takes it, and presents what it unlocks. The caller has checked the costs.
#pragma once

class CombatValueWatch;
struct UserItemData;

struct KingLevelCost {
  explicit KingLevelCost(const UserItemData& king);

  int splinters, splintersHeld;
  int fragments, fragmentsHeld;
};

// `king` is the inventory entry. Where a presentation shows the new combat value, `combat` is told to pass over it.
void RaiseKingLevel(UserItemData& king, CombatValueWatch& combat);
void RaiseKingRarity(UserItemData& king, CombatValueWatch& combat);

/// Redraws the king tab or the hero tab, whichever lies behind.
void RefreshKingHubs();
