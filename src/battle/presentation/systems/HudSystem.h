// Keeps the units' bars over their heads, and sends up the numbers that combat has queued.
#pragma once

#include "ecs/core/EcsSystem.h"

class HudUI;
struct HudComponent;

class HudSystem : public EcsSystem {
 public:
  /// Hides every unit's health bar, until the next battle.
  static inline bool banAll = false;

  /// The entries that give the unit an extra effect. The bars show none of them yet.
  static std::vector<std::string> FreshAddEffect(const EcsEntity& entity);

  void Init() override;
  void Update() override;
  void Destroy() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  void CreateBars(const EcsEntity& entity, HudComponent& hud);
  void DealHudUpdate();
  void DealCommanderUpdate();
  void ShowNumbers(const HudComponent& hud, int team);

  EcsMatcher group;
  EcsMatcher commanders;
  Ref<HudUI> ui;
};
