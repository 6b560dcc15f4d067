// The button that shows the boosted heroes, on the main page and wherever else it stands.
#pragma once

#include <string_view>

#include "engine/core/Object.h"

class UI_btn_BuffHero;
class UI_UI_HeroItem;

/// The first two of the week's and the day's heroes, of the campaign or of the endless mode.
void InitDailyBuffHeroBtn(Ptr<UI_btn_BuffHero> button, bool isEndless = false);
/// Hides the item if there is no such hero.
void SetHeroItem(std::string_view heroID, Ptr<UI_UI_HeroItem> item, bool isEndless);
