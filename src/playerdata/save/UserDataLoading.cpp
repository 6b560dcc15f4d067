// The start-up half of UserDataHandler.
#include <fmt/ranges.h>

#include <algorithm>

#include "config/ConfigModule.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/resources/ResModule.h"
#include "playerdata/endless/UserEndlessData_Utility.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/features/UserData_Utility.h"
#include "playerdata/migration/UserDataAdapter_Utility.h"
#include "playerdata/offers/PackPopUps.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/progression/UserHeadData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/CommonData_Utility.h"
#include "playerdata/save/SaveGenerations.h"
#include "playerdata/save/UserData.h"
#include "playerdata/save/UserDataHandler.h"
#include "playerdata/save/UserDataTableCheck.h"
#include "playerdata/stages/UserPratolData_Utility.h"
#include "playerdata/stages/UserStageData_Utility.h"
#include "playerdata/stores/UserFundData_Utility.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/analytics/SimTrackUtility.h"
#include "services/analytics/TrackSdkUtility.h"
#include "services/platform/PlatformModule.h"

namespace {

/// Returns the key under which the text now lies. An earlier backup is never replaced.
std::string KeepUnreadableSave(std::string text) {
  KeyValueStore& store = KeyValueStore::Instance();
  std::string key(UserDataHandler::kBackupKey);
  for (int number = 2; store.Has(key); ++number) key = fmt::format("{}_{}", UserDataHandler::kBackupKey, number);
  store.SetText(key, std::move(text));
  return key;
}

/// A text that no longer matches the checksum written with it was damaged, even where it still reads.
ParsedUserData ParseStored(std::string_view text, const std::optional<std::string>& check) {
  if (!SaveGenerations::Matches(check, text)) return {.problem = "its checksum does not match"};
  return ParseUserData(text);
}

/// A new game's document, from the default table.
std::shared_ptr<UserData> FreshDocument() {
  ParsedUserData fresh = ParseUserData(ResModule::Instance()->GetJsonText(ResPath::GetJsonPath("UserData")));
  if (!fresh.document) throw Fault("The default save UserData.json cannot be used: " + fresh.problem);
  return fresh.document;
}

void ChooseHardestOpenDifficulty() {
  constexpr int kNightmare = 2;
  for (int difficulty = 0; difficulty < kNightmare && UserStageData_Utility::IsMainLevelPass(difficulty);
       ++difficulty) {
    UserStageData_Utility::SetChooseDegree(difficulty + 1);
  }
}

/// Whether the salvage of a damaged store kept nothing of the save: its own notice then says that a new game begins.
bool SalvageLostTheSave() {
  const std::optional<KeyValueStore::Salvage>& salvage = KeyValueStore::Instance().Salvaged();
  return salvage && std::ranges::none_of(salvage->entries, SaveGenerations::IsSaveKey);
}

/// The new game that begins there is committed with the name of the salvage's file, in the commit of its first save;
/// a name that does not match the salvage is of one that the player has been told of, or that a newer one replaced.
void NoteWhetherTheGameFollowsTheSalvage(bool newGame) {
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string_view key = UserDataHandler::kNewGameAfterSalvageKey;
  if (newGame && SalvageLostTheSave()) {
    store.SetText(key, store.Salvaged()->file);
  } else if (store.Has(key) && !UserDataHandler::IsTheNewGameAfterTheSalvage()) {
    store.Delete(key);
  }
}

}  // namespace

void UserDataHandler::Init() { LoadData(); }

void UserDataHandler::LoadData() {
  if (netUserData) {  // The server has already brought it up to date.
    Adopt(netUserData);
    Debuger::Log("加载网络玩家数据");
    TimeNetLoad();
    return;
  }
  if (GameSettings().ClearUserData) {
    ClearData();
    SimTrackUtility::Clear();
  }
  MyTime::SetSystemTime(Timestamp_Utility::GetNowTp());
  const bool newGame = !LoadStoredSave();
  if (newGame) StartNewSave();
  NoteWhetherTheGameFollowsTheSalvage(newGame);
  NoteOrRecallTheCopyAfterTheSalvage();
  KeyValueStore::Instance().SetText(kHeldAGameKey, "1");
  if (UserDataTableCheck::Check(*FreshDocument()) > 0) NoteValuesReset();
  OtherLoad();
  TimeLoad();
}

