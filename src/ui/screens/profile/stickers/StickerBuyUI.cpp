/*
 * Runs the pack shop around one chosen kind, nowIndex, from which the counts, captions and prices
 * are drawn. Packs can be opened from those held, for gems or for a video. Each way checks its own
 * conditions and passes GetStickerLotteryRewardId a function that settles the cost. That method
 * draws the stickers, settles, grants the items, refreshes the related screens and starts the
 * opening animation, which leads on to the reward screen.
 */
#include "ui/screens/profile/stickers/StickerBuyUI.h"

#include "config/tables/text/LocalizationData.h"
#include "config/vocabulary/UserItemType.h"
#include "kernel/ResPath.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/RewardedVideo.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/tasks/TaskCounters.h"
#include "services/analytics/LobbyEvents.h"
#include "ui/screens/profile/stickers/StickerBuyInfoUI.h"
#include "ui/screens/profile/stickers/StickerCards.h"
#include "ui/screens/profile/stickers/StickerDraw.h"
#include "ui/screens/profile/stickers/StickerInfoUI.h"
#include "ui/screens/profile/stickers/StickerOpenUI.h"
#include "ui/screens/profile/stickers/StickerPack.h"
#include "ui/screens/profile/stickers/StickerRewardUI.h"
#include "ui/screens/profile/stickers/StickerUI.h"
#include "views/UI_StickerBuyUI.h"

REGISTER_SCREEN(StickerBuyUI);

namespace {

constexpr std::string_view StickerVideoOpenCountKey = "StickerPackVideoOpenCount";
constexpr std::string_view StickerVideoPos = "StickerPackVideo";
constexpr int kMostPacksAtOnce = 10;

int GemsHeld() { return UserItemData_Utility::GetItemCount(UserItemType::Gem); }
// One tap opens at most ten: of 23 packs held, 10 are opened and the rest wait for the next tap.
int OpenCount(const StickerPack& pack) { return std::min(pack.Held(), kMostPacksAtOnce); }
std::string OpenCaption(int count) { return Lz().GetTextByParam("StickerUI_004", {ToText(count)}); }

}  // namespace

void StickerBuyUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_btn_close);
  for (int kind = 1; kind <= StickerPack::kKinds; ++kind) {
    OnClick(KindButton(kind), [this, kind] { onStickerClick(kind); });
    KindButton(kind)->m_load_icon->SetUrl(ResPath::GetUIKit_Icon("kbKuang_" + ToText(kind)));
  }
  view->m_btn_s4->m_c_type->SetIndex(1);
  OnClick(view->m_btn_open1, [this] { OpenByVideo(); });
  OnClick(view->m_btn_open2, [this] { OpenAllBackpackPack(); });
  OnClick(view->m_btn_open3, [this] { OpenByVideo(); });
  OnClick(view->m_btn_open4, [this] { OpenByGem(1); });
  OnClick(view->m_btn_open5, [this] { OpenByGem(kMostPacksAtOnce); });
  OnClick(view->m_btn_info, [this] { ShowUI<StickerBuyInfoUI>()->SetShowInfo(nowIndex); });
  // Both video buttons open a single pack, so their captions are set once here. The caption for
  // held packs follows the count and is set in RefreshRenderer.
  view->m_btn_open1->m_title->SetText(OpenCaption(1));
  view->m_btn_open3->m_title->SetText(OpenCaption(1));
  view->m_btn_open3->m_c_isBuy->SetIndex(1);
  view->m_title->SetText(Lz().GetText("StickerUI_002"));
  view->m_bottomInfo->SetText(Lz().GetText("Common_016"));
  RefreshRenderer();
}

void StickerBuyUI::Update() {
  // Gems can change without this screen being told, so the count is compared here. RefreshPrices
  // stores the new count, so one change causes one redraw.
  if (view && GemsHeld() != lastGemCount) RefreshRenderer();
}

Ptr<UI_StickerUI_Btn_T1> StickerBuyUI::KindButton(int kind) const {
  // Kinds count from 1, the array from 0; a kind without a button makes at() throw.
  return std::array{view->m_btn_s1, view->m_btn_s2, view->m_btn_s3, view->m_btn_s4}.at(kind - 1);
}

void StickerBuyUI::RefreshRenderer() {
  if (!view) return;
  const int count = OpenCount(StickerPack::OfKind(nowIndex));
  const bool isAnyStar = nowIndex == StickerPack::kAnyStar;
  // With no pack held the text still speaks of one, as the count is raised to at least 1.
  view->m_info->SetText(Lz().GetTextByParam(isAnyStar ? "StickerUI_005" : "StickerUI_003",
                                            {ToText(std::max(count, 1)), ToText(nowIndex)}));
  // Index 1 needs a kind with fixed stars and no pack held. The any-star kind stays at index 0
  // even with none held, and then shows its open button greyed.
  view->m_c_btnType->SetIndex(!isAnyStar && count < 1);
  view->m_btn_open2->m_title->SetText(OpenCaption(count));
  view->m_btn_open2->SetGrey(count < 1);
  view->m_btn_open2->m_redCom->SetVisible(count > 0);
  RefreshKinds();
  RefreshPrices();
}

void StickerBuyUI::RefreshKinds() {
  for (int kind = 1; kind <= StickerPack::kKinds; ++kind) {
    const int held = StickerPack::OfKind(kind).Held();
    UI_StickerUI_Btn_T1& button = *KindButton(kind);
    button.m_c_ing->SetIndex(kind == nowIndex);
    button.m_c_textColor->SetIndex(held > 0);
    button.m_text_count->SetText(ToText(held));
  }
}

