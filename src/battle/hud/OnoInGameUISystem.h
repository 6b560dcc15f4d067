// Drives the duel's screens, and answers the player's touches on them.
#pragma once

#include "ecs/core/EcsSystem.h"

class InGameOnoMainUI;
struct OnoComponent;
struct OnoInGameUIComponent;

class OnoInGameUISystem : public EcsSystem {
 public:
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  OnoComponent& Duel() const;
  void InitUI();
  void WireHeroChoice();
  void WireHeroPanel();
  void LightOne(int index);
  void Describe(int star);
  void SetDoubleSpeed(bool isOn);

  // The three ways into the super form.
  void ChangeByEnergy();
  void ChangeByVideo();
  void ChangeByGems();
  void StarUp();

  Ref<OnoInGameUIComponent> hud;
};
