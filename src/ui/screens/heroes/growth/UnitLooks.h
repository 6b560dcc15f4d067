// The pictures and texts that the hero and king screens have in common.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class UI_HeroOccSign;
class UI_RestraintCom;
struct HeroData;
namespace ui {
class Graph;
class TextField;
class Widget;
}  // namespace ui

namespace UnitLooks {

/// The row of a hero or king, which must exist.
const HeroData& RowOf(std::string_view id);
/// The owned units and then the others, each with the highest table rarity first.
std::vector<std::string> OwnedFirst(std::vector<std::string> owned, std::vector<std::string> missing);
/// The page of an upgrade arrow: 2 for a rise in rarity, 1 for a level, else 0.
int UpgradePage(std::string_view id);

/// A form of 0 is the one that the player's unit has now.
std::string HeroPicture(std::string_view id, int form = 0);
std::string KingPicture(std::string_view id, int form = 0);
std::string KingHead(std::string_view id);
std::string NewBadge();

std::string OccupationName(std::string_view occupation);
void ShowOccupation(UI_HeroOccSign& sign, std::string_view occupation, int tableRarity);
bool CountersAClass(const HeroData& hero);
std::string CounteredIcon(const HeroData& hero);
void ShowCounter(UI_RestraintCom& block, const HeroData& hero);

/// As in "3/20", with the first number in colour. An empty colour leaves it plain.
std::string HeldOfNeeded(int held, int needed, std::string_view enoughColor = {},
                         std::string_view shortColor = "#CF522B");
std::string LevelCapText(int levelMax);
/// What a hero's bonus entry gives the whole army, in words; empty without entries.
std::string ArmyBonusText(const std::vector<std::string>& entries);
/// 0.125 is "12.5%".
std::string PercentText(float fraction);

/// A milestone's level is lit once the unit is on its way there.
void ShowMilestoneLevel(ui::TextField& label, ui::Widget& litPlate, bool isLit);
void ColorMilestoneLevel(ui::TextField& label, bool isLit);
/// The middle of the widget's top edge, on the UI root.
Vec2 BubblePoint(const ui::Widget& widget);
void ShowEffect(ui::Graph& place, std::string_view name, float scale = 1);

}  // namespace UnitLooks
