/*
 * Applies jumps to the pooled node, which must be set before these calls; the saved steps are
 * touched only while `lerp` is on.
 */
#include "ecs/components/Render3DComponent.h"

#include "engine/scene/Node.h"

void Render3DComponent::SetScale(Vec3 scale) {
  if (banScale) return;
  sp->localScale = scale * baseScale;
  // The slots leave out `baseScale`: a scale of 2 with a `baseScale` of 1.5 puts 3 on the node but
  // 2 here.
  if (lerp) scaleSave.fill(scale);
}

void Render3DComponent::SetPos(Vec3 pos) {
  if (lerp) posSave.fill(pos);
  if (addYByPosZ) pos.y += sp->localPosition.z * mapscaleyByz;
  sp->localPosition = pos;
}

void Render3DComponent::SetAngle(Vec3 angle) {
  if (banAngle) return;
  sp->SetLocalAngles(angle);
  // Read back from the node, so the angles must be set first.
  if (lerp) rotationSave.fill(sp->LocalRotation());
}
