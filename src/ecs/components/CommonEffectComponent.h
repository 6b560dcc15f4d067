// The behaviours that flash, shake, grey, reskin and sort a unit's picture; any may be absent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

class AtkEffectPoint;
class ChangeAppearance;
class ChangeGray;
class ChangeSkin;
class ShakeEffect;
class SpriteFlash;
class SpriteOrderHandler;

struct CommonEffectComponent : ComponentOf<ComponentId::CommonEffectComponent> {
  std::vector<Ref<SpriteFlash>> list;
  std::vector<Ref<ShakeEffect>> shakeEffects;
  Ref<SpriteOrderHandler> orderHandler;
  Ref<ChangeAppearance> changeAppearance;
  Ref<AtkEffectPoint> atkEffectPoint;
  Ref<ChangeGray> changeGray;
  Ref<ChangeSkin> changeSkin;

  int rareLightEffect = -1;  ///< An effect entity, destroyed when this component goes.
  int rare = 1;

  void SetRareLightEffect(int newRare) { rare = newRare; }
  void SetSkin(std::string_view key);
  /// 0 restores the normal look.
  void SetGray(float value);
  void FlashingWhite();
  void Flash(float time, float delay, bool useAni);
  void Shake(float x, float y, float z, float time, float shakeDue);
  void SetOrder(int order);
  /// Sorts this unit where the other is sorted.
  void SetOrder(const CommonEffectComponent& other);
  void SetOrderName(std::string_view name);

  JSON_FIELDS(rareLightEffect, rare)
};
