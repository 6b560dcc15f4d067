/*
 * Plays the opening of a pack, then hides itself and runs the caller's callback. The any-star pack
 * has its own animation; the other kinds share one, with pictures chosen by kind.
 */
#include "ui/screens/profile/stickers/StickerOpenUI.h"

#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "ui/screens/profile/stickers/StickerPack.h"
#include "views/UI_StickerOpenUI.h"

REGISTER_SCREEN(StickerOpenUI);

void StickerOpenUI::SetShowInfo(int packIndex, Action finishCallBack) {
  const Ptr<ui::Transition> tear = view->m_openCom->m_open1, burst = view->m_open2Com->m_open2;
  // An earlier opening may still be playing. Its delayed sound and both animations are stopped so
  // that they don't run into the new one.
  StopRoutines(whileLoaded);
  tear->Stop();
  burst->Stop();

  const bool isAnyStar = packIndex == StickerPack::kAnyStar;
  view->m_c_type->SetIndex(isAnyStar);
  if (!isAnyStar) {
    // Kind 2 loads "kaKuangOpen2_1" for the upper part and "kaKuangOpen2_2" for the lower.
    const std::string pack = "kaKuangOpen" + ToText(packIndex);
    view->m_openCom->m_load_up->SetUrl(ResPath::GetUIKit_Icon(pack + "_1"));
    view->m_openCom->m_load_down->SetUrl(ResPath::GetUIKit_Icon(pack + "_2"));
  }
  view->m_open1->Play();
  // The sound's delay depends on which of the two animations plays, so a change in their timing
  // needs a change here.
  Delay(whileLoaded, isAnyStar ? 0.55f : 0.9f, [] { PlaySound(SoundAssetsEnum::StickerSi); });
  (isAnyStar ? burst : tear)->Play([this, finishCallBack] { OnAnimFinish(finishCallBack); });
}

void StickerOpenUI::OnAnimFinish(const Action& finishCallBack) {
  // Hidden first, so that this screen is out of the way when the callback opens the next one.
  Hide();
  if (finishCallBack) finishCallBack();
}
