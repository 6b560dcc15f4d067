/*
 * Writes one grey value to every visual under the node, and skips the walk through the tree when
 * the value is unchanged.
 */
#include "battle/presentation/effects/ChangeGray.h"

#include "engine/scene/visuals/Visual.h"

REGISTER_BEHAVIOUR(ChangeGray);

void ChangeGray::SetGray(float value) {
  if (std::exchange(oldGrayValue, value) == value) return;
  for (const Ptr<Visual> visual : GetNode()->GetAllInTree<Visual>()) visual->OwnMaterial().grey = value;
}
