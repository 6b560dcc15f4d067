// The containers of the screen tree. They have no view.
#pragma once

#include <span>

#include "kernel/ui/ScreenOrder.h"
#include "kernel/ui/UILogicBase.h"

// Groups screens in the tree without being a candidate for the top screen itself. The derived
// containers differ only in what they put below themselves.
class ScreenContainer : public UILogicBase {
 protected:
  ScreenContainer() { jointOrder = false; }
  void AddScreens(std::span<const ScreenSlot> slots);
};

class RootUI : public ScreenContainer {
 public:
  static constexpr std::string_view UIName = "RootUI";
  void InitSubUI() override;
};

class GameUI : public ScreenContainer {
 public:
  static constexpr std::string_view UIName = "GameUI";
  // Runs inside CreatUINode, so the container already has its screens when it is added to its
  // parent.
  void InitSubUI() override { AddScreens(GameScreenOrder()); }
};

class GlobleUI : public ScreenContainer {
 public:
  static constexpr std::string_view UIName = "GlobleUI";
  void InitSubUI() override { AddScreens(GlobalScreenOrder()); }
};
