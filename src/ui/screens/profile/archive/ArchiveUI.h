// The monster book: every enemy, and the chests that its points open.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "ui/screens/profile/archive/GlancingEye.h"

class UI_ArchiveUI;

class ArchiveUI : public GameScreen<UI_ArchiveUI> {
 public:
  static constexpr std::string_view UIName = "ArchiveUI";

  void SetType(std::string_view type);
  void RefreshAll();

 private:
  void OnLoad() override;
  void Update() override;
  void RefreshChest();
  void RefreshList();
  void ClickChest();

  std::string nowType;
  std::optional<GlancingEye> eye;
};
