/*
 * Lists the tasks that earn cabbages and shows each claimed reward. A claim lists the tasks anew,
 * so that the rows show their new state.
 */
#include "ui/screens/shop/piggy/PiggyBankTaskUI.h"

#include "kernel/ui/common/PopUps.h"
#include "ui/screens/shop/packs/PackDisplay.h"
#include "ui/screens/shop/piggy/PiggyBankUI.h"
#include "ui/screens/shop/piggy/PiggyTasks.h"
#include "views/UI_PiggyBankTaskUI.h"

REGISTER_SCREEN(PiggyBankTaskUI);

void PiggyBankTaskUI::OnLoad() {
  PopIn();
  view->m_img_Title->SetIcon(PackDisplay::Lettering(PiggyBankUI::UIName, "002"));
  OnClick(view->m_btn_Close, [this] { Close(); });
  view->m_btn_Touch->onClick.Set(whileLoaded, [this] { Close(); });
  ListTasks();
}

void PiggyBankTaskUI::ListTasks() {
  PiggyTasks::InitTableDataList(view->m_obj_List, "Common_018", [this](const std::string&, const ItemList& rewards) {
    UICommon_Utility::ShowReward(rewards);
    ListTasks();
  });
}

void PiggyBankTaskUI::Close() {
  // Claims made here can change what the bank shows, so it is drawn anew if it is open.
  if (const Ptr<PiggyBankUI> bank = ShownUI<PiggyBankUI>()) bank->InitInfo();
  Hide();
}
