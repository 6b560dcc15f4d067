// The parts of a pack that the shop, its banner and the pop-up show alike.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "playerdata/save/UserItemData.h"

class UI_GetSpecialPacksBtn;
class UI_GreatValueTips;
struct ShopData;
namespace ui {
class List;
}

namespace PackDisplay {

/// With `isCompound` a hero shows its final form.
void ShowRewards(Ptr<ui::List> list, ItemList items, bool isCompound = false);
/// A pack that can be bought no more says so, and its button takes no taps.
void ShowPrices(UI_GetSpecialPacksBtn& button, const ShopData& pack);
/// A pack without a value figure has no badge.
void ShowValueBadge(UI_GreatValueTips& badge, const ShopData& pack);

/// The address of a screen's lettering in the current language.
std::string Lettering(std::string_view uiName, std::string_view id);
/// The address of a hero's or king's figure; empty for an empty id.
std::string Figure(std::string_view heroID, int level = 1);
/// The time that a timed offer has left, which turns red towards its end.
std::string OfferCountdown(std::string_view shopID);

}  // namespace PackDisplay
