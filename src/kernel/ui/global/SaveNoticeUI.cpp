#include "kernel/ui/global/SaveNoticeUI.h"

#include <algorithm>

#include "config/tables/text/LocalizationData.h"
#include "engine/store/KeyValueStore.h"
#include "engine/window/Application.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/global/DialogUI.h"
#include "playerdata/save/UserDataHandler.h"
#include "views/UI_SaveNoticeUI.h"

REGISTER_SCREEN(SaveNoticeUI);

namespace {

constexpr std::string_view kDiskFull = "SaveNotice_001";
constexpr std::string_view kCannotWrite = "SaveNotice_002";
constexpr std::string_view kQuitUnsaved = "SaveNotice_003";
constexpr std::string_view kProgressKept = "SaveNotice_004";
constexpr std::string_view kProgressLost = "SaveNotice_005";

KeyValueStore& Store() { return KeyValueStore::Instance(); }

/// Empty before the text table is read.
std::string Text(std::string_view key) { return Lz().Find(key) ? Lz().GetText(key) : ""; }

}  // namespace

bool SaveNoticeUI::AskBeforeClosing() {
  if (!Store().CommitFailure() || Store().Flush()) return false;
  UI_Utility::ShowSureDialog(Text(kQuitUnsaved), [] { Application::Quit(); });
  return true;
}

void SaveNoticeUI::UpdateHidden() {
  if (!toldWhatWasKept) TellWhatWasKept();
  if (Store().CommitFailure()) ShowUI<SaveNoticeUI>();
}

void SaveNoticeUI::Update() {
  const std::optional<KeyValueStore::Failure>& failure = Store().CommitFailure();
  if (!failure) return Hide();
  view->m_text->SetText(Text(failure->diskFull ? kDiskFull : kCannotWrite));
}

void SaveNoticeUI::TellWhatWasKept() {
  const std::optional<KeyValueStore::Salvage>& salvage = Store().Salvaged();
  if (!salvage) {
    toldWhatWasKept = true;
    return;
  }
  const bool kept = std::ranges::count(salvage->entries, UserDataHandler::userSaveKey) > 0;
  const std::string text = Text(kept ? kProgressKept : kProgressLost);
  // Once the texts are in, and after any question that start-up asks: the one dialog would take its place.
  if (text.empty() || UIModule::Instance()->IsShown(DialogUI::UIName)) return;
  toldWhatWasKept = true;
  UI_Utility::ShowCheckDialog(text);
}
