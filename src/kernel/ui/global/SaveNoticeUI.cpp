#include "kernel/ui/global/SaveNoticeUI.h"

#include <algorithm>

#include "config/DataModule.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/core/Math.h"
#include "engine/store/KeyValueStore.h"
#include "engine/window/Application.h"
#include "kernel/MyTime.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "kernel/ui/global/DialogUI.h"
#include "playerdata/save/SaveGenerations.h"
#include "playerdata/save/UserDataHandler.h"
#include "views/UI_SaveNoticeUI.h"

REGISTER_SCREEN(SaveNoticeUI);

namespace {

constexpr std::string_view kDiskFull = "SaveNotice_001";
constexpr std::string_view kCannotWrite = "SaveNotice_002";
constexpr std::string_view kQuitUnsaved = "SaveNotice_003";
constexpr std::string_view kProgressKept = "SaveNotice_004";
constexpr std::string_view kProgressLost = "SaveNotice_005";
constexpr std::string_view kBackMinutes = "SaveNotice_101";
constexpr std::string_view kBackHours = "SaveNotice_102";
constexpr std::string_view kBackDays = "SaveNotice_103";
constexpr std::string_view kBackUnknownAge = "SaveNotice_104";
constexpr std::string_view kNoCopyReads = "SaveNotice_105";
constexpr std::string_view kNoSaveFound = "SaveNotice_106";
constexpr std::string_view kValuesReset = "SaveNotice_107";

KeyValueStore& Store() { return KeyValueStore::Instance(); }

Ptr<UserDataHandler> User() {
  const Ptr<DataModule> data = DataModule::Instance();
  return data ? data->GetUser() : nullptr;
}

/// A save that loaded was kept, whatever the notice says, unless it is the new game that began where the salvage lost
/// the save; the copy in a file of its own can hold the progress where the store has lost it.
bool GoesOnFromTheStore() {
  const Ptr<UserDataHandler> user = User();
  return user && user->GoesOnFromTheStore() && !UserDataHandler::IsTheNewGameAfterTheSalvage();
}

/// Where the game went back to an older copy, not all of the save was kept: the notice of the load tells the salvage.
bool WentBackToACopy() {
  const Ptr<UserDataHandler> user = User();
  return user && user->LoadLoss() && user->LoadLoss()->from == UserDataHandler::SaveLoss::From::ACopy;
}

/// Until the player has answered the notice of a salvage, every start tells it again.
void SalvageTold() {
  Store().SalvageTold();
  Store().Delete(UserDataHandler::kNewGameAfterSalvageKey);
  Store().Delete(UserDataHandler::kCopyAfterSalvageKey);
}

/// Empty before the text table is read.
std::string Text(std::string_view key, const std::vector<std::string>& parameters = {}) {
  return Lz().Find(key) ? Lz().GetTextByParam(key, parameters) : "";
}

/// Roughly how old the progress is that the player is back at, in the largest unit of which it counts two or more.
/// A damaged copy may name a time from before any clock: its age stops at the longest that there is.
std::string AgeText(int64_t copiedAt) {
  constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  const int64_t since = ToInt64(static_cast<double>(MyTime::SystemTime()) - static_cast<double>(copiedAt));
  const int64_t age = std::max(since, kMinute);
  const auto in = [age](std::string_view key, int64_t unit) { return Text(key, {ToText(age / unit)}); };
  if (age < 2 * kHour) return in(kBackMinutes, kMinute);
  if (age < 2 * kDay) return in(kBackHours, kHour);
  return in(kBackDays, kDay);
}

/// A copy made after the clock's present time, which was set back since, is of an age that cannot be told.
std::string WhereTheGameGoesOn(const UserDataHandler::SaveLoss& loss) {
  using From = UserDataHandler::SaveLoss::From;
  if (loss.from == From::ANewGame) return Text(loss.missing ? kNoSaveFound : kNoCopyReads);
  if (loss.from == From::TheSave) return {};
  const bool ageKnown = loss.copiedAt && *loss.copiedAt <= MyTime::SystemTime();
  return ageKnown ? AgeText(*loss.copiedAt) : Text(kBackUnknownAge);
}

std::string LossText(const UserDataHandler::SaveLoss& loss) {
  std::string text = WhereTheGameGoesOn(loss);
  if (loss.valuesReset) text += (text.empty() ? "" : "\n\n") + Text(kValuesReset);
  return text;
}

}  // namespace

bool SaveNoticeUI::AskBeforeClosing() {
  if (!Store().CommitFailure() || Store().Flush()) return false;
  UI_Utility::ShowSureDialog(Text(kQuitUnsaved), [] { Application::Quit(); });
  return true;
}

void SaveNoticeUI::UpdateHidden() {
  if (!toldWhatWasKept) TellWhatWasKept();
  TellWhatTheLoadLost();
  if (Store().CommitFailure()) ShowUI<SaveNoticeUI>();
}

void SaveNoticeUI::Update() {
  const std::optional<KeyValueStore::Failure>& failure = Store().CommitFailure();
  if (!failure) return Hide();
  view->m_text->SetText(Text(failure->diskFull ? kDiskFull : kCannotWrite));
}

void SaveNoticeUI::TellWhatWasKept() {
  const std::optional<KeyValueStore::Salvage>& salvage = Store().Salvaged();
  if (!salvage || WentBackToACopy()) {
    toldWhatWasKept = true;
    return;
  }
  const bool kept = std::ranges::any_of(salvage->entries, SaveGenerations::IsSaveKey) || GoesOnFromTheStore();
  const std::string text = Text(kept ? kProgressKept : kProgressLost);
  // Once the texts are in, and after any question that start-up asks: the one dialog would take its place.
  if (text.empty() || UIModule::Instance()->IsShown(DialogUI::UIName)) return;
  toldWhatWasKept = true;
  UI_Utility::ShowCheckDialog(text, SalvageTold);
}

void SaveNoticeUI::TellWhatTheLoadLost() {
  const Ptr<UserDataHandler> user = User();
  if (!user || !user->LoadLoss()) return;
  const std::string text = LossText(*user->LoadLoss());
  // Once the texts are in, and after any notice or question before it: the one dialog would take its place.
  if (text.empty() || UIModule::Instance()->IsShown(DialogUI::UIName)) return;
  const bool tellsTheSalvage = Store().Salvaged() && WentBackToACopy();
  user->ForgetLoadLoss();
  UI_Utility::ShowCheckDialog(text, tellsTheSalvage ? Action(SalvageTold) : Action());
}
