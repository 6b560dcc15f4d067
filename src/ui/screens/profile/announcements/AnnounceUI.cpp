/*
 * Opens with the pop-in and closes on its one button.
 */
#include "ui/screens/profile/announcements/AnnounceUI.h"

#include "views/UI_AnnounceUI.h"

REGISTER_SCREEN(AnnounceUI);

void AnnounceUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_closeBtn2);
}
