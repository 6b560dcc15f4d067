/*
 * Keeps the one current set of config tables and gives access to each of them. LoadJson queues the
 * tables' files, and once those have loaded, Init parses them and reports the paths that could not
 * be read. Until then the tables exist but are empty. Reset puts a fresh set in place of the
 * current one, after which both steps are needed again. The accessors at the end look the set up
 * on each call, so they follow such a change by themselves.
 */
#include "config/tables/LocalDataHandler.h"

#include "config/ConfigModule.h"
#include "config/tables/TableReading.h"
#include "config/tables/gears/SummonGearLvData.h"
#include "config/vocabulary/KVkeyType.h"
#include "engine/core/Console.h"
#include "engine/core/Resettable.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/ResPath.h"
#include "kernel/resources/ResModule.h"

// An explicit instantiation compiles all the ordinary members of this class here, including those
// that nothing calls.
template class TableHandler<SummonGearLvData>;

namespace {

constexpr char kDefaultSaveFile[] = "UserData";

// Returns the owning pointer itself, not the tables, so that Reset can exchange what it holds. The
// first call from anywhere creates the set and registers the reset hook, and the static's
// initialiser sees to it that both happen once. No table's constructor may ask for an Instance()
// here: during that first call it would enter the unfinished initialiser again.
std::unique_ptr<LocalDataHandler>& CurrentTables() {
  static auto tables = [] {
    OnResetStatics().Add(Owner::Forever(), [] { LocalDataHandler::Reset(); });
    return std::make_unique<LocalDataHandler>();
  }();
  return tables;
}

/// Whether the platform put this player in group B; nothing if it has named no group.
std::optional<bool> StoredAbGroup(std::string_view key) {
  const std::string group = KeyValueStore::Instance().GetText(key);
  // "b" gives true and "a" gives false. The match is exact, so an empty text or "B" counts as no
  // group.
  return group == "a" || group == "b" ? std::optional(group == "b") : std::nullopt;
}

}  // namespace

LocalDataHandler::LocalDataHandler() = default;

// The reference is to the set of the moment. Code that keeps it past a Reset goes on reading the
// old rows, and past the end of that frame it dangles.
LocalDataHandler& LocalDataHandler::Instance() { return *CurrentTables(); }

// The new set is in place before the old one is handed over, so a lookup finds a set at any time.
// It stays empty until Init has parsed into it. Both DataModule::Reset and the reset of statics
// come through here.
void LocalDataHandler::Reset() { FreeAtFrameEnd(std::exchange(CurrentTables(), std::make_unique<LocalDataHandler>())); }

// The one list that LoadJson and Init both walk, so a table left out of it is neither queued nor
// parsed. Its order is the order of loading, of parsing and of the unreadable paths. The pointers
// lead into this object and last only as long as it does. rowTexts sits inside localization but
// has a file of its own, hence its own entry.
std::vector<Table*> LocalDataHandler::AllTables() {
  return {&gameRule,       &localization,   &localization.rowTexts,
          &platform,       &hero,           &heroLvUp,
          &heroLv,         &kingLvUp,       &item,
          &enemySkill,     &rogue,          &entry,
          &level,          &levelEvo,       &stage,
          &formatTemplate, &stageReward,    &eGroup,
          &rogueLevel,     &Lottery,        &sticker,
          &skillTree,      &rareData,       &kingRare,
          &castleLvUpData, &castleHpLvData, &castleSkinData,
          &funGear,        &playerLevel,    &task,
          &funGearLv,      &fund,           &taskTrackingID,
          &shopData,       &storeData,      &vipData,
          &lotteryWeight,  &rankName,       &rankIcon,
          &endllessLevel,  &AdventureFund,  &EndlessFund,
          &holidayLevel,   &holiday2Level,  &holiday1Fund,
          &holiday2Fund,   &awardCode,      &headData,
          &monsterBook};
}

