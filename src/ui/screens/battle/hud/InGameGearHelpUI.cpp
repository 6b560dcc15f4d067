/*
 * Pages through the gear help by number. The title, picture and page all follow from that one
 * number, which runs from 1 to 3.
 */
#include "ui/screens/battle/hud/InGameGearHelpUI.h"

#include "config/tables/text/LocalizationData.h"
#include "engine/core/Text.h"
#include "kernel/ResPath.h"
#include "views/UI_InGameGearHelpUI.h"

REGISTER_SCREEN(InGameGearHelpUI);

namespace {

constexpr int kLastHelpPage = 3;

}  // namespace

void InGameGearHelpUI::OnLoad() {
  PopIn();
  // Called directly rather than through `TurnTo`, so opening does not play the page-turning
  // animation.
  ShowEffect(1);
  // Stays on the last page if pressed there.
  OnClick(view->m_nextBtn, [this] { TurnTo(std::min(nowIndex + 1, kLastHelpPage)); });
  OnClick(view->m_againBtn, [this] { TurnTo(1); });
  HideOnClick(view->m_okBtn);
}

void InGameGearHelpUI::ShowEffect(int number) {
  nowIndex = number;
  view->m_title->SetText(Lz().GetText("GearTip" + ToText(number)));
  view->m_icon->SetUrl(ResPath::GetItem_Help(ToText(number)));
  view->m_page->SetIndex(number);
  view->m_mode->SetIndex(number == kLastHelpPage);
}

void InGameGearHelpUI::TurnTo(int number) {
  ShowEffect(number);
  view->m_t0->Play();
}
