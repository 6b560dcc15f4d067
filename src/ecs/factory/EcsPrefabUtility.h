// Loads object templates and builds entities from them.
#pragma once

#include <functional>
#include <string_view>

#include "ecs/core/EcsEntity.h"
#include "engine/core/Math.h"

class ResDataCreator;

/// Sees each component of a new entity just before it is added, and so before any system does.
using AddComFunction = std::function<void(Ptr<EcsComponent>)>;

namespace EcsPrefabUtility {

void LoadAllPrefabRes(ResDataCreator& loader);
/// Queues the templates whose name contains `folderStr` and "_".
void LoadAllPrefabRes(ResDataCreator& loader, std::string_view folderStr);
/// A name outside the catalogue queues nothing.
void LoadByPrefabName(ResDataCreator& loader, std::string_view prefabName);

// These build an entity in the running game, placed as its template is unless told otherwise. A template that is not
// there gives a warning and null.
Ptr<EcsEntity> CreatPrefabEntity(std::string_view prefabName, const AddComFunction& adjust = nullptr);
Ptr<EcsEntity> CreatPrefabEntity(std::string_view prefabName, Vec3 pos);
Ptr<EcsEntity> CreatPrefabEntity(std::string_view prefabName, Vec3 pos, Vec3 angle);
Ptr<EcsEntity> CreatPrefabEntity(std::string_view prefabName, Vec3 pos, Vec3 angle, Vec3 scale);

}  // namespace EcsPrefabUtility
