/*
 * Sends icons flying to the counter of whatever the player has gained. Each currency method
 * settles an icon, a target and an action for the landing, and Fly starts the swarm on the
 * matching effect; single items go through itemEffect and OnCardLanded instead. Update moves all
 * the effects and unblocks touch once none is running. Several targets are remembered in members,
 * so a swarm can aim at a counter's last known position while its screen is hidden. Landing
 * actions look screens up again, as these may have closed during the flight.
 */
#include "ui/screens/lobby/rewards/ResFlyEffectUI.h"

#include "config/vocabulary/UserItemType.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "ui/screens/heroes/hero/HeroDetailUI.h"
#include "ui/screens/rewards/RewardReceiver.h"
#include "views/NewYearUI/UI_TimeActivityMainUI.h"
#include "views/NewYearUI/UI_TimeActivityTaskUI.h"
#include "views/UI_BottomUI.h"
#include "views/UI_CoverUI.h"
#include "views/UI_HeroDetailUI.h"
#include "views/UI_OptForDifficultyUI.h"
#include "views/UI_ResFlyEffectUI.h"
#include "views/UI_TaskUI.h"
#include "views/UI_TopUI.h"

REGISTER_SCREEN(ResFlyEffectUI);

namespace {

/// Null unless that screen is shown.
template <class View>
Ptr<View> ShownView(std::string_view uiName) {
  const Ptr<UILogicBase> screen = UIModule::Instance()->GetUI(uiName);
  return screen && screen->isShow ? As<View>(screen->Page()) : nullptr;
}

Ptr<UI_TopUI> TopBar() { return ShownView<UI_TopUI>("TopUI"); }
Ptr<UI_HeroDetailUI> HeroPage() { return ShownView<UI_HeroDetailUI>(HeroDetailUI::UIName); }

// Root coordinates are common to all screens, so icons drawn here can aim at widgets that belong
// to others.
Vec2 CentreOf(Ptr<const ui::Widget> widget) { return widget->LocalToRoot(widget->Size() / 2.0f); }

// Screens that are not shown, or that do not implement RewardReceiver, are passed over, so callers
// can name all the candidates.
void TellLanded(std::initializer_list<std::string_view> uiNames) {
  for (const std::string_view uiName : uiNames) {
    if (!UIModule::Instance()->IsShown(uiName)) continue;
    if (auto* screen = dynamic_cast<RewardReceiver*>(UIModule::Instance()->GetUI(uiName).Get()))
      screen->OnRewardLanded();
  }
}

/// Lets a copy of an icon flare up over it.
void Flash(Ptr<const ui::Widget> icon, std::string_view url, Ptr<ui::Loader> copy, Ptr<ui::Transition> flash) {
  copy->SetUrl(url);
  copy->SetSize(icon->Size());
  copy->SetPosition(CentreOf(icon));
  flash->Play();
}

// The icon is given as a member pointer and resolved only on landing; if the top bar is hidden by
// then, nothing flashes.
void FlashCounter(Ref<ui::Image> UI_TopUI::*icon, Ptr<ui::Loader> copy, Ptr<ui::Transition> flash) {
  if (const Ptr<UI_TopUI> bar = TopBar()) Flash((*bar).*icon, ((*bar).*icon)->Url(), copy, flash);
}

// The number of icons grows far more slowly than the amount: 7 gives 7 icons, 300 gives 20, 5000
// gives 25 and 5001 gives 30.
int IconCount(int amount) {
  if (amount <= 10) return amount;
  if (amount <= 1000) return 20;
  return amount <= 5000 ? 25 : 30;
}

// Both hubs use the same view class but show their counters in different widgets, so the screen's
// name decides. The slot runs from 0 to 2; at() throws for others while a hub is shown.
Ptr<ui::Widget> HolidayCounter(int slot) {
  if (const auto hub = ShownView<NewYearUI::UI_TimeActivityMainUI>("TimeActivityMainUI"))
    return std::array{hub->m_n48, hub->m_n47, hub->m_n46}.at(slot);
  if (const auto hub = ShownView<NewYearUI::UI_TimeActivityMainUI>("TimeActivityTwoMainUI")) {
    return std::array{hub->m_txt_Holiday1Currency1, hub->m_txt_Holiday1Currency2, hub->m_txt_Holiday1Currency3}.at(
        slot);
  }
  return nullptr;
}

void RefreshHolidayActivityCurrencyUI(int slot) {
  if (const auto hub = ShownView<NewYearUI::UI_TimeActivityMainUI>("TimeActivityMainUI")) {
    const std::array flashes{hub->m_FlashHoliday1Cureency1Anim, hub->m_FlashHoliday1Cureency2Anim,
                             hub->m_FlashHoliday1Cureency3Anim};
    flashes.at(slot)->Play();
  }
  TellLanded({"TimeActivityMainUI", "TimeActivityTwoMainUI", "TimeActivityRiskUI", "TimeActivityTwoRiskUI",
              "TimeActivityShopUI", "TimeActivityTwoShopUI"});
}

/// Null if the place that keeps such things is not on show.
Ptr<ui::Widget> CardTarget(std::string_view type) {
  using namespace UserItemType;
  // The order of these checks matters. An open hero page takes heroes and splinters before the
  // bottom bar is considered, and on the bar any type without a button of its own goes to the hero
  // button.
  if (type == Head || type == HeadFrame) return TopBar() ? Ptr<ui::Widget>(TopBar()->m_img_Head) : nullptr;
  if (HeroPage() && type == Hero) return HeroPage()->m_HeroItemIconTop;
  if (HeroPage() && type == HeroSplinter) return HeroPage()->m_HeroItemIcon;

  const Ptr<UI_BottomUI> bar = ShownView<UI_BottomUI>("BottomUI");
  if (!bar) return nullptr;
  if (type == GearCoupon || type == KingCoupon) return bar->m_BottomCom->m_tDivinationBtn;
  return type == King ? bar->m_BottomCom->m_tKingBtn : bar->m_BottomCom->m_tHeroBtn;
}

}  // namespace

