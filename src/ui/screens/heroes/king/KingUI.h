// The lobby's king tab: the seated king, what all kings give the army, and the list of kings.
#pragma once

#include "kernel/ui/GameScreen.h"
#include "playerdata/save/UserItemData.h"
#include "ui/screens/heroes/growth/KingPortrait.h"

class UI_KingUI;

class KingUI : public GameScreen<UI_KingUI> {
 public:
  static constexpr std::string_view UIName = "KingUI";

  void RendererFresh();
  /// For the tutorials: scrolls to the king and returns its place in the list, or -1.
  int GuideSideByKing(std::string_view id);

 private:
  void OnLoad() override;
  void OnShow() override;
  void OnUnLoad() override;
  void FreshKingList();
  void ShowArmyBonus();
  void OpenKing(int index);
  ItemPtr ShownKing() const;

  /// The seated king, or the first of the list while the throne is empty.
  std::string kingId;
  std::vector<std::string> kingList;
  int oldAllCombatValue = 0;
  KingPortrait portrait;
};
