/*
 * Other code asks for a snapshot by raising triggerRecorderOneRound on a recorder component. The
 * next fixed step lowers the flag and appends a copy of the target board to the component's
 * record, which the first snapshot creates. Nothing is written until the component is removed:
 * then the record goes to the key-value store as JSON, and its label joins a separate list of
 * labels.
 */
#include "battle/presentation/systems/PlayerRecordSystem.h"

#include "ecs/components/FormationComponent.h"
#include "ecs/components/PlayerRecorderComponent.h"
#include "ecs/records/PlayerFormationCtrlData.h"
#include "engine/core/Date.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/net/Encoding.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/Debuger.h"
#include "playerdata/stages/UserStageData_Utility.h"

REGISTER_SYSTEM(PlayerRecordSystem);

namespace {

constexpr int kFewestRoundsStored = 5;
constexpr std::string_view kRecordListKey = "AiSaveList";

std::shared_ptr<PlayerFormationCtrlData> BeginRecord(const FormationComponent& board) {
  auto record = std::make_shared<PlayerFormationCtrlData>();
  const int64_t now = Date::UtcToLocal(ToInt64(Time::WallClock()));
  record->levelid = UserStageData_Utility::GetChooseStage();
  // This label is also the key that the record is stored under, so an entry in the list is enough
  // to find the text. It is made once, at the first recorded round.
  record->time = "关卡记录:" + record->levelid + "|" + Date::Format(now, "%m-%d %H:%M:%S");
  record->heroList = board.heroList;
  // The record's level is the sum over the heroes, so levels 3 and 5 add 8.
  for (const auto& hero : board.heroList) record->level += hero->level;
  return record;
}

PlayerOneRoundFormationCtrlData CopyRound(const FormationComponent& board) {
  PlayerOneRoundFormationCtrlData round;
  // Cells and pieces are cloned because the board keeps changing; shared ones would make each
  // stored round show the latest state.
  for (const auto& cell : board.gridList) round.gridList.push_back(cell->Clone());
  for (const auto& piece : board.roleList) round.roleList.push_back(piece->Clone());
  return round;
}

void StoreRecord(const PlayerFormationCtrlData& record) {
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string text = json::Stringify(record);
  Debuger::Log(ToText(PlayerRecordSystem::GetEstimatedMemorySize(text)) + "字节" + record.time);
  // The text is written before its label, so the list does not name a record that is yet to be
  // saved.
  store.SetText(record.time, text);

  const std::string listed = store.GetText(kRecordListKey);
  std::string problem;
  // An empty text means that no list has been stored yet and starts a new one; only a text that
  // fails to parse leaves labels unset.
  std::optional<AiSaveList> labels = listed.empty() ? AiSaveList() : json::TryParse<AiSaveList>(listed, &problem);
  if (!labels) {
    // The list is left as it is, so that nothing in it is lost; the record itself is kept under its label.
    Debuger::Error("The list of board records cannot be read, so " + record.time + " is not added to it: " + problem);
    return;
  }
  labels->list.push_back(record.time);
  store.SetText(kRecordListKey, json::Stringify(*labels));
}

}  // namespace

// Counts two bytes for each byte of text plus a fixed 24, so a text of 100 bytes gives 224.
int64_t PlayerRecordSystem::GetEstimatedMemorySize(std::string_view text) { return 2 * std::ssize(text) + 24; }

std::string PlayerRecordSystem::GetMd5Hash(std::string_view input) { return ToUpper(Md5Hex(input)); }

void PlayerRecordSystem::Init() { group.Init<PlayerRecorderComponent>(world); }

void PlayerRecordSystem::FixedUpdate() {
  for (const Ptr<EcsEntity> entity : group.GetEntitys()) {
    PlayerRecorderComponent& recorder = *entity->Get<PlayerRecorderComponent>();
    // Reading the flag also lowers it, so one request gives one round. It is spent even when the
    // board is not found below.
    if (!std::exchange(recorder.triggerRecorderOneRound, false)) continue;
    Debuger::Log("录制一回合");
    const Ptr<FormationComponent> board = world->Get<FormationComponent>(recorder.fomationTarget);
    if (!board) continue;
    if (!recorder.playerFormationCtrlData) recorder.playerFormationCtrlData = BeginRecord(*board);
    recorder.playerFormationCtrlData->roundList.push_back(CopyRound(*board));
  }
}

void PlayerRecordSystem::OnRemoveComponent(Ptr<EcsEntity>, Ptr<EcsComponent> component) {
  const Ptr<PlayerRecorderComponent> recorder = component->As<PlayerRecorderComponent>();
  if (!recorder || !recorder->playerFormationCtrlData) return;
  const PlayerFormationCtrlData& record = *recorder->playerFormationCtrlData;
  // A record of four rounds is dropped, and one of five is stored.
  if (Count(record.roundList) >= kFewestRoundsStored) StoreRecord(record);
}
