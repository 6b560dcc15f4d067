/*
 * Fills the pop-up's hero look. The pack's rewards decide which milestone the hero would reach,
 * and the upgrades table is then asked what a hero of that star and level unlocks. Those skills
 * are listed along with the rewards and the price.
 */
#include "ui/screens/shop/packs/HeroPackPanel.h"

#include "config/tables/shop/ShopData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/RogueType.h"
#include "engine/core/List.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/UI_MainGUtility.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "views/UI_ReferralPacksUI.h"
#include "views/UI_skillItem.h"

namespace {

using Skills = std::vector<Ptr<const RogueData>>;

Skills SkillsUnlockedAt(const std::string& heroID, UserHeroData_Utility::Milestone milestone) {
  const RogueDataHandler& upgrades = RogueDataHandler::Instance();
  UserItemData grown;
  grown.uuid = grown.tableID = heroID;
  grown.rare = milestone.rare;
  grown.level = milestone.level;

  // The list fetched without a hero item is the baseline, and skills found in it are left out. If
  // it holds A and B, and the grown hero's list holds A, B and C, only C is shown.
  const std::vector<std::string> known = upgrades.GetHeroUnLockRogue(heroID, nullptr, /*isNoWeight=*/true);
  Skills skills;
  for (const std::string& id : upgrades.GetHeroUnLockRogue(heroID, &grown, /*isNoWeight=*/true)) {
    const Ptr<const RogueData> skill = upgrades.Find(id);
    if (skill && !Contains(known, id)) skills.push_back(skill);
  }
  return skills;
}

void Render_rewardList_SkillItem(UI_skillItem& cell, Ptr<const RogueData> skill, const std::string& heroID) {
  constexpr int kFirstStar = 1, kMasteryLevel = 25;
  // A hero's skill is named by the hero's id, followed by the star or level that unlocks it.
  const int unlockedAt = ParseInt(ReplaceAll(skill->ID, heroID, ""));
  const bool isStarSkill = skill->Type == RogueType::RareUp;
  cell.m_c1_isLevel->SetIndex(isStarSkill);
  // Star 1 is singled out among star skills, level 25 among the others. For hero "703" a skill
  // "70325" leaves "25", so it gets index 1 here unless its type is RareUp.
  cell.m_c1_Skill->SetIndex(unlockedAt == (isStarSkill ? kFirstStar : kMasteryLevel));
  cell.m_txt_Level->SetText(UICommon_Utility::LevelText(unlockedAt));
  cell.m_txt_star->SetText(ToText(unlockedAt));
  cell.m_txt_Info->SetText(UI_MainGUtility::UpgradeText(*skill, /*isBoosted=*/false, /*isActive=*/false));
}

/// Up to two skills stand still; more go into the list that scrolls.
void ReshSpecialPacksReferral(UI_PackSkill& block, const Skills& skills, const std::string& heroID) {
  const bool scrolls = Count(skills) > 2;
  block.m_obj_SkillList->SetVisible(!scrolls);
  block.m_obj_SkillListTwo->SetVisible(scrolls);
  const Ptr<ui::List> list = scrolls ? block.m_obj_SkillListTwo : block.m_obj_SkillList;
  list->SetItemCount(Count(skills));
  // The cells are filled directly, without a renderer, so the item count has to be set before
  // CellOf can reach them.
  for (int i = 0; i < Count(skills); ++i) {
    Render_rewardList_SkillItem(*Cast<UI_skillItem>(list->CellOf(i)), skills[i], heroID);
  }
  const std::string name = "[color=#FFF14F]" + Lz().GetText_Hero_Name(heroID) + "[/color]";
  block.m_txt_Info->SetText(Lz().GetTextByParam("Gift_UI_002", {name}));
}

}  // namespace

bool ShowHeroPack(UI_ReferralPacksUI& panel, const ShopData& pack, const std::string& heroID) {
  const ItemList rewards = UserItemData_Utility::GetItemsByKeyList(pack.Reward, false);
  const UserHeroData_Utility::Milestone milestone = UserHeroData_Utility::GetNextMilestoneLevel(heroID, rewards);
  // This comes before the first write to the panel, so a refused pack leaves it as it was.
  // SpecialPacksUI then closes the pop-up.
  if (milestone.level < 1) return false;

  panel.m_txt_Title->SetText(Lz().GetText_Shop_Info(pack.ID));
  panel.m_txt_Discount->SetText(ToText(pack.Discount_UI) + "%");
  panel.m_n40->SetVisible(pack.Discount_UI != 0);
  panel.m_img_Hero->SetIcon(PackDisplay::Figure(heroID));
  PackDisplay::ShowRewards(panel.m_obj_rewardList, rewards, /*isCompound=*/true);
  PackDisplay::ShowPrices(*panel.m_btn_GetSpecialPacksBtn, pack);
  ReshSpecialPacksReferral(*panel.m_obj_PacksSkill, SkillsUnlockedAt(heroID, milestone), heroID);
  return true;
}
