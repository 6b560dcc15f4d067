/*
 * Turns a king's abilities into rows of a list, each with its goal, whether it is reached and how
 * full its bar is. ShowKingAbilities works out all the rows first, because a level row's bar
 * starts at the goal of the row before it. The renderer then keeps its own copy of the rows, and
 * the list scrolls to the last goal reached.
 */
#include "ui/screens/heroes/king/KingAbilityList.h"

#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/RogueType.h"
#include "engine/core/List.h"
#include "kernel/ui/common/CommonTexts.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "toolkit/List.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "views/UI_KingDetailIsInfo.h"

namespace {

struct KingAbilityRow {
  std::string info;
  bool isStar;
  int goal;  ///< A level or a rarity.
  bool isReached;
  float fill;
};

void FillAbilityRow(UI_KingDetailIsInfo& cell, const KingAbilityRow& row) {
  cell.m_c1->SetIndex(row.isStar);
  cell.m_state->SetIndex(row.isReached);
  cell.m_bar->SetFillAmount(row.fill);
  cell.m_exInfotext->SetText(row.info);
  // Stars count from 0, so a goal of rarity 3 reads as 2.
  if (row.isStar) return cell.m_sttext->SetText(ToText(row.goal - 1));
  cell.m_lvtext->SetText(UICommon_Utility::LevelText(row.goal));
  UnitLooks::ShowMilestoneLevel(*cell.m_lvtext, *cell.m_n248, row.isReached || row.fill > 0);
}

/// How much of a row's bar the king has filled, from the level of the row before (`start`).
float BarFill(AbilityBars bars, int level, int start, int goal, bool isLastRow) {
  constexpr int kLevelsPerStep = 5;
  if (bars == AbilityBars::kStepsOfFive) {
    // With rows at 5, 10 and 15, a king of level 12 fills the third bar by (12 - 10) / 5 = 0.4 if
    // more rows follow. The first two come out above 1 and are clamped.
    return isLastRow ? 0 : Clamp01(static_cast<float>(level - start) / static_cast<float>(kLevelsPerStep));
  }
  // From a row at 5 to one at 15, level 8 gives 3 / 10 = 0.3. The lower limit of 1 prevents a
  // division by zero when two rows share a goal.
  return Clamp01(static_cast<float>(level - start) / static_cast<float>(std::max(goal - start, 1)));
}

}  // namespace

void ShowKingAbilities(ui::List& list, const std::vector<Ptr<const RogueData>>& abilities, const UserItemData& king,
                       AbilityBars bars) {
  const RogueDataHandler& upgrades = RogueDataHandler::Instance();
  const bool isOwned = UserItemData_Utility::GetItem(king.tableID) != nullptr;
  std::vector<KingAbilityRow> rows;
  int lastReached = 0;
  for (const Ptr<const RogueData> ability : abilities) {
    const bool isStar = ability->Type == RogueType::KingRareUp;
    const int goal = isStar ? upgrades.GetRougueKingRare(ability->ID) : upgrades.GetRougueLevel(ability->ID);
    // Without ownership the king counts as level and rarity 0, whatever `king` holds, so that a
    // preview shows no progress.
    const int now = !isOwned ? 0 : isStar ? king.rare : king.level;
    const bool isLastRow = Count(rows) == Count(abilities) - 1;
    // A rarity is reached or not; only levels fill their bars.
    const float fill =
        !isOwned || isStar ? 0 : BarFill(bars, now, rows.empty() ? 0 : rows.back().goal, goal, isLastRow);
    // Taken before the push, so the count is this row's own index. If no goal is reached, it stays
    // 0 and the list shows its top.
    if (now >= goal) lastReached = Count(rows);
    rows.push_back({UserKingData_Utility::GetKingEntryInfo(ability), isStar, goal, now >= goal, fill});
  }
  // The rows are captured by value, since cells can be drawn after this function has returned.
  list.SetRenderer<UI_KingDetailIsInfo>(
      [rows](int index, Ptr<UI_KingDetailIsInfo> cell) { FillAbilityRow(*cell, rows.at(index)); });
  list.SetItemCount(Count(rows));
  if (!rows.empty()) list.ScrollToView(lastReached, /*animated=*/true, /*toStart=*/true);
}
