/*
 * Hosts the three draw pages and plays the presentation they share. JumpTypeUI selects a page, and
 * RefreshRenderer redraws the common parts and that page only; Update repeats this on a timer and
 * flips the preview card. When a page has drawn, StartDraw grants the prizes, then Present plays
 * the altar, reveals the cards after a delay and finally shows what was new. SetPresenting
 * switches the view between the two states, and must also run on closing because it changes the
 * bottom bar of another screen.
 */
#include "ui/screens/heroes/draws/DivinationUI.h"

#include "config/tables/gears/FunGearData.h"
#include "config/tables/lottery/LotteryData.h"
#include "config/vocabulary/GoTargetUIType.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/factory/PrefabName.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/templates/Templates.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/draws/UserDivinationData_Utility.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/progression/SeenRedDots.h"
#include "playerdata/save/KeyValues.h"
#include "ui/screens/heroes/draws/UnitDraws.h"
#include "ui/screens/heroes/gears/FunGearLotteryInfoUI.h"
#include "ui/screens/heroes/growth/UnitLooks.h"
#include "ui/screens/lobby/home/BottomUI.h"
#include "ui/screens/lobby/home/TopUI.h"
#include "views/UI_BottomUI.h"
#include "views/UI_DivinationUI.h"

REGISTER_SCREEN(DivinationUI);

namespace {

constexpr char kSkipKey[] = "DivinationUI_jump";
// The altar of each page is a figure with these two clips.
constexpr char kAltarFigure[] = "Draw", kDrawClip[] = "Draw", kIdleClip[] = "Idle";
/// By page.
constexpr std::string_view kAltars[] = {PrefabName::UI_Draw3, PrefabName::UI_Draw1, PrefabName::UI_Draw2};

bool SkipsAnimation() { return GetUserKVData(kSkipKey)->v != 0; }

/// What a page's button can point out, most pressing first, and the keys under which the player has seen it.
struct PageNews {
  bool canDrawTen, hasChest, hasFreeDraw;
  const char *tenKey, *freeKey;
};

PageNews NewsOf(int page) {
  using namespace UserDivinationData_Utility;
  // Kings have no chest bar, so hasChest is false for them. A number other than the king or hero
  // page is taken as gears.
  if (page == DivinationUI::kKingDraw) {
    return {GetLotteryKingTen(), false, GetIsShowDivinationUIKingBtnRedPoin(), "BottomUITenKing",
            "BottomComLotteryKing"};
  }
  if (page == DivinationUI::kHeroDraw) {
    return {GetLotteryHeroTen(), GetRedBoxHeroShow(), GetIsShowDivinationUIHeroBtnRedPoin(), "BottomUITenHero",
            "BottomComLotteryHero"};
  }
  return {GetLotteryFunGearTen(), GetRedBoxGearShow(), UserFunGearData_Utility::GetLotteryIsShowRedPoint(),
          "BottomUITenGear", "BottomComLotteryGear"};
}

void AddUniqueBonusFromLotteryId(std::string_view pool, std::vector<std::string>& keys) {
  for (const Ptr<const LotteryData> row : LotteryDataHandler::Instance().GetLotteryDatasById(pool)) {
    const std::string_view type = BeforeFirst(row->Bonus, '_');
    const bool isScrap =
        type == UserItemType::HeroSplinter || type == UserItemType::KingSplinter || type == UserItemType::Kingfragment;
    // Splinters and fragments are left out of the preview, and AddUnique keeps a prize found in
    // several pools from being picked more often.
    if (!isScrap && !row->Bonus.empty()) AddUnique(keys, row->Bonus);
  }
}

/// The prizes that the preview card flips through.
std::vector<std::string> GetLotteryRewardKeysByType(DivinationUI::DrawPage page) {
  const LotteryDataHandler& pools = LotteryDataHandler::Instance();
  std::vector<std::string> keys;
  if (page == DivinationUI::kKingDraw) {
    AddUniqueBonusFromLotteryId(UnitDraws::kKingPool, keys);
  } else if (page == DivinationUI::kHeroDraw) {
    // In these rows Bonus names a further pool, not a prize.
    for (const auto& pool : pools.GetLotteryDatasById(UnitDraws::kHeroPools))
      AddUniqueBonusFromLotteryId(pool->Bonus, keys);
    AddUniqueBonusFromLotteryId(UnitDraws::kHeroPool, keys);
  } else {
    for (const auto& row : pools.GetLotteryDatasById(UnitDraws::GearPoolOf(FunGearLotteryInfoUI::ReachedLevel()))) {
      if (row->Weight <= 0) continue;
      for (const auto& gear :
           FunGearDataHandler::Instance().GetAllFunGearByRare(ParseInt(AfterFirst(row->LotteryID, '_')))) {
        keys.push_back("FunGear_" + gear->ID);
      }
    }
  }
  return keys;
}

}  // namespace

