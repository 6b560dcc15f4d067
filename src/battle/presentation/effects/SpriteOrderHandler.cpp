/*
 * Each fixed update sets the drawing order, from the target's z or from useOrder, and then the
 * layer. A fixed order or a layer name is written only when it changes, whereas the depth is
 * worked out every time.
 */
#include "battle/presentation/effects/SpriteOrderHandler.h"

REGISTER_BEHAVIOUR(SpriteOrderHandler);

namespace {

constexpr float kOrdersPerUnit = 1000;

}  // namespace

void SpriteOrderHandler::OnFixedUpdate() {
  if (useOrder == kByDepth) {
    FreshOrderByYPos();
  } else if (std::exchange(nowOrder, useOrder) != useOrder) {
    SetListOrder(useOrder);
  }
  if (useLayerName == nowLayerName) return;
  nowLayerName = useLayerName;
  for (const Ref<Visual>& visual : list) visual->layer = useLayerName;
}

void SpriteOrderHandler::FreshOrderByYPos() {
  if (!target) return;
  // A larger z gives a lower order: with offset 0, z 1.5 gives -1500 and z 2 gives -2000.
  const int order = offset - ToInt(target->WorldPosition().z * kOrdersPerUnit);
  if (useSortingGroup) {
    sortingGroup->order = order;
  } else {
    SetListOrder(order);
  }
}

void SpriteOrderHandler::SetListOrder(int order) {
  for (const Ref<Visual>& visual : list) visual->order = order;
}
