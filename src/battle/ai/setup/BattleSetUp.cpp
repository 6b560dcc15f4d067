/*
 * Builds the world of a battle in steps that depend on each other. The constructor resets what the
 * last battle left in globals and makes the camera and the level. CreatHudAndBoard then makes the
 * board, which the later steps fill: heroes and gears, manpower, the castle, the king, and entries
 * from the rest of the army. The king's data is fetched before the board, whose starting values
 * use it. Resume comes after the castle, since it lays a saved battle over the new one and sets
 * the wall's hp.
 */
#include "battle/ai/setup/BattleSetUp.h"

#include "battle/ai/rules/BattleParts.h"
#include "battle/ai/rules/RuleUtility.h"
#include "battle/board/MapUtility.h"
#include "battle/board/pieces/BoardScene.h"
#include "battle/presentation/field/WallRender.h"
#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/StageData.h"
#include "config/vocabulary/KVkeyType.h"
#include "ecs/components/AnimatorComponent.h"
#include "ecs/components/BuffUnifyComponent.h"
#include "ecs/components/CameraComponent.h"
#include "ecs/components/FuryComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/factory/EcsPrefabUtility.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "ecs/factory/PrefabName.h"
#include "ecs/progress/BattleSnapshots.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "ecs/progress/GamePlanningData.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/audio/AudioModule.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/perks/UserTimeLimitedBuffData_Utility.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/progression/HeroUpgrades.h"
#include "playerdata/progression/UserCastleData_Utility.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/UserData.h"
#include "services/analytics/SimTrackUtility.h"

namespace {

constexpr float kBattleMusicVolume = 0.5f;
constexpr char kCastleWall[] = "80001";
constexpr Vec3 kWallPlace{0, 0, -2.3f};
constexpr Vec3 kDoors[] = {{-7.3f, 0, -4}, {0, 0, -4}, {7.3f, 0, -4}};
/// The outer gates are drawn this much nearer to the middle.
constexpr float kGateInset = 0.2f;

// These values are global and outlive the world, so without the reset they would carry over into
// the next battle.
void ForgetLastBattle() {
  using namespace GameKnowledgeData;
  forceHeroLevel = forceHeroRare = forceFunGearLevel = -1;
  GamePlanningData::reduceOneTimeCd_Main = GamePlanningData::reduceCdMaxTime_Main = 0;
  InGameMainSaveDataUtility::needLoadLevel = InGameEndlessSaveDataUtility::needLoadLevel = false;
  SimTrackUtility::halfTime = 0;
  SimTrackUtility::halfTimeReal = 0;
}

void Grant(FormationComponent& board, const std::vector<RogueChooseData>& upgrades) {
  // Each upgrade is copied into an object of its own, so the board does not depend on the caller's
  // list.
  for (const RogueChooseData& upgrade : upgrades)
    board.hasChooseList.push_back(std::make_shared<RogueChooseData>(upgrade));
}

}  // namespace

BattleSetUp::BattleSetUp(SoundAssetsEnum music, std::string_view stageId, int degree, bool isInft) : isInft(isInft) {
  ForgetLastBattle();
  GameKnowledgeData::isInft = isInft;
  // The battle's length is counted from here. Resume moves this start back when a saved battle
  // goes on.
  GameKnowledgeData::battleStatTime = MyTime::SystemTime();
  AudioModule::Instance()->StopMusic();
  AudioModule::Instance()->PlayMusic(ResPathSound::Get(music), kBattleMusicVolume);
  EcsPrefabUtility::CreatPrefabEntity(PrefabName::Base_MyGameCamera);
  GameEnetityFactory::CreatLevel(stageId, degree, isInft);
}

void BattleSetUp::CreatHudAndBoard(int coins) {
  // This comes before CreatBoard, because KingsValue reads it for the starting coins and Impetus.
  // It may be null, and the battle then goes on without a king.
  king = UserItemData_Utility::GetItem(UserKingData_Utility::GetGroupKing());
  const Ptr<MainInGameUIComponent> hud = GameCore::World()->CreatEntity()->Add<MainInGameUIComponent>();
  // The HUD receives bare flags, so only their position tells them apart: index 0 is CoinsBuff, 1
  // is HPBuff and 2 is PowerBuff.
  for (const char* boost : {KVkeyType::CoinsBuff, KVkeyType::HPBuff, KVkeyType::PowerBuff})
    hud->timeLimitebuffAction.push_back(UserTimeLimitedBuffData_Utility::IsBuffActive(boost));

  CreatBoard(coins);
  const GameRuleData& paidReRolls = GameRule("BattleRefreshAd");
  // F5 holds one limit for each mode: if it parses to 3 and 5, the campaign gets 3 and the endless
  // mode 5. A list without the needed entry makes `at` throw.
  board->reRollRefrestMaxTime = ParseInts(paidReRolls.F5).at(isInft ? 1 : 0);
  board->reRollNeedNoAdCouponAdd = ToInt(paidReRolls.F2);
  // This replaces the whole list, so AddArmyEntries, which appends to it, has to come later.
  if (king) board->entryList = UserKingData_Utility::GetKingWillGetEntryList(king->tableID, king->level, king->rare);
  // BringHero picks from the upgrades granted here, so heroes must be brought after this.
  RuleUtility::AdvBuffInit(*board, isInft);
}

