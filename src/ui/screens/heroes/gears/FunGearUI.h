// The collection of function gears, and the four slots that take them into battle.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserData.h"
#include "ui/screens/rewards/RewardReceiver.h"

class UI_FunGearUI;
class UI_BattleFunGear;

class FunGearUI : public GameScreen<UI_FunGearUI>, public RewardReceiver {
 public:
  static constexpr std::string_view UIName = "FunGearUI";

  void Refresh();
  /// Lets the player tap the slot that this gear is to take.
  void BeginSwap(std::string_view gearId);
  /// Scrolls to a gear and returns its place in the list, or -1.
  int GuideSideByGear(std::string_view id);
  void OnRewardLanded() override { Refresh(); }

 private:
  void OnLoad() override;
  void Update() override;
  void RefreshFunGearList();
  void RefreshBattleFunGears();
  void TapSlot(int slot);
  void UnlockSlot();
  Ptr<UI_BattleFunGear> Slot(int slot) const;

  ItemList funGearItemList;
  std::string swappedGearId;  ///< Empty outside the swap mode.
};
