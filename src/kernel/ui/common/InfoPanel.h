// The parts of a hero's info panel that the board, the duel and the endless lobby fill alike.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kernel/ui/common/UI_MainGUtility.h"

class UI_FormationInfo;
struct HeroData;

namespace InfoPanel {

/// Name, class and level. It turns the panel to its hero pages.
void ShowHeroTitle(UI_FormationInfo& panel, const HeroData& hero, int level);
/// Attack, health and critical chance. `id` may be that of a hero's top form.
void ShowHeroFigures(UI_FormationInfo& panel, std::string_view id, int level, int rare);
void ShowCounteredClass(UI_FormationInfo& panel, const std::string& restraint);

/// From an upgrade's id to the key of the text that says where its boost comes from; empty if it has none.
using BoostLabel = std::function<std::string_view(std::string_view)>;
void ShowSkills(UI_FormationInfo& panel, const UI_MainGUtility::UpgradeList& skills, BoostLabel boostLabel);

}  // namespace InfoPanel
