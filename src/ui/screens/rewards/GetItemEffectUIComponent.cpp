/*
 * Sends reward cards to a target and tells the caller when one arrives. ShowEffect fills a pooled
 * or new card and launches it; Update moves the cards and, on the first landing, hands the stored
 * button to the stored callback.
 */
#include "ui/screens/rewards/GetItemEffectUIComponent.h"

#include "kernel/ui/common/RewardCells.h"
#include "views/UI_BattleGearBtn.h"
#include "views/UI_RewardItemAll.h"

void GetItemEffectUIComponent::Init(Ptr<ui::Component> layer) { parent = layer; }

void GetItemEffectUIComponent::ShowEffect(const ItemPtr& itemData, Vec2 startPos, Vec2 endPos, float scale,
                                          float offsetX, float offsetY, Ptr<UI_BattleGearBtn> btn, OnLanded action) {
  Ptr<UI_RewardItemAll> card = As<UI_RewardItemAll>(cards.TakeFromPool());
  if (!card) card = UI_RewardItemAll::CreateInstance();
  UICommon_Utility::FreshRewardItemAll(card, itemData);
  parent->AddChild(card);

  cards.scale = scale;
  cards.offset = {offsetX, offsetY};
  cards.Launch(card, startPos, endPos);
  // A call without a button or an action leaves the earlier one waiting.
  if (btn) gearBtn = btn;
  if (action) effectOverFun = std::move(action);
}

void GetItemEffectUIComponent::Update() {
  if (cards.Advance() == 0) return;
  // Both are cleared before the call, so the callback may launch another card with its own.
  // Several cards landing in one frame still cause one call.
  const Ptr<UI_BattleGearBtn> button = std::exchange(gearBtn, nullptr);
  CallIfSet(std::exchange(effectOverFun, {}), button);
}

void GetItemEffectUIComponent::Dispose() {
  cards.Dispose();
  effectOverFun = {};
  gearBtn = nullptr;
}
