// Reward cards on their way to a tab or a button. Its owner calls Update every frame.
#pragma once

#include <functional>

#include "playerdata/save/UserItemData.h"
#include "ui/screens/rewards/FlyingSprites.h"

class UI_BattleGearBtn;

namespace ui {
class Component;
}

class GetItemEffectUIComponent {
 public:
  using OnLanded = std::function<void(Ptr<UI_BattleGearBtn>)>;

  /// The cards become children of `parent`, and positions are in its coordinates.
  void Init(Ptr<ui::Component> parent);
  /// Starts one card. The latest `action` runs once, with the latest `btn`, when the next card lands.
  void ShowEffect(const ItemPtr& itemData, Vec2 startPos, Vec2 endPos, float scale = 1, float offsetX = 0,
                  float offsetY = 0, Ptr<UI_BattleGearBtn> btn = nullptr, OnLanded action = {});
  void Update();
  bool IsAni() const { return !cards.IsEmpty(); }
  /// Ends the flights without the callback.
  void Dispose();

 private:
  Ref<ui::Component> parent;
  FlyingSprites cards;
  OnLanded effectOverFun;
  Ref<UI_BattleGearBtn> gearBtn;
};
