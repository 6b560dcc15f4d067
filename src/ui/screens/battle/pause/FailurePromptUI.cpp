/*
 * Lists the entries of kAdvice, each pairing a text with the screen it leads to. A row's button
 * hides the prompt and leaves the screen's name in UICommon_Utility::goTargetUI instead of opening
 * it here.
 */
#include "ui/screens/battle/pause/FailurePromptUI.h"

#include "config/tables/text/LocalizationData.h"
#include "engine/core/List.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "views/UI_FailureItem.h"
#include "views/UI_FailurePromptUI.h"

REGISTER_SCREEN(FailurePromptUI);

namespace {

struct Advice {
  std::string_view textKey, screen;
};

constexpr std::array kAdvice{Advice{"FailurePromptUI_001", "ShopUI"},
                             Advice{"FailurePromptUI_002", "TimeLimitedBuffUI"},
                             Advice{"FailurePromptUI_003", "HeroUI"}, Advice{"FailurePromptUI_004", "FunGearUI"}};

}  // namespace

void FailurePromptUI::OnLoad() {
  PopIn();
  HideOnClick(view->m_No);
  HideOnClick(view->m_closeBtn2);
  view->m_List->SetRenderer<UI_FailureItem>([this](int index, Ptr<UI_FailureItem> cell) {
    const Advice advice = kAdvice.at(index);
    cell->m_InfoText->SetText(Lz().GetText(advice.textKey));
    // The handler keeps its own copy of the entry, because it runs long after the renderer's local
    // has gone.
    OnClick(cell->m_goBtn, [this, advice] {
      Hide();
      UICommon_Utility::goTargetUI = advice.screen;
    });
  });
  view->m_List->SetItemCount(Count(kAdvice));
}