void DivinationUI::UpdateHidden() {
  // Building the altars the first time takes longer than opening the screen may: it is done while the lobby idles.
  if (std::exchange(areAltarsBuilt, true)) return;
  for (const std::string_view altar : kAltars) Templates::Find(altar);
}

void DivinationUI::OnLoad() {
  HideUI<TopUI>();
  for (const DrawPage page : {kKingDraw, kHeroDraw, kGearDraw})
    AltarPlace(page)->Host(Templates::Instantiate(kAltars[page]));
  SetPresenting(false);
  AllClick();
  KingCs.Load();
  HeroCs.Load();
  FunGearCs.Load();
  // Comes last, because it refreshes the hero page: Load must have cleared the report flag before
  // that, or the video offer could be reported twice.
  JumpTypeUI(kHeroDraw);
}

void DivinationUI::OnUnLoad() {
  // Makes the bottom bar visible again if the screen closes in the middle of a presentation.
  SetPresenting(false);
  UIModule::Instance()->HideUI("ShowRewardListBarUI");
  if (ShownUI<BottomUI>()) ShowUI<TopUI>();  // Not while the whole lobby is going.
}

void DivinationUI::AllClick() {
  OnClick(view->m_bottomPage->m_kingBtn, [this] { JumpTypeUI(kKingDraw); });
  OnClick(view->m_bottomPage->m_heroBtn, [this] { JumpTypeUI(kHeroDraw); });
  OnClick(view->m_bottomPage->m_gearBtn, [this] { JumpTypeUI(kGearDraw); });
  OnClick(view->m_btn_jump, [this] {
    // SkipsAnimation only asks whether the value differs from 0, so 1.1 simply means on.
    EditUserKVData(kSkipKey)->v = SkipsAnimation() ? 0 : 1.1f;
    RefreshRenderer();
  });
  OnClick(view->m_GemBtn, [this] {
    // Hide must come first: OnUnLoad brings back the top bar that OnLoad hid, and the shop is
    // opened through that bar. If the bar is not shown, the tap only closes the screen.
    Hide();
    if (const Ptr<TopUI> bar = ShownUI<TopUI>()) bar->GotoShop(GoTargetUIType::GetGem);
  });
}

void DivinationUI::JumpTypeUI(int type) {
  // Other screens can call this, so a call without a view or with a number that is no page is
  // ignored.
  if (!view || type < kKingDraw || type > kGearDraw) return;
  pageMode = static_cast<DrawPage>(type);
  RefreshRenderer();
  FlipPreviewCard();

  // The seen marks are set after the refresh, so the markers still show their old state and follow
  // at the next refresh, about half a second later.
  const PageNews news = NewsOf(pageMode);
  if (news.hasFreeDraw) UserDailyBuffData_Utility::SetRedPosClick(news.freeKey);
  if (news.canDrawTen) UserDailyBuffData_Utility::SetRedPosClick(news.tenKey);
}

