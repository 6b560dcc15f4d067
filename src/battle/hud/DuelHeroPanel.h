// What the duel's HUD shows of the hero: the panel during a fight, and the description under a held finger.
#pragma once

class UI_InGameOnoMainUI;
class UI_onoEnergyBar;
struct OnoComponent;
struct OnoInGameUIComponent;

namespace DuelHeroPanel {

/// Also lets the shown experience catch up, and grants each level as its bar fills.
void RefreshFight(OnoInGameUIComponent& hud, OnoComponent& duel);
/// Redraws the hero's card when that has been asked for.
void RefreshCard(OnoInGameUIComponent& hud, const OnoComponent& duel);
/// Describes the chosen hero in the form of that star.
void ShowRoleInfo(UI_InGameOnoMainUI& view, const OnoComponent& duel, int star);
/// Fills the energy bar to that share of its length, a full bar at most.
void ShowEnergyShare(UI_onoEnergyBar& bar, float share);
/// The energy gathered towards the super form. What lies beyond a full bar is kept for the next one, but reads as full.
void ShowEnergy(UI_onoEnergyBar& bar, int energy, int maxEnergy);

}  // namespace DuelHeroPanel
