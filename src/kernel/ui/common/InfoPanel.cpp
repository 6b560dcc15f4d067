/*
 * Fills the parts of a hero's formation panel from table rows and computed hero values, with one
 * function for each part. The functions share no state and write only to the panel they are given,
 * but ShowSkills leaves a renderer behind that fills skill cells when the list asks for them.
 */
#include "kernel/ui/common/InfoPanel.h"

#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/upgrades/RogueData.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/CommonTexts.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "views/UI_FormationInfo.h"
#include "views/UI_FskillInfo.h"

namespace InfoPanel {
namespace {

void FillSkillCell(UI_FskillInfo& cell, std::string_view rogueID, std::string_view text, std::string_view boostKey) {
  cell.m_finfo->SetText(Lz().GetText("InGameUI_030"));
  cell.m_finfo1->SetText(Lz().GetText("HeroUI_012"));
  cell.m_skill->SetText(Trim(text));  // The tag has a column of its own here.
  cell.m_sRogue->SetText(text);
  // The negation gives page 0 to a hero skill and page 1 to other upgrades.
  cell.m_cMode->SetIndex(!RogueDataHandler::Instance().IsHeroSkill(rogueID));
  cell.m_cAdv->SetIndex(!boostKey.empty());
  if (!boostKey.empty()) cell.m_txt_time->SetText(Lz().GetText(boostKey));
}

}  // namespace

void ShowHeroTitle(UI_FormationInfo& panel, const HeroData& hero, int level) {
  panel.m_GearType->SetPage("Hero");
  panel.m_isUnit->SetIndex(1);
  panel.m_name->SetText(Lz().GetText_Hero_Name(hero.ID));
  UICommon_Utility::HeroRelatedColorText(panel.m_name, hero.rare);
  panel.m_zyicon->m_cRare->SetIndex(hero.rare - 1);
  panel.m_zyicon->m_cType->SetPage(hero.Occupation);
  panel.m_levelText->SetText(UICommon_Utility::LevelText(level));
}

void ShowHeroFigures(UI_FormationInfo& panel, std::string_view id, int level, int rare) {
  using namespace UserHeroData_Utility;
  // Both chances are fractions and are added before rounding: 0.104 and 0.053 make 15.7 and show
  // as 16%, where rounding each first would give 15%. The extra chance is looked up by the part of
  // the id before the first dash.
  const float crit = GetHeroCrit(id, 1, level) * 100 + HeroRougeExCtit(BeforeFirst(id, '-'), level, rare) * 100;
  panel.m_atk->SetText(ToText(RoundToInt(GetHeroAtk(id, 1, level, rare))));
  panel.m_hp->SetText(ToText(RoundToInt(GetHeroHp(id, 1, level, rare))));
  panel.m_crit->SetText(ToText(RoundToInt(crit)) + "%");
}

void ShowCounteredClass(UI_FormationInfo& panel, const std::string& restraint) {
  // With no class to name, the group is left as it was, so the caller has to hide it beforehand.
  if (restraint.empty() || restraint == "CritImmune") return;
  panel.m_kzgroup->SetVisible(true);
  panel.m_kzzyiicon->SetUrl(ResPath::GetUIKit_Icon("ZW_" + restraint));
  panel.m_kzzyText->SetText(Lz().GetText("Occupation_" + restraint));
  panel.m_kzText->SetText(Lz().GetText("HeroDetailUI_008"));
}

void ShowSkills(UI_FormationInfo& panel, const UI_MainGUtility::UpgradeList& skills, BoostLabel boostLabel) {
  panel.m_cSkill->SetIndex(Count(skills.texts));
  // The upgrades and the label function are captured by copy, since the list may call this after
  // the arguments are gone. `ids` and `texts` run side by side; a missing id makes `at` throw.
  panel.m_skillLis->SetRenderer<UI_FskillInfo>([skills, boostLabel](int index, Ptr<UI_FskillInfo> cell) {
    FillSkillCell(*cell, skills.ids.at(index), skills.texts.at(index), boostLabel(skills.ids.at(index)));
  });
  panel.m_skillLis->SetItemCount(Count(skills.texts));
}

}  // namespace InfoPanel
