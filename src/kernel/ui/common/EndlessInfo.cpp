/*
 * Fills the formation panel for a hero or a gear of the endless lobby. ShowEndlessInfo first puts
 * the shared parts of the panel into a neutral state, then hands over to the description that
 * fits. The hero path reuses the InfoPanel helpers for title, figures, skills and countered class,
 * and adds the daily, weekly and king boosts to speed and skills. The gear path sets its fields
 * itself.
 */
#include "kernel/ui/common/EndlessInfo.h"

#include "config/tables/gears/FunGearData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/InfoPanel.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "views/UI_FormationInfo.h"

namespace UICommon_Utility {
namespace {

using namespace InfoPanel;

/// The key of the label that says where a skill's boost comes from; empty if it has none.
std::string_view BoostLabelKey(std::string_view heroID, std::string_view rogueID) {
  const auto boosts = [rogueID](const ItemPtr& entry) { return entry && entry->data == rogueID; };
  const ItemPtr daily = UserDailyBuffData_Utility::GetDailyBuffHeroByID(heroID);
  // A king boost counts only for a hero that also has a daily entry. It is tested first, so its
  // label wins when the king and daily entries both name this upgrade.
  if (daily && boosts(UserDailyBuffData_Utility::GetKingBuffHeroByID(heroID))) return "HeroUI_015";
  if (boosts(daily)) return "DailyBuffUI_010";
  return boosts(UserDailyBuffData_Utility::GetWeekBuffHeroByID(heroID)) ? "DailyBuffUI_011" : "";
}

void ShowHeroSkills(UI_FormationInfo& panel, const UserItemData& hero) {
  std::vector<std::string> boosted = UserDailyBuffData_Utility::GetDailyBuffHeroRogue(/*isInft=*/true).rogueIds;
  Append(boosted, UserDailyBuffData_Utility::GetWeekBuffHeroRogue(/*isInft=*/true).rogueIds);
  Append(boosted, UserDailyBuffData_Utility::GetKingBuffHeroRogue(/*isInft=*/true).rogueIds);
  const auto skills = UI_MainGUtility::SetHeroSkillRogueText(hero.tableID, boosted, hero.level, hero.rare);
  // The lambda holds the id rather than the item, because ShowSkills stores it in the list's
  // renderer, which can run after this call has returned.
  ShowSkills(panel, skills, [id = hero.tableID](std::string_view rogueID) { return BoostLabelKey(id, rogueID); });
}

void ShowHeroSpeed(UI_FormationInfo& panel, const HeroData& hero) {
  const ItemPtr boost = UserDailyBuffData_Utility::GetIsDailyBuffHero(/*isEnd=*/true, hero.ID, true, true);
  // Doubling shows twice the table speed, so 0.25 is written as "0.5/s"; NotOccupy changes only
  // the page and its note. With neither, the page stays at the 0 that ShowEndlessInfo set.
  const bool doubles = boost && boost->data == "Doubling";
  if (doubles || (boost && boost->data == "NotOccupy")) {
    panel.m_cInft->SetIndex(doubles ? 2 : 1);
    panel.m_finfo4->SetText(Lz().GetText(doubles ? "InGameUI_033" : "InGameUI_032"));
  }
  panel.m_speedCom->SetVisible(true);
  panel.m_cSpeedText->SetText(RateText(doubles ? hero.CreatSpeed * 2 : hero.CreatSpeed));
}

void DescribeHero(UI_FormationInfo& panel, const UserItemData& item) {
  // The row is used without a test, so the item's `tableID` must name a hero in the table.
  const HeroData& hero = *HeroDataHandler::Instance().Get(item.tableID);
  ShowHeroTitle(panel, hero, item.level);
  panel.m_gearIcon->SetUrl(ResPath::GetItem_Common("Gear_1"));
  panel.m_icon->SetUrl(
      ResPath::GetItem_HeroUnit(hero.IconRes, UserHeroData_Utility::GetEndlessHeroNormalChanges(&item)));
  panel.m_info->SetText(Lz().GetText_Hero_Info(hero.ID));
  ShowHeroSpeed(panel, hero);
  ShowHeroFigures(panel, hero.ID, item.level, item.rare);
  ShowHeroSkills(panel, item);
  ShowCounteredClass(panel, hero.Restraint);
}

void DescribeGear(UI_FormationInfo& panel, const UserItemData& item) {
  const FunGearData& gear = *FunGearDataHandler::Instance().Get(item.tableID);
  const bool isPreset = gear.Type == "PreGear";
  panel.m_GearType->SetIndex(1);
  // Only a preset gear that has no speed and isn't a slow gear gets the simple page; the others
  // keep page 1.
  if (isPreset && gear.CreatSpeed == 0 && !FunGearDataHandler::Instance().IsSlowGear(gear.ID)) {
    panel.m_GearType->SetPage("simple");
  }
  panel.m_gearIcon->SetUrl(ResPath::GetItem_Common("GearFun"));
  panel.m_icon->SetUrl(ResPath::GetItem_Hero(gear.IconRes));
  panel.m_name->SetText(Lz().GetText_FunGear_Name(gear.ID));
  panel.m_levelText->SetText(isPreset ? "" : UICommon_Utility::LevelText(item.level));
  panel.m_c1_FunGearTxt->SetIndex(gear.rare - 1);
  panel.m_cSpeedText->SetText(RateText(gear.CreatSpeed));
  panel.m_speedCom->SetVisible(gear.CreatSpeed != 0);
  panel.m_info->SetText(UserFunGearData_Utility::GetFunGearsInfo(gear.ID, /*isShowLvUpInfo=*/false));
}

}  // namespace

void ShowEndlessInfo(Ptr<UI_FormationInfo> panel, Ptr<const UserItemData> userItem, bool isHero, int index) {
  panel->m_c1_pointTo->SetIndex(index);
  panel->m_isUnit->SetIndex(isHero);
  // The hero steps only switch this group and the boost page on, so both are cleared first;
  // otherwise a reused panel would keep them from the hero before.
  panel->m_kzgroup->SetVisible(false);
  panel->m_countType->SetIndex(0);
  panel->m_cInft->SetIndex(0);
  panel->m_inftTip->m_finfo1->SetText(Lz().GetText("EndlessUI_025"));
  if (isHero) {
    DescribeHero(*panel, *userItem);
  } else {
    DescribeGear(*panel, *userItem);
  }
  panel->m_isShowCoin->SetIndex(1);
}

}  // namespace UICommon_Utility
