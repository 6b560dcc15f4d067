#include "ui/screens/heroes/hero/HeroRestrainedUI.h"

#include "views/UI_HeroRestrainedUI.h"

REGISTER_SCREEN(HeroRestrainedUI);

void HeroRestrainedUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_closeBtn2);
}
