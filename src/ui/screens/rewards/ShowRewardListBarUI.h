// The bubble that lists what a chest holds.
#pragma once

#include "playerdata/save/UserItemData.h"
#include "ui/screens/rewards/BubbleScreen.h"

class UI_ShowRewardListBarUI;

class ShowRewardListBarUI : public BubbleScreen<UI_ShowRewardListBarUI> {
 public:
  static constexpr std::string_view UIName = "ShowRewardListBarUI";

  /// `pos` is the tip of the bubble's tail, on the UI root.
  void InitBar(Vec2 pos, const ItemList& list);

 private:
  void OnLoad() override;
};
