// Re-rolls the endless mode's offer, but for the cards that the player has locked.
#pragma once

#include "engine/core/Routine.h"
#include "kernel/ui/GameScreen.h"
#include "ui/screens/lobby/endless/OfferSlots.h"

class UI_EndlessRefUI;

class EndlessRefUI : public GameScreen<UI_EndlessRefUI> {
 public:
  static constexpr std::string_view UIName = "EndlessRefUI";

 private:
  void OnLoad() override;
  void Update() override;

  void ShowLocks();
  void ToggleLock(EndlockType kind, int index);
  void InitBtnInfo();
  void RerollFree();
  void Reroll(bool isAd);
  Routine Reveal();
  /// Nothing can be tapped while the new offer is being revealed.
  void SetRevealing(bool isRevealing);
  void Confirm();

  OfferSlots slots;
};
