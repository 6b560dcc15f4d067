// Purchases of the ordinary packs: those limited per cycle ("daily", "weekly", "once" ...) and the "unlimited" ones.
#pragma once

#include <cstdint>
#include <string_view>

namespace UserGiftBagData_Utility {

void SetBuyTimeBoundGiftBag(std::string_view shopID, int64_t timeBuying);
/// Purchases in the current period of the pack's cycle.
int GetCanPurchaseGiftBagNubmer(std::string_view shopID);
/// Purchases of a pack of either kind.
int GetGiftBagNubmer(std::string_view shopID);
/// Whether a pack already bought in this period can be bought again; false for one not yet bought.
bool GetCanPurchaseGiftBag(std::string_view shopID);
/// Forgets the purchases of the cycle of that name.
void RefreshBuyTimeBoundGiftBag(std::string_view tpye);

void SetSpecialOfferList(std::string_view id);
int GetSpecialOfferListCount(std::string_view id);
/// Whether the player has taken any unlimited pack beyond the tutorial's gift.
bool isGetSpecialOffer();
/// Whether a free gift pack is waiting.
bool GetIsShowRedPoint();

}  // namespace UserGiftBagData_Utility
