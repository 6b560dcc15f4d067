/*
 * Holds the untemplated half of the cycle event screens: the closing tip, the countdown line and
 * the one-second timer that CycleEventScreen::Update polls.
 */
#include "ui/screens/events/cycle/CycleEventScreen.h"

#include "config/tables/text/LocalizationData.h"
#include "engine/core/Time.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/common/CommonTexts.h"
#include "toolkit/TextField.h"

void CycleEventLogic::TellEventIsOver() { UI_Utility::ShowTip(Lz().GetText("Tip_042")); }

void CycleEventLogic::ShowTimeLeft(ui::TextField& line, std::string_view textKey, int64_t seconds,
                                   std::string_view color) {
  const std::string time = UICommon_Utility::BuildTimeActivityColorRemainingTimeString(seconds, 1, color, "#FE3351");
  if (!time.empty()) line.SetText(Lz().GetTextByParam(textKey, {time}));
}

bool CycleEventLogic::Tick() {
  if ((timer += Time::Delta()) < 1) return false;
  // Drops the surplus, so a 2.5-second frame gives one tick, not two.
  timer = 0;
  return true;
}