void LocalDataHandler::LoadJson(ResDataCreator& mainRes) {
  const auto queue = [&](const std::string& name) {
    mainRes.AddJson(ResPath::GetJsonPath(name));
    // A second source for the same name, queued right after the built-in path. With hotChangeJson
    // as "base", the table "Hero" would add "base/Hero.json".
    if (Settings().usehotChangeJson) mainRes.jsonPathList.push_back(Settings().hotChangeJson + "/" + name + ".json");
  };
  // This file is loaded with the tables but is not in AllTables, so Init does not parse it.
  queue(kDefaultSaveFile);
  for (const Table* table : AllTables()) queue(table->Name());
}

// Call it once the files queued by LoadJson have loaded. It can be called again on the same set,
// as InitModule does after fetching failed files anew; all tables are then parsed again, not just
// those.
std::vector<std::string> LocalDataHandler::Init() {
  std::vector<std::string> unreadable;
  for (Table* table : AllTables()) {
    const std::string path = ResPath::GetJsonPath(table->Name());
    table->Parse(ResModule::Instance()->GetJsonText(path));
    // The loop goes on after a failure, so one retry can cover all the files that failed. The
    // paths have the form that LoadJson queued, and InitModule passes them back to ResModule as
    // they are.
    if (!table->FileWasRead()) unreadable.push_back(path);
  }
  // The groups come from the key-value store, not from the tables, so they are read even when some
  // tables failed.
  LoadAbTest2_B();
  LoadAbTest5_B();
  return unreadable;
}

void LocalDataHandler::LoadAbTest2_B() {
  const std::optional<bool> isB = StoredAbGroup(KVkeyType::Abtest2);
  // With no stored group the flag keeps its value. The log line tells the group, not the flag, and
  // shows "False" for group A and for none alike.
  if (isB) MyGameConfig::abtest2_b = *isB;
  Console::Debug("LoadAbTest2_B {}", isB.value_or(false) ? "True" : "False");
}

void LocalDataHandler::LoadAbTest5_B() {
  const std::optional<bool> isB = StoredAbGroup("Abtest5");
  // Here a missing group has a log text of its own, and the flag again stays as it was.
  if (!isB) return Console::Debug("LoadAbTest5_B None");
  MyGameConfig::abtest5_b = *isB;
  Console::Debug("LoadAbTest5_B {}", *isB ? "True" : "False");
}

