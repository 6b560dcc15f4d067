/*
 * Fills the screen once, when it loads, from the boosts of the week, of the day and of tomorrow,
 * each for the campaign and for the endless mode. The first entry of each list is shown. A boost
 * is an item that carries the hero and the id of the boosted upgrade; where there is none, the
 * place for it is hidden. Places with an upgrade text are sized after the text is set, as their
 * height depends on it.
 */
#include "ui/screens/lobby/buffs/DailyBuffUI.h"

#include "config/tables/text/LocalizationData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/RogueType.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/UI_MainGUtility.h"
#include "kernel/ui/common/UpgradeTexts.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "ui/screens/lobby/home/BuffHeroButton.h"
#include "views/UI_DailyBuffUI.h"

REGISTER_SCREEN(DailyBuffUI);

namespace {

// For a list of items the fallback is a null pointer, which the functions below take as the sign
// to hide their place.
template <class T>
T FirstOrNone(const std::vector<T>& list) {
  return list.empty() ? T{} : list.front();
}

void ShowBadgedHero(std::string_view heroId, Ptr<UI_UI_HeroItem> item, bool isEndless) {
  SetHeroItem(heroId, item, isEndless);
  item->m_c1_HideType->SetIndex(0);
  item->m_txt_Endless->SetText(Lz().GetText("DailyBuffUI_009"));
}

/// Shows which upgrade is boosted, and by how much. The item takes the height that the text needs.
void SetDailyHeroSKillInfo(const UserItemData& boost, auto& item) {
  constexpr int kSkillStar = 1, kSkillLevel = 25;  // The upgrades that are a skill of their own.
  constexpr float kLeastHeight = 106, kPadding = 24;

  const std::string kBadgeRoom(18, ' ');  // The skill badge stands at the start of the first line.

  // Stands as the text if the table has no upgrade with this id.
  std::string text = boost.data;
  std::string prefix;
  if (const Ptr<const RogueData> upgrade = RogueDataHandler::Instance().Get(boost.data)) {
    // The level is what remains of the upgrade's id without the hero's: "100525" for hero "1005"
    // gives 25. A remainder that is not a number gives 0, which counts as no skill.
    const int level = TryParseInt(ReplaceAll(upgrade->ID, boost.uuid, "")).value_or(0);
    const bool isByStar = upgrade->Type == RogueType::RareUp;
    // A star upgrade is a skill at 1 and a level upgrade at 25, so a star upgrade of 25 would not
    // be one.
    const bool isSkill = level == (isByStar ? kSkillStar : kSkillLevel);
    item.m_c1_sort->SetIndex(!isByStar);
    item.m_c1_Skil->SetIndex(isSkill);
    item.m_txt_Level->SetText(UICommon_Utility::LevelText(level));
    item.m_txt_star->SetText(ToText(level));
    const bool isActive = UI_Utility::IsActivateRogue(boost.uuid, boost.data, /*isEndlessUI=*/false);
    text = UI_MainGUtility::UpgradeText(*upgrade, /*isBoosted=*/true, isActive);
    if (isSkill) prefix = kBadgeRoom;
  }
  item.m_txt_Info->SetText(prefix + text);
  // The text must be set before it is measured. A text 60 high needs 84 and gets the least height
  // of 106, while one 100 high gets 124.
  item.SetHeight(std::max(kLeastHeight, item.m_txt_Info->TextHeight() + kPadding));
}

void SetDailyHeroUI(const ItemPtr& boost, UI_DailyBuffItem& item) {
  item.SetVisible(boost != nullptr);
  if (!boost) return;
  ShowBadgedHero(boost->uuid, item.m_obj_DailyOne, false);
  SetDailyHeroSKillInfo(*boost, item);
}

void SetDailyAndKingHeroUI(const ItemPtr& boost, UI_NewDailyBuffItem& item) {
  constexpr float kGap = 10;
  item.SetVisible(boost != nullptr);
  if (!boost) return;
  ShowBadgedHero(boost->tableID, item.m_obj_DailyOne, false);

  UI_DailyBuffItemPanel& skills = *item.m_obj_SkillPanel;
  SetDailyHeroSKillInfo(*boost, *skills.m_obj_SkillOne);
  float height = skills.m_obj_SkillOne->Height();
  // A king's boost for the same hero adds a second text below the first. With heights of 106 and
  // 130, the second starts at 116 and the whole item is 246 high.
  if (const ItemPtr kingBoost = UserDailyBuffData_Utility::GetKingBuffHeroByID(boost->tableID)) {
    skills.m_c1_SkillNumber->SetIndex(1);
    SetDailyHeroSKillInfo(*kingBoost, *skills.m_obj_SkillTwo);
    skills.m_obj_SkillTwo->SetY(height + kGap);
    height += kGap + skills.m_obj_SkillTwo->Height();
  }
  item.SetHeight(height);
}

void SetDailyEndlessHeroUI(const ItemPtr& boost, UI_DailyEndlessItem& item) {
  item.SetVisible(boost != nullptr);
  if (!boost) return;
  // The item's data tells whether the hero is free to use; it picks both the page and the caption.
  const bool isFree = boost->data == UserDailyBuffData_Utility::kNotOccupy;
  item.m_c1_BuffType->SetIndex(isFree);
  item.m_txt_EndlessTwo->SetText(Lz().GetText(isFree ? "DailyBuffUI_005" : "DailyBuffUI_006"));
  ShowBadgedHero(boost->uuid, item.m_obj_EndlessTwo, true);
}

}  // namespace

void DailyBuffUI::OnLoad() {
  using namespace UserDailyBuffData_Utility;
  PopIn();
  view->m_btn_Touch->onClick.Set(whileLoaded, [this] { Hide(); });

  // Has to come before the lists below are read.
  InitData();
  const UI_BuffInfoPanel& panel = *view->m_obj_Panel;
  SetDailyHeroUI(FirstOrNone(GetWeekBuffHero()), *panel.m_obj_DailyBuffOne);
  SetDailyEndlessHeroUI(FirstOrNone(GetWeekBuffEndlessHero()), *panel.m_obj_DailyEndItemOne);
  SetDailyAndKingHeroUI(FirstOrNone(GetDailyBuffHero()), *panel.m_obj_DailyBuffTwo);
  SetDailyEndlessHeroUI(FirstOrNone(GetDailyBuffEndlessHero()), *panel.m_obj_DailyEndItemTwo);
  // Tomorrow's lists hold hero ids instead of items, so there is a badge to fill but no upgrade to
  // describe.
  ShowBadgedHero(FirstOrNone(GetToMorrowBuffHero()), panel.m_obj_TomorrowOne, false);
  ShowBadgedHero(FirstOrNone(GetToMorrowBuffEndlessHero()), panel.m_obj_TomorrEndOne, true);
}
