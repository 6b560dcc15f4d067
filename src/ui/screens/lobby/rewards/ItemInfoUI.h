// The pop-up that describes an item and says where to get it.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"

class UI_ItemInfoUI;

class ItemInfoUI : public GameScreen<UI_ItemInfoUI> {
 public:
  static constexpr std::string_view UIName = "ItemInfoUI";

  /// A `number` other than 0 stands in for the amount held, and an `info` for the table's description.
  void Init(ItemPtr itemData, int number, std::string_view info, bool isShowGet, bool isShowNumber);

 private:
  void OnLoad() override;
  void InitItemGet(const std::vector<std::string>& targets);
};
