// A component as a template describes it. Templates name this twin after the component's kind: "UnitComponent_ECS".
#pragma once

#include <functional>
#include <memory>

#include "ecs/core/EcsEntity.h"
#include "engine/scene/Behaviour.h"

class EcsSceneComponent final : public Behaviour {
 public:
  /// All that differs between the kinds of component.
  struct Kind {
    EcsComponent* (*copy)(const EcsComponent& original);
    void (*read)(EcsComponent& component, json::FieldReader& reader);
  };

  EcsSceneComponent(const Kind& kind, const EcsComponent& values) : kind(kind), authored(kind.copy(values)) {}

  /// Gives the entity a new component with the authored values. `adjust`, if set, sees it before any system does.
  void AddCom(Ptr<EcsEntity> entity, const std::function<void(Ptr<EcsComponent>)>& adjust) const;

  EcsComponent& Authored() { return *authored; }
  /// The same values, on no node.
  std::shared_ptr<EcsSceneComponent> DetachedCopy() const;

  void ReadFields(json::FieldReader& reader) override { kind.read(*authored, reader); }
  void CopyFields(const Behaviour& original, const NodeCopy&) override;

 private:
  const Kind& kind;
  std::unique_ptr<EcsComponent> authored;
};