void StickerBuyUI::RefreshPrices() {
  const int videos = static_cast<int>(UserTaskData_Utility::GetSingleTaskCount(StickerVideoOpenCountKey));
  view->m_btn_open1->m_text_count->SetText(ToText(videos));
  view->m_btn_open3->m_text_count->SetText(ToText(videos));
  // Must be stored before the prices are drawn, since showPrice compares against it. Update uses
  // the same value to notice the next change.
  lastGemCount = GemsHeld();
  // A price of 0 is shown as "--" and never marked as affordable. At 30 gems a pack, the button
  // for ten shows 300 and gets index 1 from 300 gems upwards.
  const auto showPrice = [this](UI_StickerUI_Btn_4& button, int count) {
    const int price = count * StickerPack::OfKind(nowIndex).Price();
    button.m_title->SetText(OpenCaption(count));
    button.m_text_count->SetText(price > 0 ? ToText(price) : "--");
    button.m_c_isBuy->SetIndex(price > 0 && lastGemCount >= price);
  };
  showPrice(*view->m_btn_open4, 1);
  showPrice(*view->m_btn_open5, kMostPacksAtOnce);
}

void StickerBuyUI::onStickerClick(int index) {
  // Static because PlayScaleSteps keeps only a span, and its tween callbacks read the steps after
  // this method has returned.
  static constexpr StickerCards::ScaleStep kBounce[] = {{{0.84f, 1.14f}, 0.09f, Ease::QuadOut},
                                                        {{1.1f, 0.9f}, 0.16f, Ease::BackOut},
                                                        {{0.96f, 1.04f}, 0.09f, Ease::QuadOut},
                                                        {{1, 1}, 0.12f, Ease::QuadOut}};
  // The button chosen before may still be in mid-bounce. Its tweens are stopped and its scale is
  // reset while nowIndex still points to it; otherwise it would stay squashed.
  Tween::KillAll(KindButton(nowIndex));
  KindButton(nowIndex)->SetScale(1, 1);
  nowIndex = index;
  RefreshRenderer();
  StickerCards::PlayScaleSteps(KindButton(index), kBounce);
}

void StickerBuyUI::OpenAllBackpackPack() {
  const StickerPack& pack = StickerPack::OfKind(nowIndex);
  if (pack.Held() < 1) return UI_Utility::ShowTip(Lz().GetText("StickerUI_010"));
  // Only packs that gave a sticker are taken away: if 10 are asked for and 9 yield one, 9 leave
  // the inventory. Capturing by reference works because the function is called before
  // GetStickerLotteryRewardId returns.
  GetStickerLotteryRewardId(pack, OpenCount(pack), "StickerPack",
                            [&](int opened) { UserItemData_Utility::ReduceUserItemCount(pack.item, opened, UIName); });
}

void StickerBuyUI::OpenByGem(int count) {
  const StickerPack& pack = StickerPack::OfKind(nowIndex);
  // Has to come before the gem check, which a price of 0 would pass with any number of gems.
  if (pack.Price() < 1) return UI_Utility::ShowTip(Lz().GetText("Tip_001"));
  // The player must hold the price of all the packs asked for, though only those that yield a
  // sticker are charged. At 30 gems each, ten packs need 300, but 9 that yield cost 270.
  if (GemsHeld() < count * pack.Price()) return UI_Utility::ShowTip(Lz().GetText("Tip_009"));
  GetStickerLotteryRewardId(pack, count, "Gem", [&](int opened) {
    UserItemData_Utility::ReduceUserItemCount(UserItemType::Gem, opened * pack.Price(), UIName);
  });
}

void StickerBuyUI::OpenByVideo() {
  // The kind is fixed at the tap, so choosing another one before the reward arrives doesn't change
  // which pack is opened. The video count goes up only if the pack gave a sticker.
  const auto open = [this, kind = nowIndex] {
    GetStickerLotteryRewardId(StickerPack::OfKind(kind), 1, "Ad", [](int opened) {
      UserTaskData_Utility::AddSingleTaskCount(StickerVideoOpenCountKey, opened);
    });
  };
  UI_Utility::GetRewardBtnFun(open, StickerVideoPos);
}

void StickerBuyUI::GetStickerLotteryRewardId(const StickerPack& pack, int count, std::string_view useType,
                                             const std::function<void(int)>& pay) {
  const StickerDraw draw = StickerDraw::From(pack.pool, count);
  const int opened = std::ssize(draw.rewardIds);
  // The draw has granted nothing so far, so leaving here costs the player nothing.
  if (opened == 0) return UI_Utility::ShowTip(Lz().GetText("StickerUI_013"));
  pay(opened);
  UserItemData_Utility::AddUserItemData(draw.items);
  TrackSdkUtility::stricker_draw(pack.item, useType, opened, draw.rewardIds, draw.convertedIds, draw.coins);

  // These redraws come after the items are added, so that they show the album and the counts as
  // they are now.
  GetUI<StickerUI>()->RefreshShowInfo();
  GetUI<StickerInfoUI>()->RefreshShowInfo();
  GetUI<StickerBuyInfoUI>()->RefreshShowInfo();
  RefreshRenderer();
  // The callback holds a copy of the draw because it runs when the animation ends, after this
  // method has returned. The items are already granted by then; the two screens only show them.
  ShowUI<StickerOpenUI>()->SetShowInfo(
      pack.kind, [draw] { ShowUI<StickerRewardUI>()->SetShowInfo(draw.rewardIds, draw.convertList); });
}
