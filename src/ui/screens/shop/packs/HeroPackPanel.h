// The pack pop-up's look for a pack that would take a hero to its next milestone.
#pragma once

#include <string>

class UI_ReferralPacksUI;
struct ShopData;

/// Shows the pack with the skills that it would unlock. False if it takes the hero to no milestone.
bool ShowHeroPack(UI_ReferralPacksUI& panel, const ShopData& pack, const std::string& heroID);
