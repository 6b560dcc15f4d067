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
  void RunGuide(const LobbyGuides::Guide& guide);
  bool TryClaim(const LobbyGuides::Guide& guide);
  void Apply(LobbyGuides::Next next, std::string_view key);
  void Free();
  void LetGoOfParkedFinger();
  static void DisarmFreeActions();

  /// Holds back the holiday pop-ups and passes that the lobby opens while the slot is taken.
  void OtherUIDeal();
  void HoldBack(std::vector<std::string>& waitList, std::string_view screen);
  void ShowOneHeldBack(std::vector<std::string>& waitList, std::string_view kind);
  /// Oldest first, each once.
  static void EnqueueWaitShowActivityType(std::vector<std::string>& waitList, std::string_view activityType);
  /// Empty if there is none.
  static std::string DequeueWaitShowActivityType(std::vector<std::string>& waitList);

  std::vector<LobbyGuides::Guide> guides;
  std::vector<LobbyGuides::Guide> holidayGuides[2];
  int listIndex = -1;
  std::vector<std::string> waitShowTimeActivityPopUpTypes;  ///< Their activity types.
  std::vector<std::string> waitShowTimeActivityFunTypes;
};
