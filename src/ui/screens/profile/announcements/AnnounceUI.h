// The release notes. They are all in the text table.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_AnnounceUI;

class AnnounceUI : public GameScreen<UI_AnnounceUI> {
 public:
  static constexpr std::string_view UIName = "AnnounceUI";

 private:
  void OnLoad() override;
};
