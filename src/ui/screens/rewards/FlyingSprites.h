// The motion that all flying rewards share: they scatter, brake, hover, and then dart to their target.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ui {
class Widget;
}

/// Widgets in flight, and the landed ones that wait to be used again.
class FlyingSprites {
 public:
  /// A landed widget, visible again; null if there is none.
  Ptr<ui::Widget> TakeFromPool();
  void Launch(Ptr<ui::Widget> sprite, Vec2 from, Vec2 to);
  /// Sends all that are in the air somewhere else.
  void Redirect(Vec2 to);
  /// Moves them by one frame, and returns how many landed.
  int Advance();
  bool IsEmpty() const { return runlist.empty(); }
  void Dispose();

  float scale = 1;
  Vec2 offset{0, 0};  ///< Of the drawing from the position, before scaling.

 private:
  enum class Step { Scatter, Hover, Home };

  struct Flight {
    Ref<ui::Widget> sp;
    Vec2 pos, vec, targetPos;
    float nowSpeed;
    float keepTime;
    Step step = Step::Scatter;

    void Move(float seconds);
  };

  void Draw(const Flight& flight) const;

  std::vector<Flight> runlist;
  std::vector<Ref<ui::Widget>> poollist;
};
