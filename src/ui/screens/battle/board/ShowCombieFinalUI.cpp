/*
 * Presents a hero with its picture, animation and sound. Closing by click is wired only one second
 * after loading, so an early tap cannot skip the scene.
 */
#include "ui/screens/battle/board/ShowCombieFinalUI.h"

#include "engine/core/Routine.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "views/UI_ShowCombieFinalUI.h"

REGISTER_SCREEN(ShowCombieFinalUI);

void ShowCombieFinalUI::OnLoad() {
  constexpr float kLeastSeconds = 1;
  Delay(whileLoaded, kLeastSeconds, [this] {
    view->m_continueText->SetVisible(true);
    HideOnClick(view->m_CloseBtn);
  });
}

void ShowCombieFinalUI::ShowHero(std::string_view heroIdIcon) {
  view->m_t3->SetUrl(ResPath::GetItem_Hero(heroIdIcon));
  view->m_Ani2->Play();
  PlaySound(SoundAssetsEnum::GetNewHero);
}
