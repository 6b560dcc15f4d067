/*
 * Walks the nodes once from the root down, handing each its inherited transform, tint and depth,
 * and collects running visuals as items, where a sort group keeps its members in a nested list.
 * Drawing comes later: it sorts each list by itself and recurses into groups. Items point into the
 * tree and the lens is a reference, so both must outlive the walk.
 */
#include "engine/scene/visuals/SceneWalk.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/Node.h"

SceneWalk::SceneWalk(const Node& root, const Lens& lens, Color tint) : lens(lens) {
  if (root.IsActiveInScene()) Visit(root, {.transform = lens.worldToView, .tint = tint}, items);
}

SceneWalk::Inherited SceneWalk::Descend(const Node& node, Inherited state) {
  state.scale *= node.localScale;
  state.tint = state.tint * node.tint;
  if (node.billboard) {
    // A billboard takes its position from its parent's transform but keeps only its own roll, so
    // the fresh transform needs the whole accumulated scale.
    const Rotation roll = Rotation::FromAngles({0, 0, node.LocalAngles().z});
    state.transform = Transform::Of(state.transform.Point(node.localPosition), roll, state.scale);
  } else {
    state.transform = state.transform * node.LocalTransform();
  }
  // Depth is taken before the flag is set, so an outermost billboard gets its own depth and its
  // descendants inherit that.
  if (!state.depthIsFixed) state.depth = state.transform.origin.z;
  state.depthIsFixed |= node.billboard;
  return state;
}

void SceneWalk::Visit(const Node& node, const Inherited& above, std::vector<Item>& list) {
  Inherited state = Descend(node, above);
  if (state.tint.a <= 0) return;

  const auto isGroup = [](const auto& behaviour) {
    return behaviour->HowDrawn() == Behaviour::Drawn::kSortGroup || behaviour->HowDrawn() == Behaviour::Drawn::kCanvas;
  };
  const auto found = std::ranges::find_if(node.behaviours, isGroup);
  if (found == node.behaviours.end()) return VisitContents(node, state, list);
  const auto* group = static_cast<const SortGroup*>(found->get());
  // Comes before the running check, so a stopped canvas still measures in pixels.
  if (group->HowDrawn() == Behaviour::Drawn::kCanvas) state.unitsPerPixel = 1;
  if (!group->IsRunning()) return VisitContents(node, state, list);

  state.depthIsFixed = true;
  // The reference to the new item's members stays valid, as the recursion appends to that nested
  // list and not to this one.
  list.push_back({group, nullptr, state});
  VisitContents(node, state, list.back().members);
}

void SceneWalk::VisitContents(const Node& node, const Inherited& state, std::vector<Item>& list) {
  for (const auto& behaviour : node.behaviours) {
    if (behaviour->HowDrawn() != Behaviour::Drawn::kVisual) continue;
    const auto* visual = static_cast<const Visual*>(behaviour.get());
    if (visual->IsRunning() && lens.IsInFront(state.transform.origin)) list.push_back({visual, visual, state});
  }
  for (const auto& child : node.children) {
    if (child->active && !child->inUi) Visit(*child, state, list);
  }
}

void SceneWalk::Draw(const std::vector<Item>& list, Batcher& batcher, float grey) const {
  std::vector<const Item*> backToFront;
  backToFront.reserve(list.size());
  for (const Item& item : list) backToFront.push_back(&item);
  std::ranges::stable_sort(backToFront, {}, [](const Item* item) {
    // Negated to draw the far first: depths 10 and 4 sort as -10 and -4.
    return std::tuple(item->sorted->layer, item->sorted->order, -item->state.depth);
  });

  for (const Item* item : backToFront) {
    const Inherited& state = item->state;
    if (item->visual) {
      item->visual->Draw({batcher, lens, state.transform, state.unitsPerPixel, state.tint, grey});
    } else {
      Draw(item->members, batcher, grey);
    }
  }
}
