/*
 * Draws the album's themes for the chosen tab, with their series, progress and marks, beside the
 * gem and pack counts. setType stores the tab and calls RefreshShowInfo, which reads everything
 * else afresh from StickerDataHandler and the inventory, so a change there shows after the next
 * refresh. On loading, the hero tab is opened; when the opening transition ends, the buy button
 * jumps, and after the jump sparkles are added to it.
 */
#include "ui/screens/profile/stickers/StickerUI.h"

#include "config/tables/lottery/StickerData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/upgrades/RogueData.h"
#include "config/vocabulary/GoTargetUIType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "playerdata/inventory/Inventory.h"
#include "ui/screens/lobby/home/TopUI.h"
#include "ui/screens/profile/stickers/StickerBuyUI.h"
#include "ui/screens/profile/stickers/StickerCards.h"
#include "ui/screens/profile/stickers/StickerInfoUI.h"
#include "ui/screens/profile/stickers/StickerPack.h"
#include "views/UI_StickerUI.h"
#include "views/UI_StickerUI_Btn_hero1.h"
#include "views/UI_Sticker_com_hero.h"
#include "views/UI_com_star1.h"
#include "views/UI_com_star2.h"

REGISTER_SCREEN(StickerUI);

namespace {

bool IsClaimable(const Ptr<const StickerData>& series) {
  return StickerDataHandler::Instance().GetSeriesRewardState(series->ID) == StickerDataHandler::kClaimable;
}

// Goes through the series theme by theme and stops at the first claimable one; a group without
// themes gives false.
bool HasClaimableSeries(std::string_view group) {
  const StickerDataHandler& album = StickerDataHandler::Instance();
  return std::ranges::any_of(album.GetThemeList(group), [&](const auto& theme) {
    return std::ranges::any_of(album.GetSeriesList(theme->ID), IsClaimable);
  });
}

/// Each sparkle keeps to a corner of the pack, so that they do not bunch up.
void PlaceSparkle(ui::Widget& sparkle, int zone) {
  struct Zone {
    float left, right, top, bottom;
  };
  constexpr Zone kZones[] = {{0.2f, 0.42f, 0.16f, 0.48f},
                             {0.58f, 0.8f, 0.14f, 0.46f},
                             {0.28f, 0.48f, 0.48f, 0.74f},
                             {0.52f, 0.72f, 0.46f, 0.72f}};
  // The remainder keeps the index inside the table: zone 4 would share the corner of zone 0.
  const Zone& area = kZones[zone % std::size(kZones)];
  // About one sparkle in five comes out near full size, the others between half and full. Width
  // and height then vary by up to 5 percent independently.
  const float size = Random::Value() > 0.8f ? Random::Range(0.95f, 1.08f) : Random::Range(0.5f, 1.0f);
  sparkle.SetScale(size * Vec2{Random::Range(0.95f, 1.05f), Random::Range(0.95f, 1.05f)});
  // The zones are fractions of the parent's size: on a pack 200 wide, zone 0 gives an x from 40 to
  // 84. The sparkle must therefore have a parent before it is placed.
  sparkle.SetPosition(sparkle.Parent()->Size() *
                      Vec2{Random::Range(area.left, area.right), Random::Range(area.top, area.bottom)});
  sparkle.SetRotation(Random::Range(0.0f, 360.0f));
}

// Loops without an end of its own, so it has to be started with the sparkle as its owner. The
// random first wait keeps the sparkles out of step.
Routine CoPlaySparkle(Ptr<ui::Widget> sparkle, Ptr<ui::Transition> twinkle, int zone) {
  co_await Seconds(Random::Range(0.08f, 1.2f));
  while (true) {
    // The sparkle is still transparent here, so its jump to a new place is not seen.
    PlaceSparkle(*sparkle, zone);
    sparkle->SetAlpha(1);
    twinkle->Play(1, 0);
    co_await Until([&] { return !twinkle->IsPlaying(); });
    sparkle->SetAlpha(0);
    // About a third of the rounds rest longer; the whole pause lies between 0.35 and 1.75 seconds.
    const float rest = Random::Value() > 0.65f ? Random::Range(0.18f, 0.55f) : 0;
    co_await Seconds(rest + Random::Range(0.35f, 1.2f));
  }
}

template <class Sparkle>
void AddSparkle(ui::Component& pack, int zone) {
  const Ptr<Sparkle> sparkle = Sparkle::CreateInstance();
  // Taps have to reach the button beneath the sparkle.
  sparkle->SetTouchable(false);
  sparkle->SetPivot({0.5f, 0.5f}, /*asAnchor=*/true);
  sparkle->SetAlpha(0);
  pack.AddChild(sparkle);
  StartRoutine(sparkle, CoPlaySparkle(sparkle, sparkle->m_t0, zone));
}

}  // namespace

void StickerUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_btn_close);
  OnClick(view->m_btn_buy, [] { ShowUI<StickerBuyUI>(); });
  OnClick(view->m_GemBtn, [this] {
    Hide();
    // Without a shown TopUI the tap just closes the album.
    if (const Ptr<TopUI> top = ShownUI<TopUI>()) top->GotoShop(GoTargetUIType::GetGem);
  });
  OnClick(view->m_tab_1, [this] { setType(std::string(UserItemType::Hero)); });
  OnClick(view->m_tab_2, [this] { setType(std::string(UserItemType::King)); });
  view->m_tab_1->m_text_tab->SetText(Lz().GetText("DivinationUI_009"));
  view->m_tab_2->m_text_tab->SetText(Lz().GetText("DivinationUI_008"));
  view->m_title->SetText(Lz().GetText("StickerUI_006"));
  view->m_btn_buy->m_text_title->SetText(Lz().GetText("StickerUI_002"));
  setType(std::string(UserItemType::Hero));
  view->m_t_1play->Play([this] { PlayBuyJump(); });
}

void StickerUI::setType(std::string type) {
  nowType = std::move(type);
  RefreshShowInfo();
}

void StickerUI::RefreshShowInfo() {
  // setType is public and can come while no view is loaded. The type is then stored without
  // drawing, and OnLoad sets it back to the hero tab.
  if (!view) return;
  RefreshTabs();
  const auto themes = StickerDataHandler::Instance().GetThemeList(nowType);
  // The renderer holds its own copy of the themes, because cells may be drawn after this method
  // has returned.
  view->m_list_hero->SetRenderer<UI_Sticker_com_hero>(
      [this, themes](int index, Ptr<UI_Sticker_com_hero> block) { ShowTheme(*block, *themes[index]); });
  view->m_list_hero->SetItemCount(std::ssize(themes));
  view->m_GemText->SetText(ToText(UserItemData_Utility::GetItemCount(UserItemType::Gem)));
  int packs = 0;
  // Counts the any-star packs too, although they have no price.
  for (int kind = 1; kind <= StickerPack::kKinds; ++kind) packs += StickerPack::OfKind(kind).Held();
  view->m_btn_buy->m_text_count->SetText(ToText(packs));
}

void StickerUI::RefreshTabs() {
  const auto show = [this](UI_StickerUI_Btn_Tab1& tab, std::string_view group) {
    tab.m_c_ing->SetIndex(group == nowType);
    // Both tabs are checked, so the closed one can also point to a waiting reward.
    tab.m_redCom->SetVisible(HasClaimableSeries(group));
  };
  show(*view->m_tab_1, UserItemType::Hero);
  show(*view->m_tab_2, UserItemType::King);
}

void StickerUI::ShowTheme(UI_Sticker_com_hero& block, const StickerData& theme) {
  const StickerDataHandler& album = StickerDataHandler::Instance();
  const auto allSeries = album.GetSeriesList(theme.ID);
  // A theme may have no bonus; its text is then emptied, so that a reused block does not keep the
  // old one.
  const Ptr<const RogueData> bonus = RogueDataHandler::Instance().Get(theme.Rogue);
  block.m_m_title->SetText(Lz().GetText_Sticker_Name(theme.ID));
  block.m_text_roge->SetText(bonus ? Lz().GetText_RogueData_Info_F1(*bonus) : "");
  StickerCards::ShowProgress(*block.m_bar2, *block.m_text_bar, album.GetUnlockedSeriesCountByTheme(theme.ID),
                             std::ssize(allSeries));
  block.m_c_unlock->SetIndex(!album.IsThemeFullyUnlocked(theme.ID));
  block.m_list->SetRenderer<UI_StickerUI_Btn_hero1>([this, allSeries](int index, Ptr<UI_StickerUI_Btn_hero1> card) {
    const Ptr<const StickerData> series = allSeries[index];
    const bool isClaimable = IsClaimable(series);
    StickerCards::ShowSeries(*card, *series);
    card->m_redCom->SetVisible(isClaimable);
    // A claimable series shows its red dot instead of the new label, even if it holds new
    // stickers.
    card->m_c_isNew->SetIndex(!isClaimable && StickerDataHandler::Instance().HasNewStickerInSeries(series->ID));
    card->m_load_new->SetUrl(StickerCards::NewLabel());
    card->onClick.Set(whileLoaded, [id = series->ID] { ShowUI<StickerInfoUI>()->SetShowInfo(id); });
  });
  block.m_list->SetItemCount(std::ssize(allSeries));
  if (!allSeries.empty()) block.m_list->ResizeToFit();  // The block grows with it.
}

void StickerUI::PlayBuyJump() {
  // Flat and wide, tall and narrow, slightly flat, then normal: 0.49 seconds in all. The last step
  // must end at 1, or the button stays distorted.
  static constexpr StickerCards::ScaleStep kJump[] = {{{1.22f, 0.78f}, 0.11f, Ease::QuadOut},
                                                      {{0.82f, 1.18f}, 0.14f, Ease::BackOut},
                                                      {{1.1f, 0.92f}, 0.1f, Ease::QuadOut},
                                                      {{1, 1}, 0.14f, Ease::BackOut}};
  StickerCards::PlayScaleSteps(view->m_btn_buy, kJump, [this] { StartSparkleLoop(); });
}

void StickerUI::StartSparkleLoop() {
  // Numbering from 0 gives up to four sparkles a corner each.
  const int count = Random::Range(2, 5);
  for (int zone = 0; zone < count; ++zone) {
    // Both instances of the template have the same function type, so one pointer can hold either
    // star.
    const auto add = Random::Value() > 0.5f ? AddSparkle<UI_com_star1> : AddSparkle<UI_com_star2>;
    add(*view->m_btn_buy, zone);
  }
}
