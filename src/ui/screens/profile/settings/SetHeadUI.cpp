/*
 * Lets the player browse heads and frames, preview one and put it on. SwitchTab sets the open tab
 * and selects what is worn there, and Refresh draws the list, the preview and the button from
 * these two. A tap on an item only moves the selection and refreshes; Use alone changes what is
 * worn. List, Ids, WornId and Owns all answer for the open tab, so optForType has to be set before
 * any of them is called.
 */
#include "ui/screens/profile/settings/SetHeadUI.h"

#include "config/tables/profile/HeadData.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "ui/screens/lobby/home/TopUI.h"
#include "ui/screens/profile/settings/Avatar.h"
#include "ui/screens/profile/settings/SettingUI.h"
#include "views/UI_HeadItem.h"
#include "views/UI_SetHeadUI.h"

REGISTER_SCREEN(SetHeadUI);

void SetHeadUI::OnLoad() {
  PopIn();
  UI_SetHeadPanel& panel = *view->m_obj_Panel;
  HideOnClick(view->m_btn_Touch);
  OnClick(panel.m_obj_OptFor->m_btn_Left, [this] { SwitchTab(kHeads); });
  OnClick(panel.m_obj_OptFor->m_btn_Right, [this] { SwitchTab(kFrames); });
  OnClick(panel.m_btn_Use, [this] { Use(); });
  SwitchTab(kHeads);
}

void SetHeadUI::SwitchTab(Tab tab) {
  optForType = tab;
  // Must follow the line above, because WornId reads the tab.
  selectedId = WornId();

  UI_SetHeadPanel& panel = *view->m_obj_Panel;
  panel.m_txt_Title->SetText(Lz().GetText(tab == kHeads ? "SetHeadUI_001" : "SetHeadUI_002"));
  panel.m_obj_OptFor->m_c1_optfor->SetIndex(tab);
  panel.m_obj_OptFor->m_btn_Left->m_c1_optFor_->SetIndex(tab == kHeads);
  panel.m_obj_OptFor->m_btn_Right->m_c1_optFor_->SetIndex(tab == kFrames);
  panel.m_obj_HeadList->SetVisible(tab == kHeads);
  panel.m_obj_HeadFrameList->SetVisible(tab == kFrames);
  Refresh();
  // Scrolls after Refresh, which gives the list its items. A worn id that is not in the table
  // yields a negative index and no scrolling.
  if (const int worn = IndexOf(Ids(), selectedId); worn >= 0) List()->ScrollToView(worn);
}

void SetHeadUI::Refresh() {
  const std::vector<std::string> ids = Ids();
  // The renderer holds its own copy of the ids, since the list may draw rows after Refresh has
  // returned.
  List()->SetRenderer<UI_HeadItem>([this, ids](int index, Ptr<UI_HeadItem> item) { FillItem(*item, ids.at(index)); });
  List()->SetItemCount(Count(ids));

  UI_SetHeadPanel& panel = *view->m_obj_Panel;
  ShowLook(panel.m_img_Head, panel.m_img_HeadFrame, selectedId);
  // An empty selection counts as not locked, so no unlocking hint is looked up for it.
  const bool isLocked = !selectedId.empty() && !Owns(selectedId);
  panel.m_c1_showTxt->SetIndex(isLocked);
  panel.m_txt_Info->SetText(isLocked ? Lz().GetText_Head_Info(selectedId) : "");
  // Page 1 stands for a button that cannot be used, either because the entry is locked or because
  // it is already worn.
  panel.m_btn_Use->m_c1_ColorStart->SetIndex(!CanUse());
  panel.m_btn_Use->m_title->SetText(Lz().GetText(CanUse() ? "SetHeadUI_005" : "SetHeadUI_006"));
}

void SetHeadUI::FillItem(UI_HeadItem& item, const std::string& id) {
  ShowLook(item.m_img_Head, item.m_img_HeadFrame, id);
  item.m_c1_Type->SetIndex(optForType);
  // The row is read without a null test, so the id must be in the table; FillItem gets its ids
  // from Ids, which reads that same table.
  item.m_c1_isNull->SetIndex(HeadDataHandler::Instance().Get(id)->Icon.empty());
  item.m_c1_StateType->SetIndex(id == selectedId);
  item.m_c1_UnLock->SetIndex(!Owns(id));
  item.m_c1_Use->SetIndex(id == WornId());
  // Captures a copy of the id, as the reference belongs to the renderer's list, which the Refresh
  // in this handler replaces.
  item.onClick.Set(whileLoaded, [this, id] {
    selectedId = id;
    Refresh();
  });
}

/// An entry of the open tab, together with what is worn of the other.
void SetHeadUI::ShowLook(Ptr<ui::Loader> head, Ptr<ui::Loader> frame, const std::string& id) const {
  ShowAvatar(head, frame, optForType == kHeads ? id : UserHeadData_Utility::GetNowHead(),
             optForType == kFrames ? id : UserHeadData_Utility::GetNowHeadBox());
}

void SetHeadUI::Use() {
  // A locked entry and one already worn get the same tip.
  if (!CanUse()) return UI_Utility::ShowTip(Lz().GetText("SetHeadUI_007"));
  (optForType == kHeads ? UserHeadData_Utility::SetHead : UserHeadData_Utility::SetHeadBox)(selectedId);

  // The selection is now the worn one, so this moves the worn mark and turns the button off.
  Refresh();
  // Both screens show the avatar too, but they are redrawn only if they are open.
  if (const Ptr<SettingUI> settings = ShownUI<SettingUI>()) settings->refreshUI();
  if (const Ptr<TopUI> top = ShownUI<TopUI>()) top->RefreshHead();
}

Ptr<ui::List> SetHeadUI::List() const {
  return optForType == kHeads ? view->m_obj_Panel->m_obj_HeadList : view->m_obj_Panel->m_obj_HeadFrameList;
}

std::vector<std::string> SetHeadUI::Ids() const {
  std::vector<std::string> ids;
  // Keeps the table's order, which makes a position in this vector the row number in the list.
  for (const auto& row : HeadDataHandler::Instance().GetDatasByType(optForType == kHeads ? "Head" : "HeadFrame")) {
    ids.push_back(row->ID);
  }
  return ids;
}

std::string SetHeadUI::WornId() const {
  return optForType == kHeads ? UserHeadData_Utility::GetNowHead() : UserHeadData_Utility::GetNowHeadBox();
}

bool SetHeadUI::Owns(const std::string& id) const {
  using namespace UserHeadData_Utility;
  // What is worn counts as owned even if the owned list lacks it, so it never shows as locked.
  return !id.empty() &&
         (id == WornId() || Contains(optForType == kHeads ? GetHaveHeadList() : GetHaveHeadBoxList(), id));
}