void DivinationUI::RefreshRenderer() {
  refreshTime = 0;
  view->m_cMode->SetIndex(pageMode);
  view->m_bottomPage->m_cMode->SetIndex(pageMode);
  view->m_GemText->SetText(ToText(UserItemData_Utility::GetItemCount(UserItemType::Gem)));
  view->m_btn_jump->m_c_tick->SetIndex(SkipsAnimation());
  ShowPageMarkers();
  if (pageMode == kKingDraw) KingCs.RefreshRenderer();
  if (pageMode == kHeroDraw) HeroCs.RefreshRenderer();
  if (pageMode == kGearDraw) FunGearCs.RefreshRenderer();
}

void DivinationUI::ShowPageMarkers() {
  const UI_DivnationPageCom& bar = *view->m_bottomPage;
  int page = 0;
  // The buttons must stand in the order of DrawPage, since page is both the argument of NewsOf and
  // the number compared with pageMode.
  for (const Ptr<UI_DivinatPageBtn> button : {bar.m_kingBtn, bar.m_heroBtn, bar.m_gearBtn}) {
    const PageNews news = NewsOf(page);
    button->m_cSelect->SetIndex(page++ == pageMode);
    // At most one marker shows: ten draws hide the chest, and either of them hides the free draw.
    button->m_tenCom->SetVisible(news.canDrawTen);
    button->m_objBoxRed->SetVisible(!news.canDrawTen && news.hasChest);
    button->m_redPoint->SetVisible(!news.canDrawTen && !news.hasChest && news.hasFreeDraw);
    button->m_redPoint->m_c1_hint_->SetIndex(UserDailyBuffData_Utility::GetRedPosClick(news.freeKey));
  }
}

void DivinationUI::Update() {
  constexpr float kRefreshSeconds = 0.5f;
  constexpr float kSecondsPerCard = 1.1f;
  // RefreshRenderer and FlipPreviewCard reset these timers themselves, so a call from elsewhere
  // also restarts the interval.
  if ((refreshTime += Time::Delta()) > kRefreshSeconds) RefreshRenderer();
  if ((cardAnimTime += Time::Delta()) > kSecondsPerCard) FlipPreviewCard();

  // SetPresenting(true) sets index 1; the chest bars rest while a draw is being presented.
  if (view->m_cInAnim->Index() == 1) return;
  if (pageMode == kHeroDraw) HeroCs.chests.AnimShowRewardListBar(*view->m_heroCom->m_objProgressReward);
  if (pageMode == kGearDraw) FunGearCs.chests.AnimShowRewardListBar(*view->m_funGearCom->m_objProgressReward);
}

void DivinationUI::FlipPreviewCard() {
  cardAnimTime = 0;
  const std::vector<std::string> keys = GetLotteryRewardKeysByType(pageMode);
  view->m_divCardAnim->SetVisible(!keys.empty());
  // A page without prizes hides the card. Picks are independent, so the same prize can come twice
  // running.
  if (keys.empty()) return;
  UICommon_Utility::FreshRewardItemAll(view->m_divCardAnim->m_reItem,
                                       UserItemData_Utility::CreatUserItemDataByKey(Random::Pick(keys) + "_1"),
                                       {.isAddOnClickInfo = false, .isShowNumber = false});
  view->m_divCardAnim->m_t0->Play();
}

void DivinationUI::StartDraw(const ItemList& rewardList) {
  using namespace UserItemData_Utility;
  const ItemList shown = CopyItemList(rewardList);  // Granting changes the records.
  // Like the copy, this is worked out before the grant, while the inventory does not yet hold the
  // prizes.
  const ItemList newList = GetNewListFromItemList(shown);
  AddUserItemData(rewardList);
  // The prizes are granted by now, so an answer that arrives after closing loses only its
  // presentation.
  if (!view) return;
  UIModule::Instance()->HideUI("ShowRewardListBarUI");
  RefreshRenderer();
  Present(shown, newList);
}

