// Sums up all that a king has unlocked so far.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_KingShutEntryUI;
struct UserItemData;

class KingShutEntryUI : public GameScreen<UI_KingShutEntryUI> {
 public:
  static constexpr std::string_view UIName = "KingShutEntryUI";

  /// Call it after showing the screen.
  void ToInit(const UserItemData& king);

 private:
  void OnLoad() override;
};
