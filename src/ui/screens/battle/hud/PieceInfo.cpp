/*
 * Tells whether the formation board is up with its hero information on page 1.
 */
#include "ui/screens/battle/hud/PieceInfo.h"

#include "kernel/ui/UIModule.h"
#include "views/UI_FormationUI.h"

bool IsPieceInfoOpen() {
  const Ptr<UILogicBase> board = UIModule::Instance()->GetUI("FormationUI");
  return board && board->isShow && Cast<UI_FormationUI>(board->Page())->m_isShowHeroInfo->Index() == 1;
}