// A new table needs an accessor like these and an entry in AllTables; the accessor alone would
// give a table that stays empty. Each call reads the current set, so call it afresh after a Reset
// instead of keeping the reference.
GameRuleDataHandler& GameRuleDataHandler::Instance() { return CurrentTables()->gameRule; }
// rowTexts has no accessor of its own here, as it is part of this handler.
LocalizationDataHandler& LocalizationDataHandler::Instance() { return CurrentTables()->localization; }
PlatformSettingDataHandler& PlatformSettingDataHandler::Instance() { return CurrentTables()->platform; }
HeroDataHandler& HeroDataHandler::Instance() { return CurrentTables()->hero; }
HeroLvUpDataHandler& HeroLvUpDataHandler::Instance() { return CurrentTables()->heroLvUp; }
HeroLvDataHandler& HeroLvDataHandler::Instance() { return CurrentTables()->heroLv; }
KingLvUpDataHandler& KingLvUpDataHandler::Instance() { return CurrentTables()->kingLvUp; }
ItemDataHandler& ItemDataHandler::Instance() { return CurrentTables()->item; }
EnemySkillDataHandler& EnemySkillDataHandler::Instance() { return CurrentTables()->enemySkill; }
RogueDataHandler& RogueDataHandler::Instance() { return CurrentTables()->rogue; }
EntryDataHandler& EntryDataHandler::Instance() { return CurrentTables()->entry; }
LevelDataHandler& LevelDataHandler::Instance() { return CurrentTables()->level; }
LevelEvoDataHandler& LevelEvoDataHandler::Instance() { return CurrentTables()->levelEvo; }
StageDataHandler& StageDataHandler::Instance() { return CurrentTables()->stage; }
FormatTemplateDataHandler& FormatTemplateDataHandler::Instance() { return CurrentTables()->formatTemplate; }
StageRewardDataHandler& StageRewardDataHandler::Instance() { return CurrentTables()->stageReward; }
EGroupDataHandler& EGroupDataHandler::Instance() { return CurrentTables()->eGroup; }
RogueLevelDataHandler& RogueLevelDataHandler::Instance() { return CurrentTables()->rogueLevel; }
LotteryDataHandler& LotteryDataHandler::Instance() { return CurrentTables()->Lottery; }
StickerDataHandler& StickerDataHandler::Instance() { return CurrentTables()->sticker; }
SkillTreeDataHandler& SkillTreeDataHandler::Instance() { return CurrentTables()->skillTree; }
RareDataHandler& RareDataHandler::Instance() { return CurrentTables()->rareData; }
KingRareDataHandler& KingRareDataHandler::Instance() { return CurrentTables()->kingRare; }
CastleLvUpDataHandler& CastleLvUpDataHandler::Instance() { return CurrentTables()->castleLvUpData; }
CastleHpLvDataHandler& CastleHpLvDataHandler::Instance() { return CurrentTables()->castleHpLvData; }
CastleSkinDataHandler& CastleSkinDataHandler::Instance() { return CurrentTables()->castleSkinData; }
FunGearDataHandler& FunGearDataHandler::Instance() { return CurrentTables()->funGear; }
PlayerLevelDataHandler& PlayerLevelDataHandler::Instance() { return CurrentTables()->playerLevel; }
TaskDataHandler& TaskDataHandler::Instance() { return CurrentTables()->task; }
FunGearLvDataHandler& FunGearLvDataHandler::Instance() { return CurrentTables()->funGearLv; }
FundDataHandler& FundDataHandler::Instance() { return CurrentTables()->fund; }
TaskTrackingIDDataHandler& TaskTrackingIDDataHandler::Instance() { return CurrentTables()->taskTrackingID; }
ShopDataHandler& ShopDataHandler::Instance() { return CurrentTables()->shopData; }
StoreDataHandler& StoreDataHandler::Instance() { return CurrentTables()->storeData; }
VIPDataHandler& VIPDataHandler::Instance() { return CurrentTables()->vipData; }
LotteryWeightDataHandler& LotteryWeightDataHandler::Instance() { return CurrentTables()->lotteryWeight; }
RankNameDataHandler& RankNameDataHandler::Instance() { return CurrentTables()->rankName; }
RankIconDataHandler& RankIconDataHandler::Instance() { return CurrentTables()->rankIcon; }
EndlessLevelDataHandler& EndlessLevelDataHandler::Instance() { return CurrentTables()->endllessLevel; }
AdventureFundDataHandler& AdventureFundDataHandler::Instance() { return CurrentTables()->AdventureFund; }
EndlessFundDataHandler& EndlessFundDataHandler::Instance() { return CurrentTables()->EndlessFund; }
HolidayLevelDataHandler& HolidayLevelDataHandler::Instance() { return CurrentTables()->holidayLevel; }
Holiday2LevelDataHandler& Holiday2LevelDataHandler::Instance() { return CurrentTables()->holiday2Level; }
Holiday1FundDataHandler& Holiday1FundDataHandler::Instance() { return CurrentTables()->holiday1Fund; }
Holiday2FundDataHandler& Holiday2FundDataHandler::Instance() { return CurrentTables()->holiday2Fund; }
AwardCodeDataHandler& AwardCodeDataHandler::Instance() { return CurrentTables()->awardCode; }
HeadDataHandler& HeadDataHandler::Instance() { return CurrentTables()->headData; }
MonsterBookDataHandler& MonsterBookDataHandler::Instance() { return CurrentTables()->monsterBook; }
