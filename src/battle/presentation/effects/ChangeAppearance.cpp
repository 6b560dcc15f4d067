/*
 * Sets the glaze of every visual under the node to 1 and tweens it evenly down to 0. A new flash
 * or a disable kills the running tween first, so that an old fade can't overwrite the new value.
 */
#include "battle/presentation/effects/ChangeAppearance.h"

#include "engine/scene/visuals/Visual.h"

REGISTER_BEHAVIOUR(ChangeAppearance);

namespace {

constexpr float kWhiteFadeSeconds = 1.5f;

}  // namespace

void ChangeAppearance::FlashingWhite() {
  if (!IsRunning()) return;
  fade.Kill();
  SetMaterialsColor(1);
  fade = Tween::Start(this, kWhiteFadeSeconds, [this](float share) { SetMaterialsColor(1 - share); });
  fade.Easing(Ease::Linear);
}

void ChangeAppearance::SetMaterialsColor(float value) {
  for (const Ptr<Visual> visual : GetNode()->GetAllInTree<Visual>()) visual->OwnMaterial().glaze = value;
}

void ChangeAppearance::OnDisable() {
  fade.Kill();
  SetMaterialsColor(0);
}