Ptr<EcsEntity> BattleSetUp::CreatBoard(int coins) {
  const Ptr<EcsEntity> entity = GameCore::World()->CreatEntity();
  if (isInft) entity->Add<FuryComponent>();
  board = entity->Add<FormationComponent>();
  entity->Add<BuffUnifyComponent>();
  // The wall and the king are later created with this id as their parent.
  boardId = entity->id;

  board->isLocal = true;
  // With 100 coins passed in and a king worth 20, the board starts with 120; without a king it
  // starts with 100.
  board->coin = coins + KingsValue("InitialCoins");
  board->hp = UserCastleData_Utility::GetCastleHp();
  board->Impetus = UserCastleData_Utility::GetImpetus() + static_cast<float>(KingsValue("Impetus"));
  board->inGameTime = MyTime::SystemTime();
  board->reRollNeedCoin = ToInt(GameRule("ReRollCoin").F1);
  board->reRollNeedAddCoin = ToInt(GameRule("ReRollCoin").F2);
  Debuger::Log("动力齿轮倍率" + ToText(board->Impetus));
  return entity;
}

// Gives 0 when there is no king, so callers can add the result without asking first.
int BattleSetUp::KingsValue(std::string_view key) const {
  return king ? ToInt(UserKingData_Utility::GetKingWillInitBasicById(king->tableID, king->level, king->rare, key)) : 0;
}

PlayerHerosData BattleSetUp::OwnHero(const std::string& id) {
  using namespace UserHeroData_Utility;
  return {.id = id, .level = GetHeroLevel(id), .star = GetHeroStar(id), .rare = GetHeroRare(id)};
}

// The given level and rare decide the hero's upgrades and skins, while the stored hero keeps the
// level and rare it came with.
void BattleSetUp::BringHero(PlayerHerosData hero, int level, int rare) const {
  using namespace UserHeroData_Utility;
  // The filter works on a copy, because the board's full list is needed again for the next hero.
  std::vector<std::string> advanced = board->advRogue;
  // An upgrade belongs to the hero when its id contains the hero's id: for hero "h7", "h7_a" stays
  // and "h8_a" is dropped.
  std::erase_if(advanced, [&hero](const std::string& upgrade) { return !Contains(upgrade, hero.id); });
  Grant(*board, GetWillGetRougeList(hero.id, level, rare, advanced));

  hero.normalSkinLevel = GetHeroNormalChanges(hero.id, level);
  hero.spSkinLevel = GetHeroUltimateChanges(hero.id, rare);
  if (!advanced.empty()) {
    // Advanced upgrades can raise a skin level but not lower it: 1 against 2 gives 2, and 3
    // against 2 stays 3.
    hero.normalSkinLevel = std::max(hero.normalSkinLevel, GetGetHeroNormalChangesByAdvRogue(hero.id, advanced));
    hero.spSkinLevel = std::max(hero.spSkinLevel, GetGetHeroUltimateChangesByAdvRogue(hero.id, advanced));
  }
  board->heroList.push_back(std::make_shared<PlayerHerosData>(std::move(hero)));
}

void BattleSetUp::BringGear(std::string_view id, int level) const {
  board->funGearList.push_back(std::make_shared<PlayerFunGearData>(PlayerFunGearData{std::string(id), level}));
}

void BattleSetUp::BringOwnGears() const {
  for (const std::string& id : UserData_Utility::GetFunGears()) {
    // An id without an item in the inventory is skipped, because the gear's level comes from that
    // item.
    if (const ItemPtr gear = UserItemData_Utility::GetItem(id)) BringGear(id, gear->level);
  }
}

