// The choice of avatar and frame, a tab each.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_SetHeadUI;
class UI_HeadItem;
namespace ui {
class List;
class Loader;
}  // namespace ui

class SetHeadUI : public GameScreen<UI_SetHeadUI> {
 public:
  static constexpr std::string_view UIName = "SetHeadUI";

 private:
  enum Tab { kHeads, kFrames };

  void OnLoad() override;
  void SwitchTab(Tab tab);
  void Refresh();
  void FillItem(UI_HeadItem& item, const std::string& id);
  void ShowLook(Ptr<ui::Loader> head, Ptr<ui::Loader> frame, const std::string& id) const;
  void Use();

  Ptr<ui::List> List() const;
  std::vector<std::string> Ids() const;
  std::string WornId() const;
  bool Owns(const std::string& id) const;
  bool CanUse() const { return selectedId != WornId() && Owns(selectedId); }

  Tab optForType = kHeads;
  /// On the open tab. Switching drops it, so the other tab always stands on what is worn.
  std::string selectedId;
};
