// Builds an endless run with the day's heroes and gears, or from the snapshot of an interrupted one.
#include "battle/ai/machine/BTNodeFactory.h"
#include "battle/ai/rules/BattleParts.h"
#include "battle/ai/setup/BattleSetUp.h"
#include "battle/ai/setup/StartingPieces.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageData.h"
#include "config/vocabulary/UserItemType.h"
#include "ecs/components/TeamComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "ecs/factory/PrefabName.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/perks/UserTimeLimitedBuffData_Utility.h"
#include "playerdata/progression/Formation.h"
#include "playerdata/progression/HeroUpgrades.h"
#include "playerdata/progression/UserDailyBuffData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/stages/StageProgress.h"
#include "services/analytics/BattleEvents.h"

namespace {

class RuleInit_Inft : public BTActionNode {
  void Enter() override {
    TrackSdkUtility::endless_start();
    const StageData& stage = *StageDataHandler::Instance().GetInftStage();
    Debuger::Log("---RuleInit_inft stageId 无尽关卡：" + stage.ID);

    BattleSetUp setUp(SoundAssetsEnum::BGMEndLess, stage.ID, Difficulty::kElite, true);
    // Comes first, since the steps below write to the board made here.
    setUp.CreatHudAndBoard(StartingCoins());
    FormationComponent& board = Battle::Board();
    // The buff has to hold for a hero's base form and its top form alike, and these have separate
    // ids.
    board.advManpowerHero = InBothForms(UserDailyBuffData_Utility::GetEndlessModeNotOccupyHero());
    board.advGearSpeedHero = InBothForms(UserDailyBuffData_Utility::GetEndlessModeDoublingHero());
    // The flag is cleared as it is read, so the developer's way in serves for one run only.
    std::exchange(GameKnowledgeData::inifGameGmEnter, false) ? BringOwnTeam(setUp) : BringTeamOfTheDay(setUp);
    setUp.SetManpower(stage);
    StartingPieces::LayOut(board, stage);
    StartingPieces::PlaceStageGears(board, stage);
    StartingPieces::Offer(board);

    setUp.BuildCastle()->Get<TeamComponent>()->group = -1;  // Every lane sees the wall.
    board.trackWallID = EcsPrefabUtility::CreatPrefabEntity(PrefabName::Base_MyUnits_80101_TrackWall, Vec3())->id;
    board.fenceID = EcsPrefabUtility::CreatPrefabEntity(PrefabName::Base_MyUnits_80101_Fence, Vec3())->id;
    setUp.AddArmyEntries();
    setUp.CrownKing();

    // The snapshot is laid over a fully built field, so this comes last. needLoadLevel then tells
    // RuleBuyGearAndEditor_Inft to keep the wave as it was drawn; without a snapshot the fresh run
    // stands.
    if (const std::shared_ptr<InGameEndLessSaveData> snapshot = InGameEndlessSaveDataUtility::Load()) {
      setUp.Resume(*snapshot);
      InGameEndlessSaveDataUtility::needLoadLevel = true;
    }
  }

  static int StartingCoins() {
    const auto percent = static_cast<float>(UserTimeLimitedBuffData_Utility::GetBuffByCoin() + 100);
    // The buff is a percentage on top of 100: with F4 at 200 and a buff of 20, 200 * 120 / 100
    // gives 240 coins.
    return ToInt(GameRule("EndlessMode").F4 * percent / 100);
  }

  static std::vector<std::string> InBothForms(const std::vector<std::string>& heroIds) {
    std::vector<std::string> forms;
    for (const std::string& id : heroIds) Append(forms, {id, id + kTopFormSuffix});
    return forms;
  }

  static void BringTeamOfTheDay(const BattleSetUp& setUp) {
    for (const ItemPtr& hero : UserDoc().endlessData->heroList) {
      // These shared values are set before the hero is brought, so that they match the one being
      // added. The last hero's values stay until RuleGameOver_Inft puts them back to -1.
      const int level = GameKnowledgeData::forceHeroLevel = hero->level;
      const int rare = GameKnowledgeData::forceHeroRare = hero->rare;
      // The star is one below the rarity, so rare 3 gives star 2.
      setUp.BringHero({.id = hero->tableID, .level = level, .star = rare - 1, .rare = rare}, level, rare);
    }
    for (const ItemPtr& gear : UserDoc().endlessData->gearList) {
      GameKnowledgeData::forceFunGearLevel = gear->level;
      setUp.BringGear(gear->tableID, gear->level);
    }
  }

  /// The developer's way in: the player's formation, dressed and geared as the average of the collection.
  static void BringOwnTeam(const BattleSetUp& setUp) {
    const auto [rareClass, level] = TempHeroLevelRare();
    for (const std::string& id : UserHeroData_Utility::GetGroupList(true, true)) {
      setUp.BringHero(BattleSetUp::OwnHero(id));
      // The hero just brought is the last in heroList. Its looks follow the average level and
      // class of the collection, not its own.
      PlayerHerosData& hero = *Battle::Board().heroList.back();
      hero.normalSkinLevel = UserHeroData_Utility::GetHeroNormalChanges(id, level);
      hero.spSkinLevel = UserHeroData_Utility::GetHeroUltimateChanges(id, rareClass);
    }
    for (const std::string& id : UserData_Utility::GetFunGears()) setUp.BringGear(id, TempGearLevel());
  }

  static std::pair<int, int> TempHeroLevelRare() {
    constexpr int kLevelsPerClass = 10, kTopClass = 4;
    const int level = AverageLevelOf(UserItemType::Hero);
    // One is taken off first so that full tens stay in their class: levels 1 to 10 give tier 0, 11
    // to 20 tier 1 and 41 to 50 tier 4.
    const int tier = (level - 1) / kLevelsPerClass;
    const int rareClass = tier <= kTopClass ? tier : 0;
    Debuger::Log(fmt::format("无尽模式英雄星级与等级：{}||{}", rareClass, level));
    return {rareClass, level};
  }

  static int TempGearLevel() { return AverageLevelOf(UserItemType::FunGear); }

  /// Rounded up, and at least 1.
  static int AverageLevelOf(std::string_view itemType) {
    const ItemList items = UserItemData_Utility::GetItemsByType(itemType);
    double sum = 0;
    for (const ItemPtr& item : items) sum += item->level;
    // Levels 1, 2 and 2 average 1.67 and give 2. The sum is a double because integer division
    // would cut that to 1 before the rounding. An empty list is caught first, as it would divide
    // by 0.
    return items.empty() ? 1 : std::max(1, CeilToInt(sum / Count(items)));
  }
};

}  // namespace

REGISTER_NODE(RuleInit_Inft);
