/*
 * Scrolls the line's texture a step each frame and tiles it by the parent's length, so a longer
 * line repeats the pattern and does not stretch it.
 */
#include "battle/presentation/board/CombieLine.h"

#include "engine/scene/visuals/Visual.h"

REGISTER_BEHAVIOUR(CombieLine);

namespace {

constexpr float kScrollPerFrame = 0.05f;
constexpr float kRepeatsPerScale = 6;

}  // namespace

void CombieLine::SetColor(Color color) { GetNode()->Get<Visual>()->OwnMaterial().tint = color; }

void CombieLine::OnUpdate() {
  Material& material = GetNode()->Get<Visual>()->OwnMaterial();
  // Wrapping with fmod keeps the offset between -1 and 0, so it never grows large.
  material.textureOffset = {0, std::fmod(material.textureOffset.y - kScrollPerFrame, 1.0f)};
  material.textureScale = {1, GetNode()->Parent()->localScale.z * kRepeatsPerScale};
}