void DivinationUI::Present(const ItemList& rewardList, const ItemList& newList) {
  const bool isGears = pageMode == kGearDraw;
  const float suspense = SkipsAnimation() ? 0 : isGears ? 1.5f : 2.5f;
  // Ten heroes wait 2.5 + 1.5 = 4 seconds, a single gear 1.5 + 0.5 = 2, and ten draws with the
  // animation skipped 0 + 1.5.
  const float untilTap = suspense + (rewardList.size() < 2 ? 0.5f : 1.5f);
  if (suspense > 0) PlaySound(isGears ? SoundAssetsEnum::Draw2 : SoundAssetsEnum::Draw1);

  // Must come before m_ShowSkip is played below, because SetPresenting stops it and clears the
  // last cards.
  SetPresenting(true);
  PlayAltar(kDrawClip, suspense);
  // RevealCards uses the view without a check, so the delay is bound to whileLoaded.
  Delay(whileLoaded, suspense, [this, rewardList] { RevealCards(rewardList); });
  view->m_ShowSkip->Play(1, untilTap);
  const auto endIdle = [this, rewardList, newList] {
    SetPresenting(false);
    PlayAltar(kIdleClip);
    if (newList.empty()) return;
    UICommon_Utility::ShowReward(rewardList, /*showList=*/false, newList, false, true, -1, -1, /*soundOn=*/false);
  };
  UI_Utility::ShowKeepUIforOverall(Owned(whileLoaded, endIdle), untilTap);
}

void DivinationUI::RevealCards(const ItemList& rewardList) {
  constexpr size_t kManyCards = 4;
  constexpr float kFirstFlip = 1, kFlipStagger = 0.05f;
  PlaySound(SoundAssetsEnum::MergeNew);

  view->m_rewardList->SetRenderer<UI_RewardItemAll>([rewardList](int index, Ptr<UI_RewardItemAll> cell) {
    UICommon_Utility::FreshRewardItemAll(cell, rewardList.at(index), {.isShowName = true});
    cell->m_ShowRareEffect->Play();
    // The first card turns after 1 second and the tenth after 1 + 0.05 * 9 = 1.45; a single card
    // is not turned.
    if (rewardList.size() > 1) cell->m_ShowCard->Play(1, kFirstFlip + kFlipStagger * static_cast<float>(index));
  });
  view->m_rewardList->SetItemCount(Count(rewardList));
  view->m_rewBg->SetVisible(true);
  (rewardList.size() < kManyCards ? view->m_tDrawBigger : view->m_tDraw)->Play();
}

Ptr<ui::Graph> DivinationUI::AltarPlace(DrawPage page) const {
  // The order must follow DrawPage, whose value is the index.
  return std::array{view->m_effectKingpoint, view->m_effectHeropoint, view->m_effectGearpoint}.at(page);
}

void DivinationUI::PlayAltar(std::string_view clip, std::optional<float> length) {
  const Ptr<Node> altar = AltarPlace(pageMode)->Hosted();
  const Ptr<Node> figure = altar ? altar->Find(kAltarFigure) : nullptr;
  const Ptr<Skeleton> skeleton = figure ? figure->Get<Skeleton>() : nullptr;
  if (!skeleton) return;
  const Ptr<Playback> playing = skeleton->Play(clip, /*loop=*/!length);
  // Only a length of 0 goes on to jump to the end. A longer one merely means that the clip plays
  // once; it does not trim or stretch it.
  if (!playing || !length || *length > 0) return;
  playing->time = playing->Duration();  // Skipped: the last moment shows at once.
  skeleton->Advance(0);
}

// Both directions clear the cards and the skip hint, so a new draw and a new view begin empty. The
// bottom bar is made transparent rather than hidden, so ShownUI still finds it when it has to come
// back.
void DivinationUI::SetPresenting(bool isOn) {
  view->m_cInAnim->SetIndex(isOn);
  view->m_rewardList->SetItemCount(0);
  view->m_rewBg->SetVisible(false);
  view->m_ShowSkip->Stop();
  view->m_skipText->SetVisible(false);
  if (const Ptr<BottomUI> tabs = ShownUI<BottomUI>()) tabs->view->m_BottomCom->SetAlpha(isOn ? 0 : 1);
}
