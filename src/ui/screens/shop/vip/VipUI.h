// The two membership cards: their perks and prices, and their daily rewards while they run.
#pragma once

#include "kernel/ui/GameScreen.h"

class UI_VipUI;
struct MembershipCard;

class VipUI : public GameScreen<UI_VipUI> {
 public:
  static constexpr std::string_view UIName = "VipUI";

  void RefreshItem();

 private:
  void OnLoad() override;
  void Update() override;
  template <class CardView>
  void WireCard(CardView& panel, MembershipCard card);
  void ClaimToday(MembershipCard card);

  float time = 0;
};
