// The least of a render system: it gives an entity its node and takes it back.
#pragma once

#include "ecs/components/Render3DComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/game/GameCore.h"
#include "ecs/game/GameElementCreator.h"
#include "engine/scene/Node.h"

struct NodeLender : EcsSystem {
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override {
    if (const Ptr<Render3DComponent> render = component->As<Render3DComponent>()) {
      render->sp = GameCore::Elements()->Creat3DRender(render->prefabName, entity->Get<TransformComponent>()->pos);
    }
  }
  void OnRemoveComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) override {
    if (const auto render = component->As<Render3DComponent>()) GameCore::Elements()->Remove3DRender(render->sp);
  }
};
