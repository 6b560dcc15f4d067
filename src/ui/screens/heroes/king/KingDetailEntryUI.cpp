/*
 * Opens as a pop-up and hands a king's level abilities to ShowKingAbilities, with each bar running
 * from the previous row's goal to its own.
 */
#include "ui/screens/heroes/king/KingDetailEntryUI.h"

#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/RogueType.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/heroes/king/KingAbilityList.h"
#include "views/UI_KingDetailEntryUI.h"

REGISTER_SCREEN(KingDetailEntryUI);

void KingDetailEntryUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_closeBtn2);
}

void KingDetailEntryUI::ToInit(const UserItemData& king) {
  ShowKingAbilities(*view->m_InfoList,
                    RogueDataHandler::Instance().GetListByIdType(king.tableID, RogueType::KingUpGrade), king,
                    AbilityBars::kTowardsEach);
}
