/*
 * Picks the frame by rarity and the sign by name; an occupation without a sign leaves the old one
 * showing.
 */
#include "battle/presentation/field/FormationHeroType.h"

REGISTER_BEHAVIOUR(FormationHeroType);

void FormationHeroType::SetIcon(int rare, std::string_view type) {
  // A rarity below 1 or beyond the list throws.
  bg->picture = bgRareIcon.at(rare - 1);
  for (const SpriteHandle& sign : typeIconList) {
    if (sign->name == type) typeIcon->picture = sign;
  }
}
