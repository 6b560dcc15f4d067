/*
 * Wraps common screen requests in single calls, and adds position conversion and text fitting.
 * Most overlay calls show their screen first and then fill it, because filling needs the view; the
 * pause overlay is the exception and is set up before it is shown. The fitting helpers depend on
 * the current language and change only the field they are given.
 */
#include "kernel/ui/UI_Utility.h"

#include "config/ConfigModule.h"
#include "config/vocabulary/LanguageCfType.h"
#include "ecs/components/CameraComponent.h"
#include "ecs/game/GameCore.h"
#include "engine/scene/visuals/Camera.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/global/DialogUI.h"
#include "kernel/ui/global/LoadingUI.h"
#include "kernel/ui/global/TopMessageUI.h"
#include "kernel/ui/global/WaitUI.h"
#include "toolkit/TextField.h"
#include "ui/screens/battle/pause/KeepUI.h"
#include "ui/screens/battle/pause/PauseWaitUI.h"

namespace UI_Utility {
namespace {

/// How many characters at the start of `text` take one colour: a run of digits or of '%', or a single sign.
std::size_t NumberPartLength(std::string_view text) {
  // The text must not be empty, as its first character is read. A result of 0 means that it does
  // not start with a number part.
  if (text.front() == '+' || text.front() == '-') return 1;
  // When the run reaches the end, the search finds nothing and returns the largest value, which
  // min cuts to the text's length.
  return std::min(text.find_first_not_of(text.front() == '%' ? "%" : "0123456789"), text.size());
}

}  // namespace

void ShowTip(std::string_view info, bool isPlayErrSound) {
  ShowUI<TopMessageUI>()->ShowMessage(info);
  if (isPlayErrSound) PlaySound(SoundAssetsEnum::Erro);
}

void OnClick(Ptr<ui::Widget> btn, Owner target, Action func) {
  // As an Action, so that two listeners of one owner are not taken for the same lambda.
  btn->onClick.Add(target, Action([func = std::move(func)] {
                     PlaySound(SoundAssetsEnum::Click);
                     // An empty action is allowed: the button then only makes its sound.
                     if (func) func();
                   }));
}

void ShowShortWait(std::string_view showInfo, float autoCloseTime, float startHideTime, Action closeCallBack) {
  ShowUI<WaitUI>()->Init(showInfo, autoCloseTime, startHideTime, std::move(closeCallBack));
}

void HideShortWait() { HideUI<WaitUI>(); }

void ShowShortPauseWait(float startHideTime, Action closeCallBack) {
  // It reads its delay while its view is built.
  if (const Ptr<PauseWaitUI> overlay = GetUI<PauseWaitUI>()) overlay->Init(startHideTime, std::move(closeCallBack));
  ShowUI<PauseWaitUI>();
}

void HideShortPauseWait() { HideUI<PauseWaitUI>(); }

bool IsWatchVideoNeedShowPauseTime() {
  const Ptr<EcsGameManager> games = GameCore::EcsMgr();
  // Outside a running game either pointer may be null, and the answer is then false.
  const Ptr<EcsGameBase> game = games ? games->nowGame() : nullptr;
  return game && (game->gameName == "MainGame" || game->gameName == "OnOGame");
}

void ShowKeepUIforOverall(Action closeFun, float delayClickTime) {
  if (const Ptr<KeepUI> overlay = ShowUI<KeepUI>()) overlay->ToInit(std::move(closeFun), delayClickTime);
}

void ShowLoading(int progress) { ShowUI<LoadingUI>()->SetProgress(progress); }
void HideLoading() { HideUI<LoadingUI>(); }

void ShowOneInfoDialog(std::string_view info) { ShowUI<DialogUI>()->ShowOneInfoDialog(info); }

void ShowCheckDialog(std::string_view info, Action onOK) { ShowUI<DialogUI>()->ShowCheckDialog(info, std::move(onOK)); }

void ShowSureDialog(std::string_view info, Action onSure, Action onNo) {
  ShowSureDemDialog(info, std::move(onSure), std::move(onNo), {}, {});
}

void ShowSureDemDialog(std::string_view info, Action onSure, Action onNo, std::string_view okText,
                       std::string_view noText) {
  ShowUI<DialogUI>()->ShowSureDialog(info, std::move(onSure), std::move(onNo), okText, noText);
}

Vec2 GetWorldPosToUIPos(Vec3 pos) {
  const Vec3 pixel = GameCore::World()->GetSingleCompoent<CameraComponent>()->camera->WorldToScreen(pos);
  // The depth is dropped; the conversion needs only the pixel position, with y upwards.
  return UIModule::Instance()->ScreenPosToUiScreenPosition(Vec2(pixel));
}

Vec3 GetUIPosToWorldPos(Vec2 uipos) {
  // The root position is first turned back into pixels with y upwards, which is what the camera
  // takes; the depth is passed as 0.
  return Camera::Main()->ScreenToWorld(Vec3(UIModule::Instance()->UiScreenPosToScreenPosition(uipos), 0));
}

void TextAdaptationByText(Ptr<ui::TextField> text, float scale) {
  // Only the width is scaled. A share of 1 or more changes nothing, so short texts are not
  // stretched.
  if (Settings().language != LanguageCfType::ZH_CN && scale < 1) text->SetScale(scale, 1);
}

void TextAdaptationByText2(Ptr<ui::TextField> text, float size, Ptr<ui::TextField> gText) {
  // For a size of 120, a `gText` 160 wide gives 0.75 and is squeezed; one 100 wide gives 1.2 and
  // is left alone.
  TextAdaptationByText(text, size / gText->Width());
}

void TextAdaptationScaleByText(Ptr<ui::TextField> text, int fontSize) {
  if (Settings().language == LanguageCfType::EN) text->SetFontSize(static_cast<float>(fontSize));
}

// Cuts the text from the front, piece by piece. "HP +25%" yields "HP " unchanged, then "+", "25"
// and "%", each in its own colour tags. In "1.5" the point stays plain, while a hyphen between
// words is coloured like a minus.
std::string TextColorByString(std::string_view str, std::string_view color) {
  std::string result;
  while (!str.empty()) {
    if (const std::size_t length = NumberPartLength(str)) {
      result += fmt::format("[Color={}]{}[/Color]", color, str.substr(0, length));
      str.remove_prefix(length);
    } else {
      // Copies one byte at a time. Multi-byte UTF-8 characters still come through whole, since
      // none of their bytes equals a digit or sign.
      result += str.front();
      str.remove_prefix(1);
    }
  }
  return result;
}

}  // namespace UI_Utility
