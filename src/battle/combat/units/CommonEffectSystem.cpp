/*
 * Looks up, when a CommonEffectComponent is added, the behaviours in the unit's picture and keeps
 * them in it. That is the one time they are looked up here, so the picture must be in place by
 * then; without one the component's fields stay as they were.
 */
#include "battle/combat/units/CommonEffectSystem.h"

#include "battle/combat/units/EntityPicture.h"
#include "battle/presentation/effects/ChangeAppearance.h"
#include "battle/presentation/effects/ChangeGray.h"
#include "battle/presentation/effects/ChangeSkin.h"
#include "battle/presentation/effects/ShakeEffect.h"
#include "battle/presentation/effects/SpriteFlash.h"
#include "battle/presentation/effects/SpriteOrderHandler.h"
#include "battle/presentation/scene/Markers.h"
#include "ecs/components/CommonEffectComponent.h"

REGISTER_SYSTEM(CommonEffectSystem);

namespace {

template <class T>
std::vector<Ref<T>> AllBehavioursIn(const Node& picture) {
  const std::vector<Ptr<T>> found = picture.GetAllInTree<T>();
  return {found.begin(), found.end()};
}

}  // namespace

void CommonEffectSystem::OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) {
  const Ptr<CommonEffectComponent> effects = component->As<CommonEffectComponent>();
  const Ptr<Node> picture = effects ? PictureOf(entity) : nullptr;
  if (!picture) return;
  effects->list = AllBehavioursIn<SpriteFlash>(*picture);
  effects->shakeEffects = AllBehavioursIn<ShakeEffect>(*picture);
  // The order handler may sit anywhere in the picture's tree, while the behaviours below are asked
  // of the picture node itself.
  effects->orderHandler = picture->GetInTree<SpriteOrderHandler>();
  effects->changeAppearance = picture->Get<ChangeAppearance>();
  effects->changeGray = picture->Get<ChangeGray>();
  effects->atkEffectPoint = picture->Get<AtkEffectPoint>();
  effects->changeSkin = picture->Get<ChangeSkin>();
}

void CommonEffectSystem::OnRemoveComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  // The light is an entity of its own, known by its id, so it has to be taken away separately.
  if (const auto effects = component->As<CommonEffectComponent>())
    world->TryDestoryEntityByID(effects->rareLightEffect);
}
