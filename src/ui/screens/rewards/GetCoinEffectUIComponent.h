// A swarm of one currency's icons on its way to the counter. Its owner calls Update every frame.
#pragma once

#include <string>
#include <string_view>

#include "ui/screens/rewards/FlyingSprites.h"

namespace ui {
class Component;
}

class GetCoinEffectUIComponent {
 public:
  /// The icons become children of `parent`, and positions are in its coordinates.
  void Init(Ptr<ui::Component> parent);
  /// Starts `needCount` icons that together stand for `addCount`. Those still in the air join the new flight.
  void ShowEffect(std::string_view icon, Vec2 startPos, Vec2 endPos, int needCount, int addCount, float scale = 1,
                  float offsetX = 0, float offsetY = 0, Action onOverAnim = {}, Action oneAddOverAnim = {});
  void Update();
  /// Whether icons are still to start or in the air.
  bool IsAni() const { return needCreatCount > 0 || !sprites.IsEmpty(); }
  /// `nowCount`, less what has not arrived yet.
  int GetTotalCount(int nowCount) const;
  /// Ends the flight without its callbacks.
  void Dispose();

 private:
  void StartDueIcons();
  void CreatSp();

  Ref<ui::Component> parent;
  FlyingSprites sprites;
  std::string iconPath;
  Vec2 creatPos{0, 0}, targetPos{0, 0};
  int needCreatCount = 0;
  float nowTime = 0;  // Since icons last started.
  int addCount = 0;
  float totalValue = 0;  // What has arrived.
  float oneValue = 0;
  Action OnOverAnim, OnOneAddOverAnim;
};
