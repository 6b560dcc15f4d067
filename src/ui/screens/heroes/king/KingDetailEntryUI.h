// Lists the ability that each of a king's levels unlocks.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_KingDetailEntryUI;
struct UserItemData;

class KingDetailEntryUI : public GameScreen<UI_KingDetailEntryUI> {
 public:
  static constexpr std::string_view UIName = "KingDetailEntryUI";

  /// Call it after showing the screen.
  void ToInit(const UserItemData& king);

 private:
  void OnLoad() override;
};
