// The twins of all kinds of component, registered for templates to name.
#include "ecs/authoring/EcsSceneComponent.h"
#include "ecs/components/AIComponent.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/AutoDeathComponent.h"
#include "ecs/components/AutoDestoryComponent.h"
#include "ecs/components/BTFSMComponent.h"
#include "ecs/components/BossComponent.h"
#include "ecs/components/BuffComponent.h"
#include "ecs/components/BuffObjectComponent.h"
#include "ecs/components/BuffUnifyComponent.h"
#include "ecs/components/BulletAddBuffComponent.h"
#include "ecs/components/BulletComponent.h"
#include "ecs/components/BulletMoveToTargetComponent.h"
#include "ecs/components/BulletMoveToTargetPenetrationComponent.h"
#include "ecs/components/CallUnitAniComponent.h"
#include "ecs/components/CameraComponent.h"
#include "ecs/components/CameraSmallShakeComponent.h"
#include "ecs/components/ColliderComponent.h"
#include "ecs/components/CommanderComponent.h"
#include "ecs/components/CommanderHudComponent.h"
#include "ecs/components/CommonEffectComponent.h"
#include "ecs/components/DisappearExplodeComponent.h"
#include "ecs/components/EnemyDropComponent.h"
#include "ecs/components/FRigidComponent.h"
#include "ecs/components/FollowComponent.h"
#include "ecs/components/FormationCombieLineComponent.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationGridAddRougeEffectComponent.h"
#include "ecs/components/FormationRoleComponent.h"
#include "ecs/components/FormationRoleWaitUnitComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/FuryComponent.h"
#include "ecs/components/GameObjComponent.h"
#include "ecs/components/GateComponent.h"
#include "ecs/components/Hero10011ProtectAOEDmgComponent.h"
#include "ecs/components/HudComponent.h"
#include "ecs/components/KingComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/LobbyUIComponent.h"
#include "ecs/components/MachineComponent.h"
#include "ecs/components/MainInGameUIComponent.h"
#include "ecs/components/ManpowerComponent.h"
#include "ecs/components/MapCreatorComponent.h"
#include "ecs/components/OnoComponent.h"
#include "ecs/components/OnoInGameUIComponent.h"
#include "ecs/components/PlayerRecorderComponent.h"
#include "ecs/components/ProtectAOEDmgComponent.h"
#include "ecs/components/PvpInGameUIComponent.h"
#include "ecs/components/Render3DComponent.h"
#include "ecs/components/RoadEffectComponent.h"
#include "ecs/components/RogueChanceSubDmgComponent.h"
#include "ecs/components/RoleMoveTagetComponent.h"
#include "ecs/components/RuleComponent.h"
#include "ecs/components/ScreenShotComponent.h"
#include "ecs/components/ShadowComponent.h"
#include "ecs/components/ShotPointComponent.h"
#include "ecs/components/SkeletonSkinComponent.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/components/TeamSetPosComponent.h"
#include "ecs/components/TimeComponent.h"
#include "ecs/components/TransformComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/components/UnitCtrlComponent.h"
#include "ecs/components/WallComponent.h"
#include "engine/scene/BehaviourFields.h"

namespace {

// The answer for every field type that the specialization below does not match.
template <class Field>
constexpr bool kHoldsSharedRecords = false;
// Matches only a vector of shared_ptr. Copying such a vector copies the pointers, so the original
// and the copy would point to the same records.
template <class Record>
constexpr bool kHoldsSharedRecords<std::vector<std::shared_ptr<Record>>> = true;

// Holds the two operations that need the concrete type. EcsSceneComponent can then handle every
// component through the EcsComponent base, and the casts in here restore the type.
template <class Component>
constexpr EcsSceneComponent::Kind kKindOf = {
    .copy = [](const EcsComponent& original) -> EcsComponent* {
      // The cast is unchecked: the original must really be a Component, which MakeTwin ensures by
      // pairing the two. Nothing here keeps the new object, so the caller has to take ownership of
      // it.
      return new Component(static_cast<const Component&>(original));
    },
    .read =
        [](EcsComponent& component, json::FieldReader& reader) {
          // Records are the running game's to fill: authored ones would be shared by every entity of the template.
          auto readAuthored = [&reader]<class Field>(std::string_view name, Field& field) {
            // Decided at compile time for each field. A skipped field keeps the value that the
            // component was constructed with, and the reader is never instantiated for vectors of
            // shared records, so it need not support them.
            if constexpr (!kHoldsSharedRecords<Field>) reader(name, field);
          };
          // The visitor gets each field by reference, so what is read lands directly in the
          // component.
          static_cast<Component&>(component).VisitFields(readAuthored);
        },
};

// The twin starts from a default-constructed Component, so each component type listed in
// Components.inc needs a default constructor as well as a copy constructor.
template <class Component>
std::unique_ptr<Behaviour> MakeTwin() {
  // Both arguments must name the same type, since the functions in kKindOf cast to it without a
  // check.
  return std::make_unique<EcsSceneComponent>(kKindOf<Component>, Component());
}

// The array exists only so that its initializers run at program start; its values are not read.
// Each COMPONENT line of the included list becomes one element: COMPONENT(WallComponent) would
// register MakeTwin<WallComponent> as "WallComponent_ECS". A new component therefore needs its
// line in that list and its header included above, because the twin is built from the complete
// type.
[[maybe_unused]] const bool kTwinsRegistered[] = {
#define COMPONENT(name) BehaviourTypes::Add(#name "_ECS", MakeTwin<name>),
#include "ecs/core/Components.inc"
#undef COMPONENT
};

}  // namespace
