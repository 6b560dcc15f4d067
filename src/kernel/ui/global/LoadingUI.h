// The logo and the loading bar.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_BaseLoadingUI;

class LoadingUI : public GameScreen<UI_BaseLoadingUI> {
 public:
  static constexpr std::string_view UIName = "LoadingUI";

  /// In percent.
  void SetProgress(int progress);
  void Hide() override;

  int nowprogress = 0;

 private:
  void OnLoad() override;
  void ShowLogo();

  bool isFirstLoad = true;
  bool isFirstHide = true;
};
