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
  /// From the ability before it; 1 once it is reached.
  float progress;
};

void FillAbilityRow(UI_KingDetailIsInfo& cell, const KingAbilityRow& row) {
  cell.m_c1->SetIndex(row.isStar);
  cell.m_state->SetIndex(row.progress >= 1);
  cell.m_bar->SetFillAmount(row.progress);
  cell.m_exInfotext->SetText(row.info);
  if (row.isStar) return cell.m_sttext->SetText(ToText(row.goal - 1));
  cell.m_lvtext->SetText(UICommon_Utility::LevelText(row.goal));
  UnitLooks::ShowMilestoneLevel(*cell.m_lvtext, *cell.m_n248, row.progress > 0);
}

}  // namespace

void ShowKingAbilities(ui::List& list, const std::vector<Ptr<const RogueData>>& abilities, const UserItemData& king) {
  const RogueDataHandler& upgrades = RogueDataHandler::Instance();
  const bool isOwned = UserItemData_Utility::GetItem(king.tableID) != nullptr;
  std::vector<KingAbilityRow> rows;
  int lastReached = 0;
  for (const Ptr<const RogueData> ability : abilities) {
    const bool isStar = ability->Type == RogueType::KingRareUp;
    const int goal = isStar ? upgrades.GetRougueKingRare(ability->ID) : upgrades.GetRougueLevel(ability->ID);
    const int start = isStar ? goal - 1 : rows.empty() ? 0 : rows.back().goal;
    const int now = !isOwned ? 0 : isStar ? king.rare : king.level;
    const float progress = Clamp01(static_cast<float>(now - start) / static_cast<float>(std::max(goal - start, 1)));
    if (now >= goal) lastReached = Count(rows);
    rows.push_back({UserKingData_Utility::GetKingEntryInfo(ability), isStar, goal, progress});
  }
  list.SetRenderer<UI_KingDetailIsInfo>(
      [rows](int index, Ptr<UI_KingDetailIsInfo> cell) { FillAbilityRow(*cell, rows.at(index)); });
  list.SetItemCount(Count(rows));
  if (!rows.empty()) list.ScrollToView(lastReached, /*animated=*/true, /*toStart=*/true);
}
