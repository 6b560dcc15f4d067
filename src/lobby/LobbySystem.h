// Drives the lobby for one visit: its bars and tabs, what pops up, its red dots and jumps, and the change of day.
#pragma once

#include <cstdint>

#include "ecs/core/EcsSystem.h"
#include "engine/core/Resettable.h"
#include "lobby/LobbyJumps.h"
#include "lobby/ShowChain.h"

struct LobbyUIComponent;

class LobbySystem : public EcsSystem {
 public:
  void Update() override;
  void OnAddComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;
  void OnRemoveComponent(Ptr<EcsEntity> entity, Ptr<EcsComponent> component) override;

 private:
  void InitUI(LobbyUIComponent& lobby);
  void DealTabAndPage(LobbyUIComponent& lobby);
  void ShowPage(int tab);
  void InitRedPoin();
  void OnlineAcrossSky();

  ShowChain showChain;
  LobbyJumps jumps;
  float time = 0;        ///< Since the red dots were set.
  float secondTime = 0;  ///< Since the events were checked.
  /// A moment of the day whose resets have run; 0 until the first check. It outlives the visit, so that a midnight
  /// passed in battle counts too.
  static inline Resettable<int64_t> loginTime;
};
