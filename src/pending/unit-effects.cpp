// What CommonEffectComponent forwards to the flash, grey, skin and order behaviours, which are not built yet.
#include "ecs/components/CommonEffectComponent.h"
#include "pending/Pending.h"

PENDING void CommonEffectComponent::SetSkin(std::string_view) { NotBuiltYet(); }
PENDING void CommonEffectComponent::SetGray(float) { NotBuiltYet(); }
PENDING void CommonEffectComponent::FlashingWhite() { NotBuiltYet(); }
PENDING void CommonEffectComponent::Flash(float, float, bool) { NotBuiltYet(); }
PENDING void CommonEffectComponent::SetOrder(int) { NotBuiltYet(); }
PENDING void CommonEffectComponent::SetOrder(const CommonEffectComponent&) { NotBuiltYet(); }
PENDING void CommonEffectComponent::SetOrderName(std::string_view) { NotBuiltYet(); }
