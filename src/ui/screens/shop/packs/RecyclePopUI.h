// Hands out what is left of an event that has ended.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_RecyclePopUI;

class RecyclePopUI : public GameScreen<UI_RecyclePopUI> {
 public:
  static constexpr std::string_view UIName = "RecyclePopUI";

  void Init(std::string_view activityType);
};
