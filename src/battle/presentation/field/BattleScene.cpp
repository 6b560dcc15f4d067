/*
 * Moves the mask's alpha towards 1 or 0 each frame, half a second for the whole way, and writes
 * nothing once it is there.
 */
#include "battle/presentation/field/BattleScene.h"

#include "engine/core/Time.h"

REGISTER_BEHAVIOUR(BattleScene);

namespace {

constexpr float kMaskFadeRate = 2;
constexpr float kMaskedLength = 18;
constexpr float kMaskedShareOfTexture = 0.392f;

}  // namespace

void BattleScene::SetMaskGroundDis(float dis) {
  // The offset grows with the distance: 18 shifts the texture by -0.392, and 9 by -0.196.
  mask->OwnMaterial().textureOffset = {0, dis / kMaskedLength * -kMaskedShareOfTexture};
}

void BattleScene::OnUpdate() {
  const float goal = show ? 1 : 0;
  if (nowShowMaskValue == goal) return;
  nowShowMaskValue = MoveTowards(nowShowMaskValue, goal, kMaskFadeRate * Time::Delta());
  mask->OwnMaterial().alpha = nowShowMaskValue;
}
