/*
 * Sets the toast's text, then restarts attention with its tip animation.
 */
#include "kernel/ui/global/TopMessageUI.h"

#include "views/UI_TopMessageUI.h"

REGISTER_SCREEN(TopMessageUI);

void TopMessageUI::ShowMessage(std::string_view info) {
  view->m_messge->SetText(info);
  view->m_TipAni->Play();
}
