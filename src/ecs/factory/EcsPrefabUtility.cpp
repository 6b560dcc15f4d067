/*
 * Queues template assets for loading and builds entities from the loaded templates. The builders
 * that take a position hand a small callback to the one CreatPrefabEntity that takes a callback,
 * which does the real work. Each transform gets the template's placing first and the caller's
 * changes second, so the caller's values win.
 */
#include "ecs/factory/EcsPrefabUtility.h"

#include "ecs/authoring/EcsSceneComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/factory/PrefabName.h"
#include "ecs/factory/PrefabRes.h"
#include "ecs/game/GameCore.h"
#include "ecs/game/GameElementCreator.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "kernel/resources/ResDataCreator.h"

namespace {

// An angle or scale left empty keeps the template's own.
struct Placing {
  Vec3 pos;
  std::optional<Vec3> angle;
  std::optional<Vec3> scale;
};

// Its callback runs after the template's placing has been applied, so the value_or fallbacks below
// read the template's angles and scale.
Ptr<EcsEntity> CreatPlacedEntity(std::string_view prefabName, const Placing& placing) {
  return EcsPrefabUtility::CreatPrefabEntity(prefabName, [&placing](Ptr<EcsComponent> component) {
    const Ptr<TransformComponent> transform = component->As<TransformComponent>();
    if (!transform) return;
    transform->MoveTo(placing.pos);
    transform->eulerAngles = placing.angle.value_or(transform->eulerAngles);
    transform->Resize(placing.scale.value_or(transform->scale));
  });
}

}  // namespace

namespace EcsPrefabUtility {

void LoadAllPrefabRes(ResDataCreator& loader) {
  for (const std::string_view name : PrefabName::AllPrefabList()) LoadByPrefabName(loader, name);
}

void LoadAllPrefabRes(ResDataCreator& loader, std::string_view folderStr) {
  // "Base" becomes "Base_", which is found in "Base_MyRule" but not in "Baseline_X".
  const std::string folder = std::string(folderStr) + '_';
  for (const std::string_view name : PrefabName::AllPrefabList()) {
    if (Contains(name, folder)) LoadByPrefabName(loader, name);
  }
}

void LoadByPrefabName(ResDataCreator& loader, std::string_view prefabName) {
  if (const std::string path = PrefabRes::GetRes(prefabName); !path.empty()) loader.AddPrefab(path);
}

Ptr<EcsEntity> CreatPrefabEntity(std::string_view prefabName, const AddComFunction& adjust) {
  const Ptr<const EcsPrefabData> prefab = GameCore::Elements()->GetPrefabData(prefabName);
  if (!prefab) return nullptr;

  // This holds `adjust` by reference, so it must not be kept beyond this call.
  const AddComFunction placeAndAdjust = [prefab, &adjust](Ptr<EcsComponent> component) {
    if (const Ptr<TransformComponent> transform = component->As<TransformComponent>()) {
      transform->MoveTo(prefab->templateNode->localPosition);
      transform->eulerAngles = prefab->templateNode->LocalAngles();
      transform->Resize(prefab->templateNode->localScale);
    }
    // An empty std::function throws when called, and the default argument is an empty one.
    if (adjust) adjust(component);
  };
  // The entity is made only once the template is known, so a missing template leaves no bare
  // entity in the world.
  const Ptr<EcsEntity> entity = GameCore::World()->CreatEntity();
  for (const auto& twin : prefab->coms) twin->AddCom(entity, placeAndAdjust);
  return entity;
}

Ptr<EcsEntity> CreatPrefabEntity(std::string_view prefabName, Vec3 pos) { return CreatPlacedEntity(prefabName, {pos}); }

Ptr<EcsEntity> CreatPrefabEntity(std::string_view prefabName, Vec3 pos, Vec3 angle) {
  return CreatPlacedEntity(prefabName, {pos, angle});
}

Ptr<EcsEntity> CreatPrefabEntity(std::string_view prefabName, Vec3 pos, Vec3 angle, Vec3 scale) {
  return CreatPlacedEntity(prefabName, {pos, angle, scale});
}

}  // namespace EcsPrefabUtility
