/*
 * Lays out the drawn stickers, pops them in one after another, then flips over those marked for
 * conversion. SetShowInfo fills and hides the cells, then starts CoPlayShowAnim, which launches
 * CoPlayConvertAnim for the marked cards without awaiting it, so that flips overlap. The close
 * button cannot be touched until the last flip has had time to end.
 */
#include "ui/screens/profile/stickers/StickerRewardUI.h"

#include "config/tables/text/LocalizationData.h"
#include "kernel/audio/AudioModule.h"
#include "ui/screens/profile/stickers/StickerCards.h"
#include "views/UI_StickerRewardUI.h"

REGISTER_SCREEN(StickerRewardUI);

namespace {

constexpr float kPopInterval = 0.025f;
constexpr float ConvertStartDelaySingle = 1, ConvertIntervalDelay = 0.09f;
constexpr float ConvertPrepareDelay = 0.05f, ConvertFlipInTime = 0.08f, ConvertFlipOutTime = 0.12f,
                ConvertSettleTime = 0.08f;
// Adds up the waits of CoPlayConvertAnim: 0.05 + 0.08 + 0.12 + 0.08 = 0.33 seconds. A step added
// there must be added here too, or the close button wakes up too early.
constexpr float kFlipTime = ConvertPrepareDelay + ConvertFlipInTime + ConvertFlipOutTime + ConvertSettleTime;

/// Takes the card from its present look to this one.
Routine MorphCard(Ptr<ui::Widget> card, Vec2 scale, float brightness, float contrast, float seconds) {
  // The starting look is read once, so that a step goes on from where the step before it left the
  // card.
  const Vec2 fromScale = card->Scale();
  const ui::ColorFilter from = card->Filter();
  const Tween morph =
      Tween::Start(card, seconds, [=](float share) {
        card->SetScale(Lerp(fromScale, scale, share));
        card->SetFilter({Lerp(from.brightness, brightness, share), Lerp(from.contrast, contrast, share)});
      }).Easing(Ease::Linear);
  co_await Until([&] { return !morph.IsActive(); });
}

Routine CoPlayConvertAnim(Ptr<UI_Sticker_com1> card, std::string stickerId) {
  Tween::KillAll(card);
  card->SetScale(1, 1);
  co_await Seconds(ConvertPrepareDelay);
  PlaySound(SoundAssetsEnum::xiuxiu);
  co_await MorphCard(card, Vec2(0.06f, 1.08f), 0.85f, 0.45f, ConvertFlipInTime);
  // At 0.06 of its width the card is seen edge-on, which hides the change of its content.
  StickerCards::RefreshUI_Sticker_com(*card, stickerId, /*showNew=*/false, /*showConvert=*/true);
  co_await MorphCard(card, Vec2(1.12f, 1.02f), 0.28f, 0.12f, ConvertFlipOutTime);
  co_await MorphCard(card, Vec2(1, 1), 0, 0, ConvertSettleTime);
}

}  // namespace

void StickerRewardUI::OnLoad() {
  HideOnClick(view->m_btn_close);
  view->m_title->SetText(Lz().GetText("GameOverUI_002"));
  view->m_bottomInfo->SetText(Lz().GetText("Common_016"));
  PlaySound(SoundAssetsEnum::MergeNew);
}

void StickerRewardUI::SetShowInfo(std::vector<std::string> rewardId, std::vector<bool> convertList) {
  // A show still under way would go on changing the cells that are refilled below.
  StopRoutines(whileLoaded);
  // Pads a short list with false, so that both lists can share an index.
  convertList.resize(rewardId.size());
  const Cells cells = MakeCells(std::ssize(rewardId));
  for (size_t index = 0; index < cells.size(); ++index) {
    StickerCards::ShowTappable(cells[index], rewardId[index], !convertList[index]);
    const Ptr<ui::Widget> card = cells[index]->m_com;
    Tween::KillAll(card);
    card->SetScale(0.82f, 0.82f);
    card->SetAlpha(0);
    card->SetFilter({});
  }
  StartRoutine(whileLoaded, CoPlayShowAnim(cells, std::move(rewardId), std::move(convertList)));
}

StickerRewardUI::Cells StickerRewardUI::MakeCells(int count) {
  const UI_StickerCom_List2& ten = *view->m_list2;
  Cells cells{ten.m_com1, ten.m_com2, ten.m_com3, ten.m_com4, ten.m_com5,
              ten.m_com6, ten.m_com7, ten.m_com8, ten.m_com9, ten.m_com10};
  // Exactly ten stickers use the fixed slots and empty the list; another count is laid out by the
  // list.
  const bool fillsSlots = count == std::ssize(cells);
  view->m_c_list->SetIndex(fillsSlots);
  view->m_list->SetItemCount(fillsSlots ? 0 : count);
  if (fillsSlots) return cells;
  cells.clear();
  for (int index = 0; index < count; ++index) cells.push_back(Cast<UI_Sticker_com_reward>(view->m_list->CellOf(index)));
  return cells;
}

Routine StickerRewardUI::CoPlayShowAnim(Cells cells, std::vector<std::string> rewardId, std::vector<bool> convertList) {
  static constexpr StickerCards::ScaleStep kPop[] = {{{1.05f, 1.05f}, 0.08f, Ease::QuadOut},
                                                     {{1, 1}, 0.08f, Ease::BackOut}};
  view->m_btn_close->SetTouchable(false);
  view->m_t0->Play();
  co_await NextFrame{};
  for (const auto& cell : cells) {
    cell->m_com->SetAlpha(1);
    StickerCards::PlayScaleSteps(cell->m_com, kPop);
    // A pop lasts 0.16 seconds and the next starts after 0.025, so neighbours overlap.
    co_await Seconds(kPopInterval);
  }
  bool anyFlipped = false;
  for (size_t index = 0; index < cells.size(); ++index) {
    if (!convertList[index]) continue;
    // With three marked cards the flips start 1, 1.09 and 1.18 seconds after the pops, and the
    // button wakes at about 1.51.
    co_await Seconds(anyFlipped ? ConvertIntervalDelay : ConvertStartDelaySingle);
    StartRoutine(whileLoaded, CoPlayConvertAnim(cells[index]->m_com, rewardId[index]));
    anyFlipped = true;
  }
  if (anyFlipped) co_await Seconds(kFlipTime);
  view->m_btn_close->SetTouchable(true);
}
