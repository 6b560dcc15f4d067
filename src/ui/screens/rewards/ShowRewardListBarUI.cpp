/*
 * Sizes a bubble to its row of rewards and keeps it within the view's sides, and closes it on a
 * touch elsewhere together with any item description.
 */
#include "ui/screens/rewards/ShowRewardListBarUI.h"

#include "engine/core/List.h"
#include "kernel/ui/common/RewardCells.h"
#include "ui/screens/rewards/ShowRewardInfoUI.h"
#include "views/UI_ShowRewardListBarUI.h"

REGISTER_SCREEN(ShowRewardListBarUI);

void ShowRewardListBarUI::OnLoad() {
  OnTouchElsewhere([this] {
    Hide();
    HideUI<ShowRewardInfoUI>();
  });
}

void ShowRewardListBarUI::InitBar(Vec2 pos, const ItemList& list) {
  constexpr float kCellPitch = 138;
  constexpr float kListScale = 0.6f;
  constexpr float kPadding = 18;
  UI_BoxRewardInfoList& bubble = *view->m_boxList;
  bubble.m_list->SetWidth(kCellPitch * Count(list));
  // Three items make the list 414 wide; drawn at 0.6 that is 248.4, and the padding makes the
  // background 266.4.
  bubble.m_n209->SetWidth(bubble.m_list->Width() * kListScale + kPadding);
  UICommon_Utility::FreshRewardItemList(bubble.m_list, list);

  const float edgeRoom = bubble.m_n209->Width() / 2 + kPadding;
  // With three items the centre stays at least 133.2 + 18 = 151.2 from either side, so in a view
  // 720 wide it lies between 151.2 and 568.8.
  bubble.SetPosition(Clamp(pos.x, edgeRoom, view->Width() - edgeRoom), pos.y);
}
