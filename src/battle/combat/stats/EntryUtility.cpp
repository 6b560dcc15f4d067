/*
 * Rebuilds a unit's stats and applies its upgrades. A Recalculation first collects entry lines
 * into a StatSheet, upgrade rows into `upgrades` and tunings into `skillTunings`; then it grants
 * what the rows give, writes the sheet to the unit, tells the buffs and finally tunes them. The
 * unit's own entries and buffs always count, those of a board only if the unit's parent has one.
 */
#include "battle/combat/stats/EntryUtility.h"

#include "battle/board/offers/RogueChooseUtility.h"
#include "battle/combat/BuffKit.h"
#include "battle/combat/stats/StatSheet.h"
#include "config/tables/upgrades/RogueData.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/KingComponent.h"
#include "ecs/components/RogueChanceSubDmgComponent.h"
#include "ecs/components/WallComponent.h"
#include "kernel/MyMath.h"

namespace {

/// Carries out the fields of an entry "AddSkill*<upgrade>_F<n>_<value>[_force]".
void TuneParameter(BuffParams& params, const std::vector<std::string>& fields) {
  const std::string& name = fields.at(1);
  // Only F1 to F7 name a parameter; other names are ignored.
  if (name.size() != 2 || name[0] != 'F' || name[1] < '1' || name[1] > '7') return;
  float& parameter = params.Number(name[1] - '0');
  const float value = MyMath::FloatParse(fields.at(2));
  // With the value 5, a parameter of 20 becomes 25, or 5 if the fourth field is "force".
  parameter = fields.size() > 3 && fields[3] == "force" ? value : parameter + value;
}

// Good for one Run: the collections start empty and only grow, so a second Run would count each
// entry twice.
class Recalculation {
 public:
  Recalculation(Ptr<EcsEntity> entity, UnitComponent& unit) : entity(entity), unit(unit) {}

  void Run() {
    // Reset first, because Grant only ever clears it; a unit that has lost its unlocking upgrade
    // is thus limited again.
    unit.limitMap = true;
    CollectOwn();
    if (const auto board = GameCore::World()->Get<FormationComponent>(unit.parent)) {
      CollectPicks(*board);
      CollectBoardEntries(*board);
    }
    for (const Ptr<const RogueData> upgrade : upgrades) Grant(*upgrade);
    sheet.WriteTo(unit);
    BuffUtility::ForEachBuff(entity, [this](BuffBase& buff) { buff.OnStatsRecalculated(entity); });
    // A separate loop after all grants, so that an upgrade finds the buff it builds on even if a
    // later row granted it.
    for (const Ptr<const RogueData> upgrade : upgrades) TuneBuff(*upgrade);
  }

 private:
  void CollectOwn() {
    sheet.Add(unit.entrys);
    BuffUtility::ForEachBuff(entity, [this](const BuffBase& buff) { sheet.Add(buff.exEntry); });
    for (const std::string& entry : unit.entrys) {
      // The id stands between the first two underscores: "AddEffect_12_x" gives "12".
      if (Contains(entry, "AddEffect_")) CollectUpgrade(BeforeFirst(AfterFirst(entry, '_'), '_'));
    }
  }

  // Returns null for an id that the table does not know, and then nothing is collected.
  Ptr<const RogueData> CollectUpgrade(std::string_view id) {
    const Ptr<const RogueData> row = RogueDataHandler::Instance().Get(id);
    if (row) upgrades.push_back(row);
    return row;
  }

  void CollectPicks(const FormationComponent& board) {
    for (const auto& pick : RogueChooseUtility::GetBelongRogue(board, entity)) {
      if (const auto row = CollectUpgrade(pick->id))
        sheet.Add(unit.IsAdvGogueAdd(row->ID) ? row->DailyExEntry : row->ExEntry);
    }
  }

  void CollectBoardEntries(const FormationComponent& board) {
    const bool isHero = !entity->Has<WallComponent>() && !entity->Has<KingComponent>();
    for (const std::string_view entry : board.entryList) {
      const bool isForHeroes = Contains(entry, "AllHero");
      if (isForHeroes && !isHero) continue;
      // Cutting at the last '*' also copes with an "AllHero*" in front: "AllHero*AddSkill*12_F2_5"
      // leaves "12_F2_5".
      if (Contains(entry, "AddSkill")) skillTunings.emplace_back(AfterLast(entry, '*'));
      sheet.Add(isForHeroes ? AfterFirst(entry, '*') : entry);
    }
  }

  BuffParams ParamsOf(const RogueData& row) const {
    return GameEnetityFactory::UpgradeParams(row, unit.IsAdvGogueAdd(row.ID));
  }

  void Grant(const RogueData& row) {
    if (row.Fun == "UnlockLimit") unit.limitMap = false;
    if (row.Fun == "RogueChanceSubMeleeDmg")
      entity->GetOrAdd<RogueChanceSubDmgComponent>()->subMeleeChance = row.F1 * 0.01f;
    if (row.Fun == "RogueChanceSubNoMeleeDmg")
      entity->GetOrAdd<RogueChanceSubDmgComponent>()->noMeleeDmgReduce = row.F1 * 0.01f;
    // A row that names an UpgradeBuff grants nothing here; TuneBuff uses it to change the buff
    // that is already there.
    if (!row.BuffName.empty() && row.UpgradeBuff.empty())
      BuffUtility::AddBuffToTarget(entity, row.BuffName, true, BuffBase::kPermanent, ParamsOf(row), entity->id);
  }

  void TuneBuff(const RogueData& row) {
    const Ptr<BuffBase> buff = BuffUtility::GetBuff(entity, row.BuffName);
    if (!buff) return;
    if (row.UpgradeBuff.empty()) return ApplyTuningOnce(row, *buff, *buff);

    // A temporary carrier for the row's parameters. It is tuned before BuffUpGrade gets it and is
    // gone when this method returns.
    BuffBase upgrade;
    static_cast<BuffParams&>(upgrade) = ParamsOf(row);
    upgrade.buffName = row.UpgradeBuff;
    ApplyTuningOnce(row, *buff, upgrade);
    buff->BuffUpGrade(GameCore::World(), entity, &upgrade);
  }

  void ApplyTuningOnce(const RogueData& row, BuffBase& buff, BuffParams& params) const {
    for (const std::string& tuning : skillTunings) {
      // The id has to be compared first, since AddUnique records the name as it asks. That record
      // stays on the buff and keeps a later recalculation from adding the same value again.
      if (BeforeFirst(tuning, '_') == row.ID && AddUnique(buff.addSkillEffect, row.UpgradeBuff))
        TuneParameter(params, Split(tuning, '_'));
    }
  }

  const Ptr<EcsEntity> entity;
  UnitComponent& unit;
  StatSheet sheet;
  std::vector<Ptr<const RogueData>> upgrades;
  std::vector<std::string> skillTunings;
};

}  // namespace

void EntryUtility::RecalUnitEntry(Ptr<EcsEntity> entity) {
  if (const Ptr<UnitComponent> unit = UnitOf(entity)) Recalculation(entity, *unit).Run();
}
