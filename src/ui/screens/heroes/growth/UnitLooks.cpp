/*
 * Turns table rows and the player's progress into picture addresses, texts and widget states for
 * the hero and king screens. Functions that take an id find its row through RowOf, which
 * dereferences the result unchecked, so an id without a row must not get this far. Picture
 * functions take a form and fall back to the unit's present one. The Show functions write straight
 * into the widgets they are given and keep nothing.
 */
#include "ui/screens/heroes/growth/UnitLooks.h"

#include <algorithm>

#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "engine/core/List.h"
#include "engine/scene/Node.h"
#include "engine/scene/templates/Templates.h"
#include "kernel/MyMath.h"
#include "kernel/ResPath.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "toolkit/Graph.h"
#include "toolkit/TextField.h"
#include "views/UI_HeroOccSign.h"
#include "views/UI_RestraintCom.h"

namespace UnitLooks {

const HeroData& RowOf(std::string_view id) { return *HeroDataHandler::Instance().Get(id); }

static std::vector<std::string> ByRarity(std::vector<std::string> ids) {
  // The sort is stable, so ids of equal rarity keep the order in which they came.
  std::ranges::stable_sort(ids, std::greater(), [](const std::string& id) { return RowOf(id).rare; });
  return ids;
}

std::vector<std::string> OwnedFirst(std::vector<std::string> owned, std::vector<std::string> missing) {
  // The two groups are sorted apart, so an owned unit of rarity 1 still stands before a missing
  // one of rarity 5.
  std::vector<std::string> ids = ByRarity(std::move(owned));
  Append(ids, ByRarity(std::move(missing)));
  return ids;
}

int UpgradePage(std::string_view id) {
  if (!UserItemData_Utility::GetItem(id)) return 0;
  // The rise in rarity is asked first and hides a possible level-up. A unit that the player does
  // not own has returned 0 above.
  return UserHeroData_Utility::IsCanStarUp(id) ? 2 : UserHeroData_Utility::IsCanLevelUp(id);
}

std::string HeroPicture(std::string_view id, int form) {
  return ResPath::GetItem_HeroUnit(RowOf(id).IconRes, form > 0 ? form : UserHeroData_Utility::GetHeroNormalChanges(id));
}

std::string KingPicture(std::string_view id, int form) {
  return ResPath::GetItem_KingUnit(RowOf(id).IconRes, form > 0 ? form : UserKingData_Utility::GetKingSkinChanges(id));
}

std::string KingHead(std::string_view id) {
  return ResPath::GetItem_KingHead(RowOf(id).IconRes, UserKingData_Utility::GetKingSkinChanges(id));
}

std::string NewBadge() { return ResPath::GetText_Icon(Lz().GetText_Image_Icon("Common", "031")); }

std::string OccupationName(std::string_view occupation) {
  return Lz().GetText(fmt::format("Occupation_{}", occupation));
}

void ShowOccupation(UI_HeroOccSign& sign, std::string_view occupation, int tableRarity) {
  sign.m_cType->SetPage(occupation);
  // Table rarities count from 1 and pages from 0, so rarity 1 shows page 0.
  sign.m_cRare->SetIndex(tableRarity - 1);
}

// The field can also be empty or hold "CritImmune", and neither names an occupation that could be
// shown.
bool CountersAClass(const HeroData& hero) { return !hero.Restraint.empty() && hero.Restraint != "CritImmune"; }

std::string CounteredIcon(const HeroData& hero) { return ResPath::GetUIKit_Icon("ZW_" + hero.Restraint); }

void ShowCounter(UI_RestraintCom& block, const HeroData& hero) {
  // Page 1 stands for no countered class. The texts and the icon then keep their old contents.
  block.m_cOcc->SetIndex(!CountersAClass(hero));
  if (!CountersAClass(hero)) return;
  block.m_kzText->SetText(Lz().GetText("HeroDetailUI_008"));
  block.m_kzzyText->SetText(OccupationName(hero.Restraint));
  block.m_kzzyiicon->SetUrl(CounteredIcon(hero));
}

std::string HeldOfNeeded(int held, int needed, std::string_view enoughColor, std::string_view shortColor) {
  // Holding exactly enough counts as enough. With the default colours, 20 of 20 gives plain
  // "20/20", while 3 of 20 gives "[color=#CF522B]3[/color]/20".
  const std::string_view color = held < needed ? shortColor : enoughColor;
  return color.empty() ? fmt::format("{}/{}", held, needed)
                       : fmt::format("[color={}]{}[/color]/{}", color, held, needed);
}

std::string LevelCapText(int levelMax) { return Lz().GetTextByParam("HeroLvUpUI_002", {ToText(levelMax)}); }

std::string ArmyBonusText(const std::vector<std::string>& entries) {
  if (entries.empty()) return {};
  // The first entry alone is put into words; further ones are ignored.
  return Lz().GetTextByParam("HeroDetailUI_017", {UserHeroData_Utility::AllBuffAddEntryCanvetValue(entries.front())});
}

std::string PercentText(float fraction) { return ToText(MyMath::RoundTo2(fraction * 100)) + "%"; }

void ColorMilestoneLevel(ui::TextField& label, bool isLit) {
  // Static, so that the colours are parsed on the first call and not for each label.
  static const Color LevelTextColor = MyMath::HexToColor("#9B562E");
  static const Color LockedLevelTextColor = MyMath::HexToColor("#CDCDCD");
  label.SetColor(isLit ? LevelTextColor : LockedLevelTextColor);
}

void ShowMilestoneLevel(ui::TextField& label, ui::Widget& litPlate, bool isLit) {
  ColorMilestoneLevel(label, isLit);
  litPlate.SetVisible(isLit);
}

Vec2 BubblePoint(const ui::Widget& widget) { return widget.LocalToRoot({widget.Width() / 2, 0}); }

void ShowEffect(ui::Graph& place, std::string_view name, float scale) {
  // The scale is set even when it is 1, because the place may still carry that of an earlier
  // effect.
  place.SetScale(scale, scale);
  place.Host(Templates::Instantiate(name));
}

}  // namespace UnitLooks
