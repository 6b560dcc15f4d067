// A component as a template describes it. Every kind has such a twin, named after it: "UnitComponent_ECS".
#pragma once

#include <functional>
#include <memory>

#include "ecs/core/EcsEntity.h"
#include "engine/scene/Behaviour.h"

class EcsSceneComponent : public Behaviour {
 public:
  /// Gives the entity a new component with the authored values. `adjust`, if set, sees it before any system does.
  void AddCom(Ptr<EcsEntity> entity, const std::function<void(Ptr<EcsComponent>)>& adjust) const {
    std::unique_ptr<EcsComponent> component = NewComponent();
    if (adjust) adjust(component);
    entity->AddComponent(std::move(component));
  }

  virtual EcsComponent& Authored() = 0;
  /// The same values, on no node.
  virtual std::shared_ptr<EcsSceneComponent> DetachedCopy() const = 0;

 private:
  virtual std::unique_ptr<EcsComponent> NewComponent() const = 0;
};
