/*
 * Answers questions about the game's tuning by looking up a rule by name and reading the columns
 * that this rule uses. As the columns are generic, the meaning of each is fixed only by the getter
 * that reads it, and a change to the table has to keep to that. The patrol and wall getters split
 * comma lists and pair their entries by position. Getters that use a row without testing it need
 * that row to exist, while GameRule falls back to an empty rule.
 */
#include "config/tables/rules/GameRuleData.h"

#include <algorithm>

#include "config/MyGameConfig.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "kernel/MyMath.h"

namespace {

constexpr int kTalentMax = 100;
constexpr int kWallLevelsPerCastleLevel = 10;

int OfferWeight(const GameRuleData& rule, bool isInft) { return ToInt(isInft ? rule.F2 : rule.F1); }

/// The columns of "AFKRewardsItem" that belong to one of its two tracks.
struct PatrolTrack {
  std::string_view stageRange;
  std::string_view divisors;
  float rarity;
};

// Builds one key per item type, as type_rarity_count. The stage range includes both ends, and a
// stage outside it earns nothing from this track.
std::vector<std::string> PatrolItems(std::string_view itemTypes, const PatrolTrack& track, std::string_view stageId) {
  const std::vector<int> range = ParseInts(track.stageRange);
  const int stage = ParseInt(stageId);
  if (stage < range.at(0) || stage > range.at(1)) return {};

  // The whole id is compared with the range, but only what follows its first two characters sets
  // the amount: "1015" is checked as 1015 and counted as 15. An id shorter than two characters
  // makes substr throw.
  const float stageNumber = MyMath::FloatParse(stageId.substr(2));
  const auto types = Split(itemTypes, ',');
  const auto divisors = Split(track.divisors, ',');
  std::vector<std::string> keys;
  for (size_t i = 0; i < types.size(); ++i) {
    // Random functional gears come one rarity below the rest of the track, so a track of rarity 3
    // gives them at 2.
    const int rarity = ToInt(track.rarity) - (types[i] == UserItemType::RandomFunGear ? 1 : 0);
    // Rounding up gives at least one item for any stage number above zero: 15 with a divisor of 10
    // gives 2. Divisors match the types by position, and at() throws if there are too few.
    const int count = CeilToInt(stageNumber / MyMath::FloatParse(divisors.at(i)));
    keys.push_back(types[i] + "_" + ToText(rarity) + "_" + ToText(count));
  }
  return keys;
}

// The last threshold reached wins, so the list has to ascend. With 1, 30 and 60, level 45 gives
// form 1, the second icon; a level below them all keeps the first.
std::string WallIcon(std::string_view iconList, const std::vector<int>& thresholds, int level) {
  size_t form = 0;
  for (size_t i = 0; i < thresholds.size(); ++i) {
    if (level >= thresholds[i]) form = i;
  }
  return Split(iconList, ',').at(form);
}

}  // namespace

Ptr<const GameRuleData> GameRuleDataHandler::GetStamina() const { return Get("Stamina"); }
float GameRuleDataHandler::DayGetCoinTime() const { return Get("DayGetCoinTime")->F1; }
float GameRuleDataHandler::GetQuestRandomCount() const { return Get("DayGetRandomQuestTime")->F1; }
float GameRuleDataHandler::RareGetMaxLv(int rare) const { return Get("Rare" + ToText(rare) + "MaxLv")->F1; }
int GameRuleDataHandler::GetTalentMax() const { return kTalentMax; }
std::vector<int> GameRuleDataHandler::GetFunGearLvList() const { return ParseInts(Get("FunGearUINeedExp")->F5); }

float GameRuleDataHandler::GetCreatSpeedScaleByRare(int rare) const {
  return Get("Rare" + ToText(rare) + "HeroCreatSpeedScale")->F1;
}

// Rarities 1 to 4 read F1 to F4. Any other rarity, or a missing rule, counts as one day.
int GameRuleDataHandler::VIPCardDay(int rare) const {
  const auto rule = Get("VIPCard");
  if (!rule || rare < 1 || rare > 4) return 1;
  const float days[] = {rule->F1, rule->F2, rule->F3, rule->F4};
  return ToInt(days[rare - 1]);
}