// A save text that is stored but does not read, and one that the store has lost while it held a game, go back to the
// newest copy that reads. "" is a save that was cleared on purpose: a new game.
bool UserDataHandler::LoadStoredSave() {
  KeyValueStore& store = KeyValueStore::Instance();
  lastCopy = SaveGenerations::NewestCopyTime();
  if (!store.Has(userSaveKey)) return StoreHeldAGame() && LoadOlderCopy("it is missing");

  std::string text = store.GetText(userSaveKey);
  if (text.empty()) return false;
  ParsedUserData stored = ParseStored(text, SaveGenerations::StoredCheck(userSaveKey));
  if (stored.document) {
    AdoptStored(std::move(stored), std::move(text));
    return true;
  }
  const std::string keptAs = KeepUnreadableSave(std::move(text));
  return LoadOlderCopy(fmt::format("it cannot be read ({}) and is kept under \"{}\"", stored.problem, keptAs));
}

bool UserDataHandler::IsTheNewGameAfterTheSalvage() {
  KeyValueStore& store = KeyValueStore::Instance();
  const std::optional<KeyValueStore::Salvage>& salvage = store.Salvaged();
  return salvage && store.Has(kNewGameAfterSalvageKey) && store.GetText(kNewGameAfterSalvageKey) == salvage->file;
}

// The settings that a start writes before the save is loaded are no sign of a game: a first start killed that early
// leaves them, too.
bool UserDataHandler::StoreHeldAGame() {
  return !SaveGenerations::Stored().empty() || KeyValueStore::Instance().Has(kHeldAGameKey);
}

bool UserDataHandler::LoadOlderCopy(std::string_view whyNotTheNewest) {
  const bool missing = !KeyValueStore::Instance().Has(userSaveKey);
  for (const SaveGenerations::Generation& generation : SaveGenerations::Stored()) {
    std::string text = SaveGenerations::Text(generation);
    const std::string_view where = generation.key.empty() ? SaveGenerations::kFileName : generation.key;
    ParsedUserData copy = ParseStored(text, generation.check);
    if (!copy.document) {
      Console::Warning("The older copy \"{}\" of the save cannot be read either ({}). It is kept under \"{}\".", where,
                       copy.problem, KeepUnreadableSave(std::move(text)));
      SaveGenerations::Remove(generation);
      continue;
    }
    Console::Warning("The save goes back to its copy {} of {}: {}.", where,
                     generation.copiedAt ? Timestamp_Utility::TimestampToDateTime(*generation.copiedAt) : "unknown age",
                     whyNotTheNewest);
    loadLoss = SaveLoss{.from = SaveLoss::From::ACopy, .copiedAt = generation.copiedAt};
    DropUnfinishedBattles();
    AdoptStored(std::move(copy), std::move(text));
    return true;
  }
  Console::Error("The save cannot be used, nor any older copy of it: {}. A new game begins.", whyNotTheNewest);
  if (!missing || !SalvageLostTheSave()) loadLoss = SaveLoss{.from = SaveLoss::From::ANewGame, .missing = missing};
  ClearData();  // A battle in progress belongs to the save that is gone.
  return false;
}

