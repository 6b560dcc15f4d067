// Follows an elite or nightmare win: a bar takes one step towards the next chest, and a box reveals what the
// difficulty paid. It grants nothing.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"

class UI_GameOverBoxUI;

class GameOverBoxUI : public GameScreen<UI_GameOverBoxUI> {
 public:
  static constexpr std::string_view UIName = "GameOverBoxUI";

  /// Shows the screen. `granted` is what the box holds.
  void ToInit(std::string_view levelID, const ItemList& granted);

 private:
  enum class Box { Filling, Ready, Opening, Open };

  void OnLoad() override;
  void Update() override;
  void ShowDifficulty();
  void ShowChest(std::string_view chestKey);
  void RefreshRenderer();
  void ReachNextPoint();
  void ShowRw();

  std::string levelId;
  ItemList contents;
  Box showBoxRw = Box::Filling;
  int arrivePot = 0;  // Points reached on the bar.
  float t = 0;        // Seconds since the bar began to fill.
};
