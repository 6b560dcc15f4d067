// Chooses the hero pack to push: one that takes a hero to its next milestone, at about what the player has spent so
// far.
#pragma once

#include <string>
#include <string_view>

namespace UserGiftBagData_Utility {

struct HeroPackOffer {
  std::string shopID;
  std::string heroID;
};

/// For that hero, or for any hero of the formation if `heroID` is empty. Both ids are empty when no pack fits.
HeroPackOffer GetGiftBagID(std::string_view heroID);

}  // namespace UserGiftBagData_Utility
