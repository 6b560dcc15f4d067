/*
 * Lays out sibling widgets without being their parent: it can place them by its flow, take its box
 * from them, or both, in that order, so that the box fits the new places.
 */
#include "toolkit/Group.h"

namespace ui {

void Group::WrapMembers() {
  wraps = true;
  TakeBounds();
}

void Group::EnsureLayout() {
  if (flow.kind != Flow::Kind::None) PlaceMembers();
  if (wraps) TakeBounds();
}

void Group::OnHeldMoved() {
  if (wraps) TakeBounds();
}

void Group::FollowResize(Vec2 holderGrowth) {
  if (!wraps) return Widget::FollowResize(holderGrowth);
  for (Widget* member : Held()) member->FollowResize(holderGrowth);
}

void Group::PlaceMembers() {
  std::vector<Widget*> members;
  std::vector<Vec2> sizes;
  for (Widget* member : Held()) {
    if (!member->ShowsByItself()) continue;
    members.push_back(member);
    sizes.push_back(member->Size());
  }
  const std::vector<Vec2> corners = flow.Place(sizes, Size()).corners;
  for (size_t i = 0; i < members.size(); ++i) members[i]->SetTopLeft(TopLeft() + corners[i]);
}

void Group::TakeBounds() {
  // Without members the bounds would stay infinite.
  if (Held().empty()) return;
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  // Hidden members count here, unlike in PlaceMembers.
  for (const Widget* member : Held()) {
    low = glm::min(low, member->TopLeft());
    high = glm::max(high, member->TopLeft() + member->Size());
  }
  SetBoxOnly(low, high - low);
}

}  // namespace ui
