// The hero tab's storage of spare cards, splinters and king fragments, and the making of kings from fragments.
#pragma once

#include "engine/core/Object.h"
#include "playerdata/save/UserItemData.h"

class UI_HeroItem;

namespace HeroStorage {

/// By kind, and within a kind by rarity.
ItemList Entries();
void Fill(UI_HeroItem& cell, const UserItemData& entry);
/// Whether it is a stack of king fragments that is large enough for a card.
bool MakesAKing(const UserItemData& entry);
/// Asks the player first. `onComposed` runs once the card is granted.
void OfferToCompose(const UserItemData& fragments, Action onComposed);

}  // namespace HeroStorage
