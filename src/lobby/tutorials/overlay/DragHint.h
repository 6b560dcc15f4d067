// The overlay's dragging finger: it presses, moves along a path with what it carries, holds, and starts again. A ring
// marks where the path ends, and stays there while the finger comes and goes.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class EcsEntity;
class UI_DragFingger;
class UI_GuideItem1;

namespace ui {
class Component;
class Widget;
}  // namespace ui

class DragHint {
 public:
  /// `path` needs a point at least; `speed` is in UI units a second.
  void Start(ui::Component& layer, std::vector<Vec2> path, float speed);
  void Update();
  void DiscardFollowers();
  /// Empty until it has started.
  const std::vector<Vec2>& Path() const { return fingerPath; }

  bool hideFinger = false;
  Ref<ui::Widget> followFingerTarget;
  Ref<EcsEntity> followFingerEntity;

 private:
  enum class Phase { Pressing, Moving, Holding };

  void Enter(Phase phase);
  void Press();
  void Move();
  void CarryFollowers(bool shown) const;

  Ref<UI_DragFingger> dragFingger;
  Ref<UI_GuideItem1> goalMark;
  std::vector<Vec2> fingerPath;
  int fingerPathIndex = 0;
  float fingerSpeed = 0;
  Phase fingerStep = Phase::Pressing;
  float fingerTime = 0;  // In this phase.
};
