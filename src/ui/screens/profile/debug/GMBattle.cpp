/*
 * Developer commands that act on the running battle by finding its single components and changing
 * their fields directly. Some only set a value or a trigger for the battle to pick up, others call
 * the battle's own helpers at once. ForceOffer and PresetGears instead fill static lists in
 * GameKnowledgeData, which exist without a battle. Commands that take text split and parse it
 * here.
 */
#include "ui/screens/profile/debug/GMBattle.h"

#include "battle/ai/machine/Choices.h"
#include "battle/board/FormationSystem.h"
#include "battle/board/Pieces.h"
#include "battle/board/pieces/BoardScene.h"
#include "battle/combat/waves/LevelUtility.h"
#include "battle/combat/waves/WavePreview.h"
#include "battle/presentation/board/FomationInfoUI.h"
#include "battle/presentation/scene/Switches.h"
#include "config/tables/gears/FunGearData.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/FormationUIComponent.h"
#include "ecs/components/LevelComponent.h"
#include "ecs/components/RuleComponent.h"
#include "ecs/components/TimeComponent.h"
#include "ecs/game/SingleComponent.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/ui/UI_Utility.h"

namespace GMBattle {

// Null when there is no board, so callers test the result before using it.
Ptr<FomationInfoUI> InfoPlate() {
  const auto board = SingleComponent<FormationUIComponent>();
  return board ? BoardScene::Widget<FomationInfoUI>(board->fomationInfoUIID) : nullptr;
}

std::optional<float> SpeedUp() {
  // Adds 1 to the factor with no upper limit: 1 becomes 2, then 3. The value of the assignment is
  // what is returned.
  if (const auto time = SingleComponent<TimeComponent>()) return time->gmspeedScale += 1;
  return std::nullopt;
}

std::optional<float> ResetSpeed() {
  if (const auto time = SingleComponent<TimeComponent>()) return time->gmspeedScale = 1;
  return std::nullopt;
}

void Win() {
  // Only records the verdict; nothing is ended here.
  if (const auto rule = SingleComponent<RuleComponent>()) rule->choose = Verdict::kFastOver;
}

void AddCoins(int coins) {
  if (const auto board = SingleComponent<FormationComponent>()) board->coin += coins;
}

void LiftManpowerLimit() {
  const auto board = SingleComponent<FormationComponent>();
  const Ptr<FomationInfoUI> plate = InfoPlate();
  // Both are required, so the limit is not raised without the display that has to change with it.
  if (!board || !plate) return;
  board->maxManpower = board->baseManpower = 10'000'000;
  // These are positions in editorObjectList. One that the list does not reach is skipped.
  for (const int manpowerPart : {1, 3}) {
    if (HasIndex(plate->editorObjectList, manpowerPart)) SetShown(plate->editorObjectList[manpowerPart].Get(), false);
  }
}

void JumpToWave(std::string_view wave) {
  const auto level = SingleComponent<LevelComponent>();
  const std::optional<int> number = TryParseInt(wave);
  if (!level || !number || *number < 1) return;
  // The stored wave is one below the wave asked for: "5" stores 4. Zero, negative numbers and
  // other text were refused above.
  level->nowWave = *number - 1;
  // Without isInft the number alone is changed. With it, the coming boss is dealt and the tip flag
  // cleared before the wave eve is triggered, so the eve starts from the new wave's state.
  if (!level->isInft) return;
  WavePreview::DealBossComing(*level, /*isEditing=*/false);
  level->showEmenyComingTip = false;
  LevelUtility::TriggerWaveEveLevel(level);
}

void AddEnemies(std::string_view list) {
  const auto level = SingleComponent<LevelComponent>();
  if (!level) return;
  for (const std::string& entry : SplitNonEmpty(list, ',')) {
    const std::vector<std::string> fields = Split(entry, '_');
    // "30402_5" is id 30402 at level 5. An entry without exactly two fields is taken whole as the
    // id, at level 1, and logged.
    const bool hasLevel = fields.size() == 2;
    const std::optional<int> enemyLevel = hasLevel ? TryParseInt(fields[1]) : 1;
    if (!enemyLevel) return;
    if (!hasLevel) Debuger::Warn("添加敌人:" + entry);
    level->gmAddEnemys.push_back(std::make_shared<LevelEvoEnemyCreatorData>(
        LevelEvoEnemyCreatorData{.enemyID = hasLevel ? fields[0] : entry, .level = *enemyLevel, .critScale = 0}));
  }
}

void ForceOffer(std::string_view list) {
  // The list has to be in place before the reroll below, and it is stored even when there is no
  // board.
  GameKnowledgeData::useReRollGearChoose = SplitNonEmpty(list, ',');
  if (SingleComponent<FormationUIComponent>())
    FormationSystem::ReRollGear(GameCore::World()->GetSingleCompoentEntity<FormationUIComponent>(), false);
}

void PresetGears(std::string_view list) {
  constexpr size_t kShortestGearId = 5;
  // Each call replaces the earlier presets instead of adding to them.
  GameKnowledgeData::useReFunGearChoose.clear();
  GameKnowledgeData::use90001GearChoose.clear();
  for (const std::string& entry : Split(list, ',')) {
    const std::vector<std::string> parts = Split(entry, '*');
    // "10001*2_3" passes: an id part of at least five characters and a cell of two fields. Whether
    // the fields are numbers is not checked. A refused entry is reported and the rest are still
    // read.
    if (parts.size() < 2 || parts[0].size() < kShortestGearId || Split(parts[1], '_').size() != 2) {
      Debuger::Log(entry + " 数据不合规");
      UI_Utility::ShowTip(entry + " 数据不合规");
      continue;
    }
    // Matches anywhere in the first part and keeps only the cell. The whole entry still joins the
    // general list below.
    if (Contains(parts[0], "90001")) GameKnowledgeData::use90001GearChoose.push_back(parts[1]);
    GameKnowledgeData::useReFunGearChoose.push_back(entry);
    Debuger::Log("预备齿轮数据配置完成:" + entry);
  }
}

void SetPurchaseMode(std::string_view entry) {
  enum Field { kId, kLevel, kLock, kMode, kCount, kX, kY, kFields };
  const auto board = SingleComponent<FormationComponent>();
  // Splitting at both signs gives one flat list: "10001_2_1_3_5*4_6" has seven fields, with lock
  // "1", mode 3, count 5 and cell (4, 6).
  const std::vector<std::string> fields = SplitAny(entry, "_*");
  if (!board || fields.size() != kFields) return;
  const auto mode = TryParseInt(fields[kMode]), count = TryParseInt(fields[kCount]);
  const auto x = TryParseInt(fields[kX]), y = TryParseInt(fields[kY]);
  // All numbers are checked before a piece is touched, so a bad entry changes nothing.
  if (!mode || !count || !x || !y) return;

  for (const auto& piece : board->roleList) {
    const Ptr<const FunGearData> gear = FunGearDataHandler::Instance().Find(piece->creatID);
    if (!gear || piece->nowSetGridPos != Vec2(*x, *y)) continue;
    Debuger::Log("配置成功");
    piece->isFixedEnable = false;
    piece->fixEnableMode = *mode;
    piece->isPosLock = fields[kLock] == "1";
    piece->oldNeedCoin = gear->Cost;
    // The mode decides what the count means: gems to pay or videos to watch. Any other mode leaves
    // it unused.
    if (*mode == GearLock::kGems) piece->needGem = *count;
    if (*mode == GearLock::kVideo) {
      piece->needNoAdCount = *count;
      piece->needVideo = true;
    }
  }
  board->triggerGearCal = board->triggerFreshGearCal = true;
}

}  // namespace GMBattle