void ResFlyEffectUI::OnLoad() {
  for (GetCoinEffectUIComponent* effect : effects) {
    *effect = {};
    effect->Init(view);
  }
  itemEffect.Init(view);
}

void ResFlyEffectUI::OnUnLoad() {
  for (GetCoinEffectUIComponent* effect : effects) effect->Dispose();
  itemEffect.Dispose();
}

void ResFlyEffectUI::Update() {
  for (GetCoinEffectUIComponent* effect : effects) effect->Update();
  itemEffect.Update();
  // Checked after the effects have moved, so touch returns in the same update in which the last
  // one ends.
  if (!isAnimation()) TryOpenTouchWhenFly();
}

// The background lies visible while touch is banned. Without a running effect the ban lasts only
// until the next Update, so it belongs together with the start of a flight.
void ResFlyEffectUI::BanTouchWhenFly() { view->m_Bg->SetVisible(true); }
void ResFlyEffectUI::TryOpenTouchWhenFly() { view->m_Bg->SetVisible(false); }
bool ResFlyEffectUI::IsCanTouch() const { return !view->m_Bg->IsVisible(); }

bool ResFlyEffectUI::isAnimation() const {
  return itemEffect.IsAni() || std::ranges::any_of(effects, &GetCoinEffectUIComponent::IsAni);
}

// Swarms start at the centre of the view. The effect gets the number of icons and the real amount
// separately, because 300 coins fly as just 20 icons.
void ResFlyEffectUI::Fly(GetCoinEffectUIComponent& effect, int addCount, Swarm swarm) {
  PlaySound(SoundAssetsEnum::Purchase);
  effect.ShowEffect(ResPath::GetUIKit_Icon(swarm.icon), view->Size() / 2.0f, swarm.target,
                    swarm.onePerPoint ? addCount : IconCount(addCount), addCount, swarm.scale, 0, 0,
                    std::move(swarm.onLanded));
}

void ResFlyEffectUI::ShowAddCoinAni(int addCount) {
  if (TopBar()) coinPos = CentreOf(TopBar()->m_CoinIcon);
  // Comes second so that the hero page's own coin icon wins when both are shown. With neither
  // shown, coinPos keeps its last value.
  if (HeroPage()) coinPos = CentreOf(HeroPage()->m_coinIcon);
  const auto onLanded = [this] {
    // The hero page redraws itself in place of the flash, which would appear over the top bar.
    if (const Ptr<HeroDetailUI> page = ShownUI<HeroDetailUI>()) return page->RendererFresh();
    FlashCounter(&UI_TopUI::m_CoinIcon, view->m_img_CoinAnim, view->m_FlashCoinAnim);
  };
  Fly(coinEffect, addCount, {"coinIcon", coinPos, 0.8f, onLanded});
}

void ResFlyEffectUI::ShowAddGemAni(int addCount) {
  if (TopBar()) gemPos = CentreOf(TopBar()->m_GemIcon);
  const auto onLanded = [this] { FlashCounter(&UI_TopUI::m_GemIcon, view->m_img_GemAnim, view->m_FlashGemAnim); };
  Fly(gemEffect, addCount, {"gemIcon", gemPos, 0.9f, onLanded});
}

void ResFlyEffectUI::ShowAddNoAdAni(int addCount) {
  if (TopBar()) gemPos = CentreOf(TopBar()->m_NoAdIcon);
  const auto onLanded = [this] { FlashCounter(&UI_TopUI::m_NoAdIcon, view->m_img_NoAdAnim, view->m_FlashNoAdAnim); };
  Fly(noAdEffect, addCount, {"shipinjuan", gemPos, 0.9f, onLanded});
}

void ResFlyEffectUI::ShowAddEnergyAni(int addCount) {
  if (TopBar()) energyPos = CentreOf(TopBar()->m_energyIcon);
  const auto onLanded = [this] {
    FlashCounter(&UI_TopUI::m_energyIcon, view->m_img_EnergyAnim, view->m_FlashEnergyAnim);
  };
  // Energy sends one icon for each point: 30 points are 30 icons, where IconCount would give 20.
  Fly(energyEffect, addCount, {.icon = "EnergyIcon", .target = energyPos, .onLanded = onLanded, .onePerPoint = true});
}

