#include "kernel/ui/common/EndlessInfo.h"

#include "config/tables/gears/FunGearData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/upgrades/RogueData.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/UI_MainGUtility.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "views/UI_FormationInfo.h"
#include "views/UI_FskillInfo.h"

namespace UICommon_Utility {
namespace {

std::string LevelCaption(int level) { return Lz().GetTextByParam("Common_032", {ToText(level)}); }

/// The key of the label that says where a skill's boost comes from; empty if it has none.
std::string_view BoostLabelKey(std::string_view heroID, std::string_view rogueID) {
  const auto boosts = [rogueID](const ItemPtr& entry) { return entry && entry->data == rogueID; };
  const ItemPtr daily = UserDailyBuffData_Utility::GetDailyBuffHeroByID(heroID);
  if (daily && boosts(UserDailyBuffData_Utility::GetKingBuffHeroByID(heroID))) return "HeroUI_015";
  if (boosts(daily)) return "DailyBuffUI_010";
  return boosts(UserDailyBuffData_Utility::GetWeekBuffHeroByID(heroID)) ? "DailyBuffUI_011" : "";
}

void FillSkillCell(UI_FskillInfo& cell, std::string_view heroID, std::string_view rogueID, std::string_view text) {
  cell.m_finfo->SetText(Lz().GetText("InGameUI_030"));
  cell.m_finfo1->SetText(Lz().GetText("HeroUI_012"));
  cell.m_skill->SetText(text);
  cell.m_sRogue->SetText(text);
  cell.m_cMode->SetIndex(!RogueDataHandler::Instance().IsHeroSkill(rogueID));
  const std::string_view label = BoostLabelKey(heroID, rogueID);
  cell.m_cAdv->SetIndex(!label.empty());
  if (!label.empty()) cell.m_txt_time->SetText(Lz().GetText(label));
}

void ShowHeroSkills(UI_FormationInfo& panel, const UserItemData& hero) {
  std::vector<std::string> boosted = UserDailyBuffData_Utility::GetDailyBuffHeroRogue(/*isInft=*/true).rogueIds;
  Append(boosted, UserDailyBuffData_Utility::GetWeekBuffHeroRogue(/*isInft=*/true).rogueIds);
  Append(boosted, UserDailyBuffData_Utility::GetKingBuffHeroRogue(/*isInft=*/true).rogueIds);
  const auto skills = UI_MainGUtility::SetHeroSkillRogueText(hero.tableID, boosted, hero.level, hero.rare);

  panel.m_cSkill->SetIndex(Count(skills.texts));
  panel.m_skillLis->SetRenderer<UI_FskillInfo>([skills, id = hero.tableID](int index, Ptr<UI_FskillInfo> cell) {
    FillSkillCell(*cell, id, skills.ids.at(index), skills.texts.at(index));
  });
  panel.m_skillLis->SetItemCount(Count(skills.texts));
}

void ShowHeroFigures(UI_FormationInfo& panel, const UserItemData& hero) {
  using namespace UserHeroData_Utility;
  const std::string& id = hero.tableID;
  const float crit = GetHeroCrit(id, 1, hero.level) * 100 + HeroRougeExCtit(id, hero.level, hero.rare) * 100;
  panel.m_atk->SetText(ToText(RoundToInt(GetHeroAtk(id, 1, hero.level, hero.rare))));
  panel.m_hp->SetText(ToText(RoundToInt(GetHeroHp(id, 1, hero.level, hero.rare))));
  panel.m_crit->SetText(ToText(RoundToInt(crit)) + "%");
}

void ShowHeroSpeed(UI_FormationInfo& panel, const HeroData& hero) {
  const ItemPtr boost = UserDailyBuffData_Utility::GetIsDailyBuffHero(/*isEnd=*/true, hero.ID, true, true);
  const bool doubles = boost && boost->data == "Doubling";
  if (doubles || (boost && boost->data == "NotOccupy")) {
    panel.m_cInft->SetIndex(doubles ? 2 : 1);
    panel.m_finfo4->SetText(Lz().GetText(doubles ? "InGameUI_033" : "InGameUI_032"));
  }
  panel.m_speedCom->SetVisible(true);
  panel.m_cSpeedText->SetText(ToText(doubles ? hero.CreatSpeed * 2 : hero.CreatSpeed) + "/s");
}

void ShowCounteredClass(UI_FormationInfo& panel, const std::string& restraint) {
  if (restraint.empty() || restraint == "CritImmune") return;
  panel.m_kzgroup->SetVisible(true);
  panel.m_kzzyiicon->SetUrl(ResPath::GetUIKit_Icon("ZW_" + restraint));
  panel.m_kzzyText->SetText(Lz().GetText("Occupation_" + restraint));
  panel.m_kzText->SetText(Lz().GetText("HeroDetailUI_008"));
}

void DescribeHero(UI_FormationInfo& panel, const UserItemData& item) {
  const HeroData& hero = *HeroDataHandler::Instance().Get(item.tableID);
  panel.m_GearType->SetPage("Hero");
  panel.m_gearIcon->SetUrl(ResPath::GetItem_Common("Gear_1"));
  panel.m_icon->SetUrl(
      ResPath::GetItem_HeroUnit(hero.IconRes, UserHeroData_Utility::GetEndlessHeroNormalChanges(&item)));
  panel.m_name->SetText(Lz().GetText_Hero_Name(hero.ID));
  HeroRelatedColorText(panel.m_name, hero.rare);
  panel.m_zyicon->m_cRare->SetIndex(hero.rare - 1);
  panel.m_zyicon->m_cType->SetPage(hero.Occupation);
  panel.m_levelText->SetText(LevelCaption(item.level));
  panel.m_info->SetText(Lz().GetText_Hero_Info(hero.ID));
  ShowHeroSpeed(panel, hero);
  ShowHeroFigures(panel, item);
  ShowHeroSkills(panel, item);
  ShowCounteredClass(panel, hero.Restraint);
}

void DescribeGear(UI_FormationInfo& panel, const UserItemData& item) {
  const FunGearData& gear = *FunGearDataHandler::Instance().Get(item.tableID);
  const bool isPreset = gear.Type == "PreGear";
  panel.m_GearType->SetIndex(1);
  if (isPreset && gear.CreatSpeed == 0 && !FunGearDataHandler::Instance().IsSlowGear(gear.ID)) {
    panel.m_GearType->SetPage("simple");
  }
  panel.m_gearIcon->SetUrl(ResPath::GetItem_Common("GearFun"));
  panel.m_icon->SetUrl(ResPath::GetItem_Hero(gear.IconRes));
  panel.m_name->SetText(Lz().GetText_FunGear_Name(gear.ID));
  panel.m_levelText->SetText(isPreset ? "" : LevelCaption(item.level));
  panel.m_c1_FunGearTxt->SetIndex(gear.rare - 1);
  panel.m_cSpeedText->SetText(ToText(gear.CreatSpeed) + "/s");
  panel.m_speedCom->SetVisible(gear.CreatSpeed != 0);
  panel.m_info->SetText(UserFunGearData_Utility::GetFunGearsInfo(gear.ID, /*isShowLvUpInfo=*/false));
}

}  // namespace

void ShowEndlessInfo(Ptr<UI_FormationInfo> panel, Ptr<const UserItemData> userItem, bool isHero, int index) {
  panel->m_c1_pointTo->SetIndex(index);
  panel->m_isUnit->SetIndex(isHero);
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
