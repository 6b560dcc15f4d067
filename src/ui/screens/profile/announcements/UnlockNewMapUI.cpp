/*
 * Fills the pop-up for a new chapter from the stage that chapterID names. The id has to be set
 * before loading, because OnLoad reads it once.
 */
#include "ui/screens/profile/announcements/UnlockNewMapUI.h"

#include "config/tables/stages/StageData.h"
#include "config/tables/text/LocalizationData.h"
#include "kernel/audio/AudioModule.h"
#include "ui/screens/lobby/home/StageCarousel.h"
#include "views/UI_UnlockNewMapUI.h"

REGISTER_SCREEN(UnlockNewMapUI);

namespace {

std::string WithoutParentheses(std::string text) {
  // "Frost (Hard)" becomes "Frost ", with the blank kept. Without an opening parenthesis the
  // search for the closing one starts at npos, fails too and ends the loop.
  for (size_t open, close; (close = text.find(')', open = text.find('('))) != text.npos;)
    text.erase(open, close - open + 1);
  return text;
}

}  // namespace

void UnlockNewMapUI::OnLoad() {
  PlaySound(SoundAssetsEnum::GetNewHero);
  HideOnClick(view->m_closeBtn);

  const Ptr<const StageData> stage = StageDataHandler::Instance().Get(chapterID);
  // The close button is wired by now, so an unknown stage still leaves a pop-up that can be
  // closed.
  if (!stage) return;
  const StagePictures pictures = GetStagePictures(*stage);
  view->m_com->m_chapterName->SetText(WithoutParentheses(Lz().GetText_Stage_Name(stage->ID)));
  view->m_com->m_icon->SetUrl(pictures.scene);
  view->m_com->m_EnemyIcon->SetUrl(pictures.enemy);
}