void ResFlyEffectUI::ShowAddExpAni(int addCount) {
  if (TopBar()) expPos = CentreOf(TopBar()->m_img_Head);
  Fly(expEffect, addCount, {"ExpIcon", expPos});
}

// This and the next two methods share apEffect and appos, and differ in the icon and in what
// happens on landing. No counter is measured; appos is used as it stands.
void ResFlyEffectUI::ShowAddApAni(int addCount) {
  const auto onLanded = [] {
    const Ptr<UI_TaskUI> tasks = ShownView<UI_TaskUI>("TaskUI");
    if (!tasks) return;
    // Just the board on show plays its animation, be it the daily or the weekly one.
    for (const auto& board : {tasks->m_DailyTaskView, tasks->m_WeekTaskView}) {
      if (board->IsShown()) board->m_anim->Play();
    }
  };
  Fly(apEffect, addCount, {"ApIcon", appos, 1, onLanded});
}

void ResFlyEffectUI::ShowAddDailyLevelApAni(int addCount) {
  const auto onLanded = [] {
    if (const auto choice = ShownView<UI_OptForDifficultyUI>("OptForDifficultyUI")) choice->m_anim->Play();
  };
  Fly(apEffect, addCount, {"ic_mrjl", appos, 1, onLanded});
}

void ResFlyEffectUI::ShowAddNewYearTimeActivityApAni(int addCount) {
  const auto onLanded = [] {
    TellLanded({"TimeActivityTaskUI"});
    if (const auto tasks = ShownView<NewYearUI::UI_TimeActivityTaskUI>("TimeActivityTaskUI"))
      tasks->m_obj_Panel->m_FlashAdAnim->Play();
  };
  Fly(apEffect, addCount, {"ic_hdrwcj", appos, 1, onLanded});
}

void ResFlyEffectUI::ShowAddCycleActivityApAni(int addCount) {
  Fly(cycleApEffect, addCount, {"ic_hdtzjf", cycleAppos, 1, [] { TellLanded({"CycleActivityChallengerUI"}); }});
}

void ResFlyEffectUI::ShowAddEndlessApAni(int addCount) {
  const Ptr<UI_CoverUI> cover = ShownView<UI_CoverUI>("CoverUI");
  // The button is measured afresh on each call and not remembered; without the cover screen the
  // target is the zero position.
  Fly(endlessApEffect, addCount, {"ic_EndAp", cover ? CentreOf(cover->m_btn_Endless) : Vec2(0)});
}

// The slot selects the effect, the remembered position and the counter alike, and must be 0 to 2.
// The landing action keeps its own copy of it, since it runs after this method has returned.
void ResFlyEffectUI::FlyHolidayCurrency(int slot, std::string_view icon, int addCount) {
  if (const Ptr<ui::Widget> counter = HolidayCounter(slot)) holidayPos[slot] = CentreOf(counter);
  Fly(holidayEffects[slot], addCount,
      {icon, holidayPos[slot], 0.9f, [slot] { RefreshHolidayActivityCurrencyUI(slot); }});
}

void ResFlyEffectUI::ShowAddItemAni(ItemPtr itemData, float startPosX, float startPosY) {
  PlaySound(SoundAssetsEnum::Purchase);
  const Ref<ui::Widget> target = CardTarget(itemData->type);
  // A -1 in either coordinate means that no start was given: (-1, 300) starts at the centre, not
  // at height 300. The item itself must not be null, as its type is read without a check.
  const Vec2 start = startPosX == -1 || startPosY == -1 ? view->Size() / 2.0f : Vec2(startPosX, startPosY);
  // The type is copied for the landing, so OnCardLanded does not depend on the item still being
  // there.
  itemEffect.ShowEffect(itemData, start, target ? CentreOf(target) : Vec2(0), 1, 0, 0, nullptr,
                        [this, target, type = itemData->type](auto) { OnCardLanded(type, target); });
}

void ResFlyEffectUI::OnCardLanded(std::string_view type, Ptr<ui::Widget> target) {
  using namespace UserItemType;
  // The tab is null when the card flew to the avatar, to an icon on the hero page or to no target.
  // The branches that flash a button therefore test it first.
  const Ptr<UI_BottomTabBtn> tab = As<UI_BottomTabBtn>(target);
  if (type == FunGear || type == Head || type == HeadFrame) {
    TellLanded({"FunGearUI"});
  } else if (tab && type == King) {
    Flash(tab->m_icon, tab->Icon(), view->m_img_KingBtnAnim, view->m_FlashKingBtnAnim);
  } else if (tab && (type == GearCoupon || type == KingCoupon)) {
    Flash(tab->m_icon, tab->Icon(), view->m_img_FunBtnAnim, view->m_FlashFunBtnAnim);
  } else if (tab) {
    Flash(tab->m_icon, tab->Icon(), view->m_img_HeroBtnAnim, view->m_FlashHeroBtnAnim);
  }
  // Runs after each card, whatever its type, so an open hero page shows the new amounts.
  if (const Ptr<HeroDetailUI> page = ShownUI<HeroDetailUI>()) page->RendererFresh();
}