// The store that the next start opens holds the copy as the save, whole: only this note tells it that the game went
// back, until the player has answered the salvage's notice. A note of another salvage is of one that the player has
// been told of, or that a newer one replaced; a time that does not read is that of a copy of unknown age.
void UserDataHandler::NoteOrRecallTheCopyAfterTheSalvage() {
  KeyValueStore& store = KeyValueStore::Instance();
  const std::optional<KeyValueStore::Salvage>& salvage = store.Salvaged();
  const std::string_view key = kCopyAfterSalvageKey;
  if (salvage && loadLoss && loadLoss->from == SaveLoss::From::ACopy) {
    const std::string copiedAt = loadLoss->copiedAt ? ToText(*loadLoss->copiedAt) : "";
    return store.SetText(key, fmt::format("{}\n{}", salvage->file, copiedAt));
  }
  if (!store.Has(key)) return;
  const std::vector<std::string> note = Split(store.GetText(key), '\n');
  if (!salvage || note.front() != salvage->file) return store.Delete(key);
  if (loadLoss && loadLoss->from != SaveLoss::From::TheSave) return;
  if (!loadLoss) loadLoss = SaveLoss{};
  loadLoss->from = SaveLoss::From::ACopy;
  loadLoss->copiedAt = note.size() == 2 ? TryParseInt64(note[1]) : std::nullopt;
}

void UserDataHandler::AdoptStored(ParsedUserData stored, std::string text) {
  if (!stored.unreadable.empty()) {
    Console::Warning(
        "{} of the save's values cannot be read and take their defaults ({}). The save as it was is "
        "kept under \"{}\".",
        stored.unreadable.size(), fmt::join(stored.unreadable, "; "), KeepUnreadableSave(std::move(text)));
    NoteValuesReset();
  }
  PlatformModule::newPlayer = false;
  goesOnFromTheStore = true;
  Adopt(std::move(stored.document));
  UserDataAdapter_Utility::Adapter();
}

void UserDataHandler::NoteValuesReset() {
  if (!loadLoss) loadLoss = SaveLoss{};
  loadLoss->valuesReset = true;
}

void UserDataHandler::StartNewSave() {
  if (KeyValueStore::Instance().Has(InGameMainSaveDataUtility::SaveKey) ||
      KeyValueStore::Instance().Has(InGameEndlessSaveDataUtility::SaveKey)) {
    DropUnfinishedBattles();  // It belongs to another game.
  }
  SetData(FreshDocument());
  EditUserKVData(UserDataAdapter_Utility::kVersionKey)->l = UserDataAdapter_Utility::UserDataVersion;
  Debuger::Log(fmt::format("使用建初始玩家数据 ({} bytes)", UserDataToJson(*userData).size()));
  UserFundData_Utility::SetIsNewPlayer(true);
  UserHeadData_Utility::InitData();
}

void UserDataHandler::TimeNetLoad() { MyTime::SetSystemTime(UserDoc().nowTime); }

void UserDataHandler::OtherLoad() {
  UserPratolData_Utility::PatrolParameter();
  if (UserDoc().pratolData.startMsTs == 0) UserPratolData_Utility::PratolTimeInit();
  UserDailyBuffData_Utility::InitData();
  UserEndlessData_Utility::InitData();
  GameKnowledgeData::allCombatValue = UserKingData_Utility::AllCombatValue();
  TrackSdkUtility::IosOpenIDUpdate();
  TrackSdkUtility::get_servertime();
}

void UserDataHandler::TimeLoad() {
  UserActivity_Utility::InitTimeActivity();
  UserTaskData_Utility::LoginSetData();  // First, so that the day's login counts in the week that it begins.
  UserData_Utility::DealJumpDay();
  UserData_Utility::SetRatingTime(false);
  UserTaskData_Utility::AddTaskTrackingID("Login", 1);
  CommonData_Utility::AppPushMessageLongPeriodOfInactivity3Days();
  CommonData_Utility::AppPushMessageLongPeriodOfInactivity7Days();
  CommonData_Utility::AppPushMessageHolidayNewYear();
  UserVipData_Utility::ReSetToDayVIPReward();
  UserVipData_Utility::ReSetToDaySVIPReward();
  UserGiftBagData_Utility::SetFirstRechargeL();
  ChooseHardestOpenDifficulty();
  PlatformModule::TrackEventForFirebaseAndAdjust_LaunchApp();
}
