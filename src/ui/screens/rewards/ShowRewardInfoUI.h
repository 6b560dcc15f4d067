// The bubble that describes one item.
#pragma once

#include "playerdata/save/UserItemData.h"
#include "ui/screens/rewards/BubbleScreen.h"

class UI_ShowRewardInfoUI;

class ShowRewardInfoUI : public BubbleScreen<UI_ShowRewardInfoUI> {
 public:
  static constexpr std::string_view UIName = "ShowRewardInfoUI";

  /// `pos` is the tip of the bubble's tail, on the UI root.
  void InitBar(Vec2 pos, ItemPtr itemData);
  void InitBar2(Vec2 pos, std::string_view info);

 private:
  void OnLoad() override;

  bool closesOnRelease = false;
};
