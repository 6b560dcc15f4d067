/*
 * Starts the flights of granted items on the ResFlyEffectUI layer and tells counters what to show
 * meanwhile. ShowFlyByItemDatas sends each item to the animation that fits its type, and the
 * counter getters ask the matching effect on the same layer. A touch block can be requested ahead
 * of a flight: BanTouchWhenFly leaves a flag that the next ShowFlyByItemDatas call uses up.
 * Without the layer on display nothing flies, counters give the owned amount and touches are free.
 */
#include "kernel/ui/common/FlyEffects.h"

#include <map>
#include <set>
#include <utility>

#include "config/vocabulary/UserItemType.h"
#include "engine/core/Resettable.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/save/UserData.h"
#include "ui/screens/lobby/rewards/ResFlyEffectUI.h"

namespace UICommon_Utility {
namespace {

Resettable<bool> bantouchWhenFly;

// The member pointer picks one counter's effect on the layer. Its total is used only while it
// animates; at rest, or without the layer, the owned amount is the answer.
int CounterValue(int owned, GetCoinEffectUIComponent ResFlyEffectUI::*counterEffect) {
  const Ptr<ResFlyEffectUI> layer = ShownUI<ResFlyEffectUI>();
  const Ptr<GetCoinEffectUIComponent> effect = layer ? &((*layer).*counterEffect) : nullptr;
  return effect && effect->IsAni() ? effect->GetTotalCount(owned) : owned;
}

void StartFlight(ResFlyEffectUI& layer, const ItemPtr& item, Vec2 cardStart) {
  using namespace UserItemType;
  using Layer = ResFlyEffectUI;
  static const std::map<std::string_view, void (Layer::*)(int)> swarms = {
      {Coin, &Layer::ShowAddCoinAni},
      {Gem, &Layer::ShowAddGemAni},
      {NoAdCoupon, &Layer::ShowAddNoAdAni},
      {Energy, &Layer::ShowAddEnergyAni},
      {Exp, &Layer::ShowAddExpAni},
      {DailyAp, &Layer::ShowAddApAni},
      {WeeklyAp, &Layer::ShowAddApAni},
      {SignInAp, &Layer::ShowAddApAni},
      {DailyLevelAp, &Layer::ShowAddDailyLevelApAni},
      {Holiday1TaskAp, &Layer::ShowAddNewYearTimeActivityApAni},
      {Holiday1Currency1, &Layer::ShowAddHoliday1Currency1Ani},
      {Holiday1Currency2, &Layer::ShowAddHoliday1Currency2Ani},
      {Holiday1Currency3, &Layer::ShowAddHoliday1Currency3Ani},
      {Holiday2Currency1, &Layer::ShowAddHoliday2Currency1Ani},
      {Holiday2Currency2, &Layer::ShowAddHoliday2Currency2Ani},
      {Holiday2Currency3, &Layer::ShowAddHoliday2Currency3Ani},
      {ThemeChallengeTaskAp, &Layer::ShowAddCycleActivityApAni},
      {EndlessPassAp, &Layer::ShowAddEndlessApAni},
  };
  static const std::set<std::string_view> cards = {Hero,         King,         HeroRank,    HeroSplinter,
                                                   KingSplinter, Kingfragment, CastleStone, FunGear,
                                                   Head,         HeadFrame,    KingCoupon,  GearCoupon};

  // Swarms take just the amount, so the start point matters only for cards. A type in neither
  // table is skipped without a flight.
  if (const auto swarm = swarms.find(item->type); swarm != swarms.end()) {
    (layer.*swarm->second)(item->count);
  } else if (cards.contains(item->type)) {
    layer.ShowAddItemAni(item, cardStart.x, cardStart.y);
  }
}

}  // namespace

int GetCoinUICount() {
  return CounterValue(UserItemData_Utility::GetItemCount(UserItemType::Coin), &ResFlyEffectUI::coinEffect);
}

int GetGemUICount() {
  return CounterValue(UserItemData_Utility::GetItemCount(UserItemType::Gem), &ResFlyEffectUI::gemEffect);
}

int GetEnergyUICount() {
  return CounterValue(UserItemData_Utility::GetItemCount(UserItemType::Energy), &ResFlyEffectUI::energyEffect);
}

int GetNoAdUICount() {
  return CounterValue(UserItemData_Utility::GetItemCount(UserItemType::NoAdCoupon), &ResFlyEffectUI::noAdEffect);
}

// Experience is read from the player's level record, not through GetItemCount like the others.
int GetExpUICount() { return CounterValue(UserDoc().userExpLevel.exp, &ResFlyEffectUI::expEffect); }

void ShowFlyByItemDatas(const ItemList& list, bool banTouch, float startPosX, float startPosY) {
  // The flag is cleared before the layer is looked for, so a request is used up even when nothing
  // can fly, and doesn't linger to block a later flight.
  const bool wasAskedToBan = std::exchange(*bantouchWhenFly, false);
  const Ptr<ResFlyEffectUI> layer = ShownUI<ResFlyEffectUI>();
  if (!layer) return;
  for (const ItemPtr& item : list) StartFlight(*layer, item, {startPosX, startPosY});
  if (banTouch || wasAskedToBan) layer->BanTouchWhenFly();
}

void SetApPos(Vec2 pos) {
  if (const Ptr<ResFlyEffectUI> layer = GetUI<ResFlyEffectUI>()) layer->appos = pos;
}

void SetCycleApPos(Vec2 pos) {
  if (const Ptr<ResFlyEffectUI> layer = GetUI<ResFlyEffectUI>()) layer->cycleAppos = pos;
}

void BanTouchWhenFly() {
  // The flag is set even when the layer is told to block at once, so that the next batch of items
  // asks for the block again.
  bantouchWhenFly = true;
  if (const Ptr<ResFlyEffectUI> layer = ShownUI<ResFlyEffectUI>()) layer->BanTouchWhenFly();
}

bool IsFlyingCanTouch() {
  const Ptr<ResFlyEffectUI> layer = ShownUI<ResFlyEffectUI>();
  return !layer || layer->IsCanTouch();
}

}  // namespace UICommon_Utility