// Both ends belong to the range, so 5 to 10 accepts waves 5 and 10. A missing rule matches no
// wave.
bool GameRuleDataHandler::isFetchRule(std::string_view ruleId, int waveNum, bool isInft) const {
  const auto rule = Get(ruleId);
  return rule && waveNum >= ToInt(isInft ? rule->F3 : rule->F1) && waveNum <= ToInt(isInft ? rule->F4 : rule->F2);
}

int GameRuleDataHandler::GetRule_SpeedGearWeight(bool isInft) const {
  return OfferWeight(*Get("SpeedGearWeight"), isInft);
}
int GameRuleDataHandler::GetRule_UnitWeight(bool isInft) const { return OfferWeight(*Get("UnitWeight"), isInft); }
int GameRuleDataHandler::GetRule_FunGearWeight(bool isInft) const { return OfferWeight(*Get("FunGearWeight"), isInft); }

Ptr<const GameRuleData> GameRuleDataHandler::GetRule_EndlessMode() const { return Get("EndlessMode"); }
Ptr<const GameRuleData> GameRuleDataHandler::GetRule_EndlessModeBonus() const { return Get("EndlessModeBonus"); }

bool GameRuleDataHandler::PreGearShowLevel_isPreGearList(std::string_view id) const {
  const auto rule = Get("PreGearShowLevel");
  return rule && Contains(Split(rule->F5, ','), id);
}

// The flag decides which column holds the price. F8 is a text column and has to be parsed, while
// F3 is already a number.
int GameRuleDataHandler::GetBattleAdtoGemNeedPrice() const {
  const auto rule = Get("BattleAdtoGem");
  return MyGameConfig::abtest5_b ? ParseInt(rule->F8) : ToInt(rule->F3);
}

std::string GameRuleDataHandler::GetGearAdRare(std::string_view id) const {
  if (id == "SpeedGearAdRare") return "高级生产齿轮";
  if (id == "UnitAdRare") return "未获取的高级士兵齿轮";
  if (id == "FunGearAdRare") return "未获取的高级功能齿轮";
  if (id == "ObtainedUnitAd") return "已获取的士兵齿轮";
  return {};
}

// Both tracks share the item types in F5, so F7 here and F9 in the other track each need a divisor
// for every type, in the same order.
std::vector<std::string> GameRuleDataHandler::GetAFKRewardsItemRTC_A(std::string_view nowBaseLevelID) const {
  const auto rule = Get("AFKRewardsItem");
  return PatrolItems(rule->F5, {.stageRange = rule->F6, .divisors = rule->F7, .rarity = rule->F2}, nowBaseLevelID);
}

std::vector<std::string> GameRuleDataHandler::GetAFKRewardsItemRTC_B(std::string_view nowBaseLevelID) const {
  const auto rule = Get("AFKRewardsItem");
  return PatrolItems(rule->F5, {.stageRange = rule->F8, .divisors = rule->F9, .rarity = rule->F4}, nowBaseLevelID);
}

std::vector<int> GameRuleDataHandler::GetWallFormLevelList() const {
  std::vector<int> levels = ParseInts(Get("WallForm")->F5);
  for (int& level : levels) {
    // The first form keeps its threshold of 1, so it starts at level 1 and not at 10: a list of 1,
    // 3 and 6 becomes 1, 30 and 60.
    if (level != 1) level *= kWallLevelsPerCastleLevel;
  }
  return levels;
}

std::string GameRuleDataHandler::GetWallFormIcon(int castleLevel) const {
  return WallIcon(Get("WallForm")->F6, GetWallFormLevelList(), castleLevel);
}

std::string GameRuleDataHandler::GetBreakWallFormIcon(int castleLevel) const {
  return WallIcon(Get("WallForm")->F7, GetWallFormLevelList(), castleLevel);
}

const GameRuleData& GameRule(std::string_view setting) {
  // Static because the function returns a reference, which must outlive the call. For a rule that
  // is found, the local pointer ends here, so the reference relies on the table to keep the row.
  static const GameRuleData missing;
  const Ptr<const GameRuleData> rule = GameRuleDataHandler::Instance().Get(setting);
  return rule ? *rule : missing;
}
