/*
 * Hands each request to the behaviour that carries it out and skips those that are unset, so
 * callers need no checks of their own. Flashes and shakes reach every entry of their lists.
 */
#include "ecs/components/CommonEffectComponent.h"

#include "battle/presentation/effects/ChangeAppearance.h"
#include "battle/presentation/effects/ChangeGray.h"
#include "battle/presentation/effects/ChangeSkin.h"
#include "battle/presentation/effects/ShakeEffect.h"
#include "battle/presentation/effects/SpriteFlash.h"
#include "battle/presentation/effects/SpriteOrderHandler.h"

void CommonEffectComponent::SetSkin(std::string_view key) {
  if (changeSkin) changeSkin->SetSkin(key);
}

void CommonEffectComponent::SetGray(float value) {
  if (!changeGray) return;
  // Only exactly 0 restores the look; 0.01 still goes through SetGray.
  if (value == 0) {
    changeGray->SetNormal();
  } else {
    changeGray->SetGray(value);
  }
}

void CommonEffectComponent::FlashingWhite() {
  if (changeAppearance) changeAppearance->FlashingWhite();
}

void CommonEffectComponent::Flash(float time, float delay, bool useAni) {
  for (const Ref<SpriteFlash>& flash : list) {
    if (!flash) continue;
    // Flash takes no argument for this, so the mode is set on the behaviour before the call.
    flash->ani = useAni;
    flash->Flash(time, delay);
  }
}

void CommonEffectComponent::Shake(float x, float y, float z, float time, float shakeDue) {
  for (const Ref<ShakeEffect>& effect : shakeEffects) {
    if (effect) effect->BigShake(x, y, z, time, shakeDue);
  }
}

void CommonEffectComponent::SetOrder(int order) {
  if (orderHandler) orderHandler->useOrder = order;
}

// Copies the number once: later changes to the other's order do not carry over, nor does its layer
// name. If the other has no handler, this order stays.
void CommonEffectComponent::SetOrder(const CommonEffectComponent& other) {
  if (other.orderHandler) SetOrder(other.orderHandler->useOrder);
}

void CommonEffectComponent::SetOrderName(std::string_view name) {
  if (orderHandler) orderHandler->useLayerName = name;
}
