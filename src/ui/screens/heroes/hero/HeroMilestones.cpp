/*
 * Lists what a hero's levels and stars unlock, alternating between one level milestone and one
 * star milestone. RowsOf works out the goals and raw progress once, and the list's renderer turns
 * each row into a cell when asked. Texts take boosted values when a daily, weekly or king boost
 * names that upgrade. Finally the list scrolls to the last milestone reached.
 */
#include "ui/screens/heroes/hero/HeroMilestones.h"

#include "config/tables/text/LocalizationData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/RogueType.h"
#include "engine/core/List.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/UpgradeTexts.h"
#include "playerdata/progression/HeroUpgrades.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "toolkit/List.h"
#include "toolkit/ScrollPane.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "views/UI_HeroDetailInfo.h"

namespace HeroMilestones {
namespace {

constexpr int kRowsPerKind = 4;
constexpr int kLevelsPerRow = 5;
constexpr int kSkillLevel = 25;
constexpr int kSkillStar = 1;

struct MilestoneRow {
  Ptr<const RogueData> upgrade;
  bool isStar;
  int goal;  ///< A level, or a number of rises in rarity.
  bool isReached;
  // Unclamped: it can be negative or above 1 until RenderInfoListItem limits it.
  float progress;
};

std::vector<MilestoneRow> RowsOf(const UserItemData& hero) {
  const auto byLevel = RogueDataHandler::Instance().GetListByIdType(hero.tableID, RogueType::HeroUpGrade);
  const auto byStar = RogueDataHandler::Instance().GetListByIdType(hero.tableID, RogueType::RareUp);
  std::vector<MilestoneRow> rows;
  for (int index = 0; index < kRowsPerKind; ++index) {
    // The four level goals are 5, 15, 25 and 35.
    const int level = (2 * index + 1) * kLevelsPerRow;
    // The id of a star upgrade is the hero's id followed by the number of rises, so cutting off
    // the hero's id leaves the goal.
    const int rises = ParseInt(byStar.at(index)->ID.substr(hero.tableID.size()));
    const auto levelsPast = static_cast<float>(hero.level - level);
    // The bar fills over the five levels before the goal: at level 12, the row for 15 gets (-3 +
    // 5) / 5 = 0.4.
    rows.push_back(
        {byLevel.at(index), false, level, hero.level >= level, (levelsPast + kLevelsPerRow) / kLevelsPerRow});
    // A goal of 1 rise is reached at star 2, hence the strict comparison. Until then the bar
    // follows the level beyond the row above: at level 18, the row after 15 gets 3 / 6 = 0.5.
    rows.push_back({byStar.at(index), true, rises, hero.rare > rises, levelsPast / (kLevelsPerRow + 1)});
  }
  return rows;
}

/// The key of the text that says who boosts the upgrade; empty if nobody does.
std::string_view BoostLabelOf(std::string_view heroId, std::string_view upgradeId) {
  using namespace UserDailyBuffData_Utility;
  const auto isBoostedBy = [upgradeId](const ItemPtr& boost) { return boost && boost->data == upgradeId; };
  const ItemPtr daily = GetDailyBuffHeroByID(heroId);
  // The king's label is tested first and also needs the hero to have a daily boost; otherwise
  // daily comes before weekly.
  if (daily && isBoostedBy(GetKingBuffHeroByID(heroId))) return "HeroUI_015";
  if (isBoostedBy(daily)) return "DailyBuffUI_010";
  return isBoostedBy(GetWeekBuffHeroByID(heroId)) ? "DailyBuffUI_011" : "";
}

std::string EffectText(const MilestoneRow& milestone, bool isBoosted, bool isActive) {
  const RogueData& row = *milestone.upgrade;
  const std::pair<float, float> values[] = {{row.F1, row.L1}, {row.F2, row.L2}, {row.F3, row.L3}, {row.F4, row.L4},
                                            {row.F5, row.L5}, {row.F6, row.L6}, {row.F7, row.L7}};
  const std::string pattern = Lz().GetText_Rogue_Info(row.ID);
  std::string text = ReplaceAll(pattern, "%", "");  // Each value brings its own.
  int number = 0;
  for (const auto& [plain, boosted] : values) {
    const std::string placeholder = fmt::format("[F{}]", ++number);
    // A boosted value of zero, or one no higher than the plain value, does not count as a raise.
    const bool isRaised = isBoosted && boosted != 0 && boosted > plain;
    // The untouched pattern goes along because the text has already lost its percent signs.
    text = ReplaceAll(
        text, placeholder,
        UI_Utility::SetDailyBuffHeroSkillInfo(pattern, placeholder, '%', isRaised, plain, boosted, true, isActive));
  }
  text = ReplaceAll(ReplaceAll(text, "[F8]", row.F8), "[F9]", row.F9);
  return std::string(Trim(UI_Utility::SetBuffExEntryInfo(&row, text, isBoosted, isActive)));
}

void RenderInfoListItem(UI_HeroDetailInfo& cell, const MilestoneRow& milestone, const std::string& heroId,
                        bool isOwned) {
  const std::string_view boostLabel = BoostLabelOf(heroId, milestone.upgrade->ID);
  const bool isBoosted = !boostLabel.empty();
  const bool isActive = UI_Utility::IsActivateRogue(heroId, milestone.upgrade->ID, /*isEndlessUI=*/false);
  const bool isSkill = milestone.goal == (milestone.isStar ? kSkillStar : kSkillLevel);
  // A hero not owned shows empty bars, even where its level or star would meet the goal.
  const float progress = !isOwned ? 0 : milestone.isReached ? 1 : Clamp01(milestone.progress);

  cell.m_state->SetIndex(milestone.isReached);
  cell.m_c1->SetIndex(milestone.isStar);
  cell.m_cAddEntry->SetIndex(milestone.isStar);
  cell.m_c2->SetIndex(isSkill);
  cell.m_c1_IsDailyBuff->SetIndex(isBoosted);
  cell.m_n254->SetVisible(!isBoosted || isActive);
  cell.m_bar->SetFillAmount(progress);
  cell.m_exInfotext->SetText(EffectText(milestone, isBoosted, isActive));
  if (isBoosted) cell.m_txt_Time->SetText(Lz().GetText(boostLabel));
  if (milestone.isStar) {
    cell.m_sttext->SetText(ToText(std::max(milestone.goal, 1)));
    // After that many rises the hero stands one star higher than the count, so the bonus is looked
    // up at goal + 1.
    cell.m_addEntrytext->SetText(
        UnitLooks::ArmyBonusText(UserHeroData_Utility::BuffAddByHeroRare(heroId, milestone.goal + 1)));
  } else {
    cell.m_lvtext->SetText(UICommon_Utility::LevelText(milestone.goal));
    UnitLooks::ShowMilestoneLevel(*cell.m_lvtext, *cell.m_n248, progress > 0);
  }
}

}  // namespace

void FreshInfoList(ui::List& list, const UserItemData& hero, bool isOwned) {
  const std::vector<MilestoneRow> rows = RowsOf(hero);
  // Rows and id are captured by value, as the renderer may be called after this function has
  // returned.
  list.SetRenderer<UI_HeroDetailInfo>([rows, id = hero.tableID, isOwned](int index, Ptr<UI_HeroDetailInfo> cell) {
    RenderInfoListItem(*cell, rows.at(index), id, isOwned);
  });
  list.SetItemCount(Count(rows));

  int lastLock = Count(rows) - 1;
  while (lastLock > 0 && !rows[lastLock].isReached) --lastLock;
  // With eight rows the divisor is 6: row 3 scrolls halfway and row 6 to the end. The search runs
  // from the back, so unreached rows further up do not stop it, and with none reached it ends at
  // 0.
  list.Scroll()->SetFraction(static_cast<float>(lastLock) / static_cast<float>(Count(rows) - 2), /*animated=*/true);
}

}  // namespace HeroMilestones
