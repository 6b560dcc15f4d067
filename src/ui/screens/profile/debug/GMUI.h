#pragma once

#include "kernel/ui/GameScreen.h"

class UI_GMUI;

/// The developers' panel of builds with `isGM`. It edits the live game, without asking and without undo.
class GMUI : public GameScreen<UI_GMUI> {
 public:
  static constexpr std::string_view UIName = "GMUI";

 private:
  void OnLoad() override;
  /// Without the click sound.
  void Bind(Ptr<ui::Widget> button, Action command);
  void BindGrants();
  void BindCollections();
  void BindProgress();
  void BindBattle();
  void BindSaves();
  void BindTools();
  void BindSwitches();
  void BindHudToggles();
  void BindLanguages();
  /// A button whose caption tells a state. `caption` is empty while there is nothing to switch.
  void BindToggle(Ptr<ui::Widget> button, std::function<std::string()> caption, Action toggle);
  void FreshAiList();

  std::string enemysSave, gearsSave;
  float m_heroInfoX = 0;
};
