/*
 * Shows a king's attack, its own attack and health bonuses, and below them the merged list of what
 * it has unlocked. All figures are worked out from the record's tableID, level and rarity at the
 * time of the call, so ToInit has to run again after the king grows.
 */
#include "ui/screens/heroes/king/KingShutEntryUI.h"

#include "engine/core/List.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/heroes/king/KingSummary.h"
#include "views/UI_KingShutEntryUI.h"
#include "views/UI_KingShutItem.h"

REGISTER_SCREEN(KingShutEntryUI);

void KingShutEntryUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_closeBtn2);
}

void KingShutEntryUI::ToInit(const UserItemData& king) {
  using namespace UserKingData_Utility;
  view->m_vInfo1->SetText(ToText(GetKingAtk(king.tableID, king.level, king.rare)));
  view->m_vInfo2->SetText(
      UnitLooks::PercentText(GetAloneKingAllEntryByKey(king.tableID, king.level, king.rare, "Atk")));
  view->m_vInfo3->SetText(UnitLooks::PercentText(GetAloneKingAllEntryByKey(king.tableID, king.level, king.rare, "Hp")));

  const std::vector<KingShutItemData> lines = BuildEntryInfoList(king.tableID, king.level, king.rare);
  // The cells may be drawn after ToInit has returned, so the renderer keeps its own copy of the
  // lines.
  view->m_entryList->SetRenderer<UI_KingShutItem>([lines](int index, Ptr<UI_KingShutItem> cell) {
    const KingShutItemData& line = lines.at(index);
    cell->m_cMode->SetPage(line.modePage);
    cell->m_info1->SetText(line.info);
    cell->m_value->SetText(line.value);
  });
  view->m_entryList->SetItemCount(Count(lines));
  // This child is looked up by name and may be missing from the view, hence the check.
  if (const Ptr<ui::Widget> none = view->FindChild("noEntries")) none->SetVisible(lines.empty());
}
