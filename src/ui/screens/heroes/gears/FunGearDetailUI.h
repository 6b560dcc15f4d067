// One function gear: what it does and costs, its upgrade, and the way into a slot.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserData.h"

class UI_FunGearDetailUI;

class FunGearDetailUI : public GameScreen<UI_FunGearDetailUI> {
 public:
  static constexpr std::string_view UIName = "FunGearDetailUI";

  /// `item` is the inventory's entry, or a stand-in for a gear that is not owned.
  void SetShowFunGearId(const ItemPtr& item);

 private:
  void OnLoad() override;
  void Update() override;
  void ShowUpgradeCost(const UserItemData& gear);
  void ShowTexts(const UserItemData& item, bool showsGains);
  void Upgrade();
  void Equip();

  std::string funGearId;
};
