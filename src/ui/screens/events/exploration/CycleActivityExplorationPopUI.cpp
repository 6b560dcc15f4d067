/*
 * Shows how long the exploration still runs, renewed by the one-second hook, and on the panel's
 * button opens the exploration board before hiding itself.
 */
#include "ui/screens/events/exploration/CycleActivityExplorationPopUI.h"

#include "ui/screens/events/exploration/CycleActivityExplorationUI.h"
#include "views/UI_CycleActivityExplorationPopUI.h"

REGISTER_SCREEN(CycleActivityExplorationPopUI);

void CycleActivityExplorationPopUI::SetUp() {
  HideOnClick(view->m_btn_Touch);
  OnClick(view->m_obj_Panel->m_btn_Go, [this] {
    ShowUI<CycleActivityExplorationUI>();
    Hide();
  });
  EverySecond();
}

void CycleActivityExplorationPopUI::EverySecond() {
  ShowTimeLeft(*view->m_obj_Panel->m_txt_Time, "CycleActivityExplorationUI_014", ExplorationSecondsLeft(), "#ffffff");
}
