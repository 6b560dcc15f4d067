// Runs the lobby's tutorials, one at a time, for one visit. While one runs, it holds back the holiday screens that the
// lobby pushes, and shows them again once the slot is free and the main page is on top.
#pragma once

#include <string>
#include <vector>

#include "ecs/core/EcsSystem.h"
#include "lobby/tutorials/lobby/LobbyGuide.h"

class LobbyGuideSystem : public EcsSystem {
 public:
  LobbyGuideSystem();

  void Update() override;
  void Destroy() override;

  /// The guide slot: the key of the guide that runs and its step. Step 0 is a free slot; a step with no key is a
  /// slot parked until the lobby goes.
  int nowStep = 0;
  std::string nowGuiDance;

 private:
  struct HeldBack {
    std::string_view kind;  ///< "PopUpUI" or "FunUI".
    std::vector<std::string> types;
  };

  void RunGuide(const LobbyGuides::Guide& guide);
  bool TryClaim(const LobbyGuides::Guide& guide);
  void Apply(LobbyGuides::Next next, std::string_view key);
  void Free();
  void LetGoOfParkedFinger();
  static void DisarmFreeActions();

  void OtherUIDeal();
  void HoldBack(HeldBack& held, std::string_view screen);
  void ShowOneHeldBack(HeldBack& held);

  std::vector<LobbyGuides::Guide> guides;
  std::vector<LobbyGuides::Guide> holidayGuides[2];
  int listIndex = -1;
  HeldBack heldPopUps{"PopUpUI", {}};
  HeldBack heldPasses{"FunUI", {}};
};
