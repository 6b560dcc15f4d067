/*
 * Deals the offered cards and turns a tap or a re-roll into state that can be polled. `AddChoose`
 * fills and animates the cards, and a tap locks the choice at once but publishes it only when the
 * animation ends. `chooseIndex` is reset only on loading, so one load takes one pick.
 */
#include "ui/screens/battle/hud/ChooseRuneUI.h"

#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "kernel/audio/AudioModule.h"
#include "views/UI_ChooseRuneUI.h"
#include "views/UI_RuneItemBtn.h"

REGISTER_SCREEN(ChooseRuneUI);

void ChooseRuneUI::OnLoad() {
  nowChooseIndex = chooseIndex = -1;
  flash = false;
  view->m_List->onClickItem.Set(whileLoaded, [this](ui::TouchEvent& event) { OnItemClick(event.item); });
  OnClick(view->m_ChangeBtn, [this] { ReRoll(); });
}

void ChooseRuneUI::AddChoose(const FormationComponent& formation, const RogueChooseList& list, int leftRollTime) {
  constexpr float kBelowScreen = 1384;
  constexpr float kSecondsBetweenCards = 0.1f;

  PlaySound(SoundAssetsEnum::PopUpgrade);
  view->m_List->SetItemCount(Count(list));
  for (int index = 0; index < Count(list); ++index) {
    const Ptr<UI_RuneItemBtn> card = Cast<UI_RuneItemBtn>(view->m_List->CellOf(index));
    RogueChooseUtility::FreshItem(formation, card, *list[index]);
    // A card may still be playing its entrance from the previous offer. It is stopped and moved
    // below the screen first, so that it stays out of sight until its delay ends: the third card
    // waits 0.2 seconds.
    card->m_ShowUp->Stop();
    card->m_group->SetY(kBelowScreen);
    card->m_ShowUp->Play(1, static_cast<float>(index) * kSecondsBetweenCards);
  }
  leftTime = leftRollTime;
  view->m_ChangeBtn->SetText(fmt::format("{}{}/2", Lz().GetText("InGameUI_013"), leftTime));
  view->m_ChangeBtn->SetVisible(leftTime > 0);
}

void ChooseRuneUI::OnItemClick(Ptr<ui::Widget> tapped) {
  if (chooseIndex != -1 || flash) return;  // With a re-roll under way, these cards are about to be replaced.
  chooseIndex = view->m_List->IndexOf(tapped);
  view->m_ChangeBtn->SetVisible(false);
  PlaySound(SoundAssetsEnum::ChooseUpgrade);
  for (const Ptr<ui::Widget> card : view->m_List->Children()) {
    if (card != tapped) Cast<UI_RuneItemBtn>(card)->m_Hide->Play();
  }
  // `chooseIndex` already blocks further taps, while pollers see the pick only now.
  Cast<UI_RuneItemBtn>(tapped)->m_Choose->Play([this] { nowChooseIndex = chooseIndex; });
}

void ChooseRuneUI::ReRoll() {
  if (flash) return;
  flash = true;
  // With 2 left the button stays for one more; with 1 left it goes. The next `AddChoose`
  // overwrites the count with its caller's.
  view->m_ChangeBtn->SetVisible(--leftTime > 0);
}
