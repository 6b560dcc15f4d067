/*
 * Advances the tips and the tutorial level from the fixed update and keeps them apart. No new tip
 * starts once the level has begun, and the level may not begin while a tip runs. A finished tip is
 * recorded under its key, which keeps it from being picked again.
 */
#include "ecs/core/EcsSystem.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "lobby/tutorials/battle/BattleTips.h"
#include "lobby/tutorials/battle/TutorialLevel.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/stages/StageProgress.h"

/// Runs the battle's tips and its stage's tutorial level, one guide at a time.
class InGameGuideSystem : public EcsSystem {
 public:
  void Init() override {
    const std::string stage = UserStageData_Utility::GetChooseStage();
    // Marking the tip as done on other stages, without showing it, confines it to stage 10001.
    if (stage != "10001" && !UserData_Utility::IsEndGuide(kManpowerTip)) UserData_Utility::EndGuide(kManpowerTip);
    if (GameKnowledgeData::isInft) return;
    if (const std::optional<int> due = TutorialLevel::DueIn(stage)) level.emplace(*due);
  }

  void FixedUpdate() override {
    if (!tip && !(level && level->HasBegun())) BeginDueTip();
    if (tip && tip->Advance()) {
      tip.reset();
      UserData_Utility::EndGuide(nowGuiDance);
    }
    // The level is advanced even during a tip; only its beginning is held back.
    if (level && level->Advance(/*mayBegin=*/!tip)) level.reset();
  }

  void Destroy() override {
    GameKnowledgeData::resetRogueChoose.clear();
    GameKnowledgeData::mustAddGrid.clear();
    GameKnowledgeData::mustAddSpGrid.clear();
    // Needed when the battle ends in the middle of a tip that paused it.
    GameKnowledgeData::InGameManualPause = false;
  }

 private:
  void BeginDueTip() {
    for (const BattleTip& candidate : BattleTips()) {
      if (UserData_Utility::IsEndGuide(candidate.key) || !candidate.isDue()) continue;
      nowGuiDance = candidate.key;
      tip = candidate.script();
      return;
    }
  }

  std::optional<GuideScript> tip;
  std::string_view nowGuiDance;  // Its key.
  std::optional<TutorialLevel> level;
};

REGISTER_SYSTEM(InGameGuideSystem);
