// Siblings that hide, fade and move as one. It draws nothing itself.
#pragma once

#include "toolkit/Flow.h"
#include "toolkit/Widget.h"

namespace ui {

class Group : public Widget {
 public:
  /// Makes it take its members' bounds from now on, instead of a box of its own.
  void WrapMembers();
  bool WrapsMembers() const { return wraps; }
  /// Places the members, now and whenever one of them hides, shows or changes its size.
  void EnsureLayout();

  Flow flow{.alignment = {0.5f, 0.5f}};

 protected:
  void OnHeldChanged() override { EnsureLayout(); }
  void OnHeldMoved() override;
  void FollowResize(Vec2 holderGrowth) override;
  void OnResized(Vec2) override { EnsureLayout(); }

 private:
  void PlaceMembers();
  void TakeBounds();

  bool wraps = false;
};

}  // namespace ui
