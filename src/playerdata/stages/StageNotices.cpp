/*
 * Keeps small notices in the save's key-value records, mostly as one number per key. The seen
 * counters mean "not yet" at 0, the pending animations wait while above 0, and the pass tip shows
 * at exactly 1. Progress code sets a mark, and a reader asks for it later and then records it as
 * seen or consumed. The new-map notice also leaves the stage's ID in GameKnowledgeData.
 */
#include "playerdata/stages/StageNotices.h"

#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageData.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"

namespace UserStageData_Utility {
namespace {

constexpr char kPassTipKey[] = "MainLevelPassTip";
constexpr char kEliteSeenKey[] = "levelDegree2Red";
constexpr char kNightmareSeenKey[] = "levelDegree3Red";
constexpr char kEliteAnimationKey[] = "levelDegree2UnlockAnimPending";
constexpr char kNightmareAnimationKey[] = "levelDegree3UnlockAnimPending";

std::string MapPopUpKey(std::string_view mapLevel) { return fmt::format("MapPopUp{}", mapLevel); }

}  // namespace

bool isShowMainLevelPassTip() { return GetUserKVData(kPassTipKey)->v == 1; }
void SetShowMainLevelPassTip(bool show) { EditUserKVData(kPassTipKey)->v = show ? 1 : 0; }

void TryWillShowNewMapUI() {
  const StageDataHandler& stages = StageDataHandler::Instance();
  const Ptr<const StageData> stage = stages.Get(GetChooseStage());
  const Ptr<const StageData> previous = stages.GetDataByLevelAndDregee(stage->index - 1, GetChooseDegree());
  // A campaign's first stage has no row before it, so it announces nothing. If stages 5 and 6
  // share a scene, winning through to 6 is silent as well.
  if (!previous || previous->SceneRes == stage->SceneRes) return;
  // The list holds the scenes already announced, so replaying the stage at a scene's border does
  // not announce it twice.
  if (!AddUnique(GetUserKVData("UnlockNewMap")->list, stage->SceneRes)) return;

  SaveData();
  GameKnowledgeData::UnlockNewMapID = stage->ID;
  Debuger::Log("TryWillShowNewMapUI " + stage->SceneRes);
}

bool GetMapPopUp(std::string_view mapLevel) { return GetUserKVData(MapPopUpKey(mapLevel))->v == 0; }
// Counts showings, though GetMapPopUp only tells 0 from the rest.
void SetMapPopUp(std::string_view mapLevel) { EditUserKVData(MapPopUpKey(mapLevel))->v += 1; }

bool GetlevelDegree2Red() { return GetUserKVData(kEliteSeenKey)->v == 0; }
bool GetlevelDegree3Red() { return GetUserKVData(kNightmareSeenKey)->v == 0; }
void SetlevelDegree2Red() { EditUserKVData(kEliteSeenKey)->v += 1; }
void SetlevelDegree3Red() { EditUserKVData(kNightmareSeenKey)->v += 1; }

void MarkDifficultyUnlockAnimPendingByStageId(std::string_view stageId) {
  const Ptr<const GameRuleData> gates = GameRuleDataHandler::Instance().Get("DifficultyLevelUnlock");
  if (!gates) return;
  // The rule names the last stage to win, and the one after it is the stage that opens: with F1 at
  // 1010, the id "1011" queues the animation. The two tests are independent, so equal gates queue
  // both.
  if (stageId == ToText(gates->F1 + 1)) EditUserKVData(kEliteAnimationKey)->v = 1;
  if (stageId == ToText(gates->F2 + 1)) EditUserKVData(kNightmareAnimationKey)->v = 1;
}

bool GetlevelDegree2UnlockAnimPending() { return GetUserKVData(kEliteAnimationKey)->v > 0; }
bool GetlevelDegree3UnlockAnimPending() { return GetUserKVData(kNightmareAnimationKey)->v > 0; }
// Hands over a record with nothing but its key set, which leaves the pending number at its
// default.
void ConsumelevelDegree2UnlockAnimPending() { SetUserKVData({.key = kEliteAnimationKey}); }
void ConsumelevelDegree3UnlockAnimPending() { SetUserKVData({.key = kNightmareAnimationKey}); }

}  // namespace UserStageData_Utility
