// A small world for tests of progression: six heroes, two kings, a castle and a campaign of four stages.
// The player starts with the first hero, in the first hero seat.
#pragma once

#include "config/tables/castle/CastleHpLvData.h"
#include "config/tables/castle/CastleLvUpData.h"
#include "config/tables/stages/StageData.h"
#include "config/tables/units/HeroData.h"
#include "config/tables/units/HeroLvData.h"
#include "config/tables/units/HeroLvUpData.h"
#include "config/tables/units/KingLvUpData.h"
#include "config/tables/units/KingRareData.h"
#include "config/tables/units/RareData.h"
#include "config/tables/upgrades/EntryData.h"
#include "config/tables/upgrades/RogueData.h"
#include "engine/core/List.h"
#include "tests/support/PlayerTest.h"

class GrowthTest : public PlayerTest {
 protected:
  using Texts = std::vector<std::string>;

  // The launch comes first, because it parses the shipped tables and loads the save. The small
  // tables then replace those, and the save is reduced to match. Grant has to be last, as clearing
  // the item list would take the hero away again.
  void SetUp() override {
    PlayerTest::SetUp();
    SetUnits();
    SetCosts();
    SetCampaign();
    // These are patched in rather than set, so rules not named here keep the values they had.
    SetRules(R"([{"Setting": "CritiDmg", "F1": 200}, {"Setting": "DailyTroopsBUFF", "F1": 10002},
      {"Setting": "Power", "F1": 1, "F2": 1, "F3": 0.5, "F4": 1, "F5": "0.5"},
      {"Setting": "DifficultyLevelUnlock", "F1": 10001, "F2": 10002},
      {"Setting": "EndlessMode", "F1": 10002, "F2": 2, "F3": 1, "F5": "3"}])");
    UserDoc().banGuide = false;
    UserDoc().itemList.clear();
    // Five entries stand between the bars: two empty ones, then three that read Lock.
    UserDoc().heroGroup.groups = {"||Lock|Lock|Lock"};
    UserDoc().buffHeroData = {};
    UserDoc().endlessData = nullptr;
    Grant({"Hero_10001_1"});
  }

  // The player must already have the item, since the pointer is dereferenced at once to give a
  // reference.
  static UserItemData& Unit(std::string_view id) { return *Ptr<UserItemData>(UserItemData_Utility::GetItem(id).get()); }

  /// A JSON list of the rows that `row` makes of 1 to `count`.
  static std::string Numbered(int count, const std::function<std::string(int)>& row) {
    // Numbers start at 1, not 0, so the IDs and levels made here do too.
    Texts rows;
    for (int number = 1; number <= count; ++number) rows.push_back(row(number));
    return "[" + Join(rows, ",") + "]";
  }

  /// The same for a row in which "#" stands for the number.
  static std::string Numbered(int count, std::string_view row) {
    // Each "#" is replaced as plain text, also inside a string or a longer number. For 3, "1000#"
    // becomes "10003", #0 becomes 30 and #00 becomes 300. A row can therefore hold no "#" of its
    // own.
    return Numbered(count, [row](int number) { return ReplaceAll(row, "#", ToText(number)); });
  }

 private:
  static void SetUnits() {
    // SetRows drops the shipped units and leaves heroes 10001 to 10006.
    SetRows<HeroDataHandler>(Numbered(6, R"({"ID": "1000#", "Type": "Unit", "isHero": true, "rare": 2, "Atk": 10,
      "AtkLvUpAdd": 2.5, "Hp": 100, "HpLvUpAdd": 10, "APS": 1, "Range": 3, "Speed": 1, "Crit": 0.25, "CreatSpeed": 1,
      "PowerTroop": 1})"));
    // Kings share the heroes' table, so they are patched in: 11001 and 11002 match no "ID" there
    // and are appended. A second SetRows would remove the six heroes.
    PatchRows<HeroDataHandler>(Numbered(2, R"({"ID": "1100#", "Type": "King", "rare": 2, "Atk": 20, "AtkLvUpAdd": 5,
      "Hp": 10, "APS": 1, "Range": 1, "Speed": 1, "CreatSpeed": 1, "PowerTroop": 1})"));
    SetRows<EntryDataHandler>(R"([{"ID": "Atk", "IsCombine": true}, {"ID": "Hp", "IsCombine": true},
      {"ID": "AtkSpeed", "IsCombine": true}, {"ID": "Range", "IsCombine": true}, {"ID": "Speed", "IsCombine": true},
      {"ID": "Impetus", "IsCombine": true}, {"ID": "SkillCd", "IsCombine": true}])");
    // An empty list still replaces the table, so no shipped row remains.
    SetRows<RogueDataHandler>("[]");
  }

  static void SetCosts() {
    SetRows<HeroLvDataHandler>(R"([{"Requirement": "2_Coin", "StartLv": 1}])");
    // Thirty levels reach the highest LevelMax in the rarity rows below, where #0 gives 10, 20 and
    // 30. Raising that limit calls for more rows here.
    SetRows<HeroLvUpDataHandler>(Numbered(30, R"({"ID": "Level#", "Level": #, "NeedCoin2": 100, "NeedMaterial2": 2})"));
    SetRows<RareDataHandler>(Numbered(3, R"({"ID": "Rare#", "LevelMax": #0, "NeedCard2": 3, "NeedCoin2": 500,
      "AtkRareAdd": #, "HpRareAdd": #})"));
    SetRows<KingLvUpDataHandler>(Numbered(4, R"({"ID": "Level#", "Level": #, "NeedMaterial": 5, "NeedFragment": 1})"));
    SetRows<KingRareDataHandler>(Numbered(2, R"({"ID": "Rare#", "LevelMax": #, "NeedCard2": 1, "Needfragment2": 10})"));
    // HP rises by 100 a level, from 100 at level 1 to 3000 at level 30.
    SetRows<CastleHpLvDataHandler>(Numbered(30, R"({"ID": "Level#", "HP": #00, "BreakOutNeedCard": 4, "Power": #})"));
    SetRows<CastleLvUpDataHandler>(Numbered(2, R"({"ID": "Level#", "StarCoin": 30, "Impetus": 25, "HpLevelMax": 2,
      "BreakOutNeedCard": 6, "Power": #00})"));
  }

  static void SetCampaign() {
    // Twelve rows make three groups of four, and the group's number leads the ID. Row 7 has index
    // (7 - 1) % 4 + 1 = 3 and group (7 + 3) / 4 = 2 in whole numbers, which gives ID 20003 in the
    // Desert. The doubled braces come out of fmt as single ones.
    SetRows<StageDataHandler>(Numbered(12, [](int row) {
      const int index = (row - 1) % 4 + 1;
      return fmt::format(
          R"({{"ID": "{}000{}", "index": {}, "Coin": 100, "Exp": 10, "PassExp": 5, "PassReward": ["Gem_50"],
        "SceneRes": "{}", "FailedReward": ["Coin_7"], "FailedRewardWeight": [1]}})",
          (row + 3) / 4, index, index, index < 3 ? "Meadow" : "Desert");
    }));
  }
};