void BattleSetUp::SetManpower(const StageData& stage) const {
  const int castleShare = CastleLvUpDataHandler::Instance().GetByLevel(UserDoc().castle.level)->Population;
  // A king's 2, a stage's 10 and a castle's 5 give 17, both as the base and as the first maximum.
  board->maxManpower = board->baseManpower = KingsValue("Manpower") + stage.Population + castleShare;
  board->maxUnManpower = ToInt(GameRule("TroopsNumLimit").F1);
}

void BattleSetUp::BuildGates() const {
  for (const Vec3& door : kDoors) {
    // The sign moves each outer gate towards the middle: -7.3 is drawn at -7.1 and 7.3 at 7.1,
    // while the gate at 0 stays. doorPos keeps the unmoved place.
    const Vec3 shownAt{door.x - glm::sign(door.x) * kGateInset, door.y, door.z};
    // The count is taken before the door is added, so on a new board the gates are numbered 0, 1
    // and 2, matching their places in doorPos and doorsID.
    const int index = Count(board->doorPos);
    board->doorPos.push_back(door);
    board->doorsID.push_back(
        GameEnetityFactory::CreatGate(PrefabName::Base_MyUnits_80001_Gate, door, index, shownAt)->id);
  }
}

Ptr<EcsEntity> BattleSetUp::BuildCastle() const {
  BuildGates();
  Battle::The<CameraComponent>().targetPos = MapUtility::mapCenterPos;
  RuleUtility::ShowBoard();

  const Ptr<EcsEntity> wall =
      GameEnetityFactory::CreatWall({.id = kCastleWall, .pos = kWallPlace, .parentid = boardId});
  UnitComponent& unit = *wall->Get<UnitComponent>();
  // All three get the castle's hp, so the wall starts at full health.
  unit.hp = unit.maxHp = unit.baseHp = static_cast<float>(board->hp);
  // RuleFight looks the wall up by this id to see whether the castle has fallen, and Resume uses
  // it to restore the hp.
  board->WallID = wall->id;
  BoardScene::Widget<WallRender>(wall->id)->WallSkin(
      ResPath::GetItem_Wall(UserCastleData_Utility::GetUseCastleSkinWallIcon()),
      ResPath::GetItem_Wall(UserCastleData_Utility::GetUseCastleSkinBreakWallIcon()));
  return wall;
}

// Returns false when there is no king or its figure could not be made, and the board then gets
// none of the king's helpers or upgrades.
bool BattleSetUp::CrownKing() const {
  using namespace UserKingData_Utility;
  if (!king) return false;
  const std::string& id = king->tableID;
  const Ptr<EcsEntity> figure = GameEnetityFactory::CreatKing(
      {.id = id, .pos = kWallPlace, .level = king->level, .rare = king->rare, .parentid = boardId});
  if (!figure) return false;

  figure->Get<UnitComponent>()->skillBaseCd = KingBaseSkillCD(id);
  figure->Get<AnimatorComponent>()->SetSkin("Hero" + ToText(GetKingSkinChanges(id)));
  // LoseCastle finds the king by this id to mark him dead when the wall falls.
  board->KingPrefabId = figure->id;
  board->helpHeroList = GetKingHelpHeroIDs(id, king->level, king->rare);
  Grant(*board, GetKingWillGetRougeList(id, king->level, king->rare));
  return true;
}

// These entries are added to what the list already holds, so a second call would add them all
// again.
void BattleSetUp::AddArmyEntries() const {
  Append(board->entryList, UserHeroData_Utility::AllBuffRareEntryInGame());
  Append(board->entryList, UserKingData_Utility::AllBuffKingEntryInGame());
  Append(board->entryList, UserHeroData_Utility::StickerThemeEntryInGame());
  Append(board->entryList, UserCastleData_Utility::GetCastleSkinEntryInGame());
}

void BattleSetUp::Resume(const BattleSaveData& snapshot) const {
  board->CopyFrom(snapshot.fomationComData);
  Battle::Level().CopyFrom(snapshot.levelComData);
  InGameTaskStatisUtility::data().CopyFrom(snapshot.inGameTaskStatisData);
  // An hp of -1 means the snapshot holds none, and the wall then keeps the full health from
  // BuildCastle.
  if (snapshot.hp != -1) GameCore::World()->Get<UnitComponent>(board->WallID)->hp = snapshot.hp;
  // The time to the result counts what was played before the battle was left, and none of the time away.
  const std::int64_t now = MyTime::SystemTime();
  // If it is now 1000 and 300 were played, the start becomes 700, so a result at 1100 counts 400.
  GameKnowledgeData::battleStatTime = now - snapshot.PlayedTimeAt(now);
}
