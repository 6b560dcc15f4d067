/*
 * Works out where a hero or king can be had by searching the reward columns of the tables for its
 * id. FindUnitSources runs a check for each place and collects the ones that hold the unit, each
 * with its texts and the jump that leads there. DrawPackWith answers a narrower question and picks
 * a single pack to offer, by what the player has spent. Both get their packs from PacksWith, and
 * nothing is kept between calls, so a new call sees the unlocks and purchases of that moment.
 */
#include "ui/screens/heroes/sources/UnitSources.h"

#include <algorithm>

#include "config/tables/lottery/LotteryData.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/shop/FundData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/shop/StoreData.h"
#include "config/tables/stages/StageData.h"
#include "config/tables/stages/StageRewardData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/vocabulary/FunName.h"
#include "config/vocabulary/JumpUIType.h"
#include "config/vocabulary/KVkeyType.h"
#include "config/vocabulary/TaskType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "playerdata/events/UserActivity_Utility.h"
#include "playerdata/features/FeatureGates.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/stages/StageProgress.h"

namespace {

// The id is looked for inside each key rather than compared with the whole key, so one unit's id
// must not be a part of another's.
bool Mentions(const std::vector<std::string>& rewardKeys, std::string_view id) {
  return std::ranges::any_of(rewardKeys, [id](const std::string& key) { return Contains(key, id); });
}

// The reward column is passed as a pointer to member, so that tables whose columns have different
// names can share the search.
template <class Row>
bool AnyRowMentions(const std::vector<Ptr<const Row>>& rows, std::vector<std::string> Row::*rewards,
                    std::string_view id) {
  return std::ranges::any_of(rows, [&](Ptr<const Row> row) { return Mentions((*row).*rewards, id); });
}

// The unlock is tested first, so the steps of a fund that is still closed are not searched at all.
template <class Handler>
bool InFund(std::string_view feature, std::string_view id) {
  return UserData_Utility::IsUnUnlock(feature) && Handler::Instance().FirstWhere([id](const FundStep& step) {
    // A step counts if one of its three bonus columns names the unit; whether the player has paid
    // for the VIP ones is not asked.
    return Mentions({step.FundBonus, step.VipBonus2, step.VipBonus3}, id);
  });
}

/// The progress chest of that stage, or else of the next that has one.
std::string GetSpHero(std::string_view levelId) {
  // Stays true once the stage has been met, so the result depends on the order of the table. If
  // levelId is the third of five stages and just the second and fifth have chests, the second is
  // passed over and the fifth's is returned. An unknown levelId gives an empty string.
  bool isReached = false;
  for (const Ptr<const StageData> stage : StageDataHandler::Instance().GetDatas()) {
    isReached = isReached || stage->ID == levelId;
    if (isReached && !stage->ProgressChest.empty()) return stage->ProgressChest;
  }
  return {};
}

bool InProgressChest(int difficulty, std::string_view id) {
  return Contains(GetSpHero(UserStageData_Utility::GetChooseStage(difficulty)), id);
}

bool InPool(std::string_view pool, std::string_view id) {
  for (const Ptr<const LotteryData> prize : LotteryDataHandler::Instance().GetLotteryDatasById(pool)) {
    for (const std::string& bonus : SplitNonEmpty(prize->Bonus, ',')) {
      // A bonus ends with its id, so of "a_b_c" only "c" is compared, and it must match in full.
      if (Trim(AfterLast(bonus, '_')) == id) return true;
    }
  }
  return false;
}

bool InStore(std::string_view group, std::string_view id) {
  return std::ranges::any_of(StoreDataHandler::Instance().WhereKeyHas(group), [id](Ptr<const StoreData> goods) {
    const std::string_view type = BeforeFirst(goods->Reward, '_');
    // Fragments of a king count as a source of that king. The id must equal a whole part of the
    // reward between underscores.
    const bool isUnit = type == UserItemType::Hero || type == UserItemType::King || type == UserItemType::Kingfragment;
    return isUnit && Contains(Split(goods->Reward, '_'), id);
  });
}

// The draw counts only while the holiday can be played, but its store counts as well while just
// the holiday's screen is open.
bool InHoliday(std::string_view holiday, std::string_view pool, std::string_view storeGroup, std::string_view id) {
  const bool isPlayable = UserActivity_Utility::IsTimeActivityOpen(holiday);
  if (isPlayable && InPool(pool, id)) return true;
  return (isPlayable || UserActivity_Utility::IsTimeActivityUIOpen(holiday)) && InStore(storeGroup, id);
}

bool InEndlessBonus(std::string_view id) {
  if (!UserData_Utility::IsUnUnlock(FunName::EndLess)) return false;
  const GameRuleData& rule = GameRule("EndlessModeBonus");
  // The five columns are joined and split again as one list, which also drops the empty ones.
  const std::vector<std::string> keys = SplitNonEmpty(Join({rule.F5, rule.F6, rule.F7, rule.F8, rule.F9}, ","), ',');
  return std::ranges::any_of(UserItemData_Utility::CreatUserItemListByKey(keys),
                             [id](const ItemPtr& item) { return item->tableID == id || item->uuid == id; });
}

/// The untimed packs that the player can still buy.
ShopDataHandler::Rows PacksWith(std::string_view id) {
  ShopDataHandler::Rows packs = ShopDataHandler::Instance().GetPurchasable(0);
  std::erase_if(packs, [id](Ptr<const ShopData> pack) { return pack->Duration != 0 || !Mentions(pack->Reward, id); });
  return packs;
}

// Of the packs marked for show, the one with the lowest Array. An empty string means that there is
// none, and the caller reads it that way.
std::string FirstListedPackWith(std::string_view id) {
  ShopDataHandler::Rows packs = PacksWith(id);
  std::erase_if(packs, [](Ptr<const ShopData> pack) { return pack->IsShow != 1; });
  return packs.empty() ? "" : std::ranges::min(packs, {}, [](Ptr<const ShopData> pack) { return pack->Array; })->ID;
}

}  // namespace

std::vector<GetHeroData> FindUnitSources(std::string_view id) {
  using enum EGetHeroUIType;
  using namespace JumpUIType;
  std::vector<GetHeroData> sources;
  // Sources are appended as the calls below come, so their order is the order of the result. The
  // check in the first argument has already run by then.
  const auto add = [&sources](bool holdsUnit, GetHeroData source) {
    if (holdsUnit) sources.push_back(std::move(source));
  };
  if (UserData_Utility::IsUnUnlock(FunName::Degree)) {
    add(AnyRowMentions(TaskDataHandler::Instance().GetChestForType(TaskType::DailyLevel), &TaskData::ChestReward, id),
        {DailyAdventureChest, "GetHeroUI_004", "GetHeroUI_006", Jump_OptForDifficulty});
    add(InProgressChest(Difficulty::kElite, id), {EliteChest, "InGameUI_025", "GetHeroUI_007", Jump_Cover_Elite});
    add(InProgressChest(Difficulty::kNightmare, id),
        {DreamNightmareChest, "InGameUI_026", "GetHeroUI_008", Jump_Cover_DreamNightmare});
  }
  // Looked up once, because the id serves both as the test and as the data that the jump needs.
  const std::string pack = FirstListedPackWith(id);
  add(!pack.empty(), {Shop, "BottomUI_002", "GetHeroUI_009", Jump_Shop_GiftBag, pack});
  add(InFund<FundDataHandler>(FunName::Fun, id), {Fun, "CoverUI_001", "GetHeroUI_010", Jump_Fund});
  add(InFund<AdventureFundDataHandler>(FunName::Degree, id),
      {RiskFun, "DifficultyUI_012", "GetHeroUI_011", Jump_RiskFun});
  add(InFund<EndlessFundDataHandler>(FunName::EndLess, id), {EndFund, "AlIFunUI_002", "GetHeroUI_018", Jump_End_Fund});
  add(AnyRowMentions(StageRewardDataHandler::Instance().GetDatas(), &StageRewardData::PassReward, id),
      {MainStorylineChest, "GetHeroUI_005", "GetHeroUI_012", Jump_Cover_Ordinar});
  // The two holidays differ in rule, pool and store group, but share the info text and the jump.
  add(InHoliday("Holiday1OpenRule", "Holiday1Lottery", "8001_", id),
      {NewYearHoliday, "CoverUI_017", "GetHeroUI_015", Jump_HolidayNewYear});
  add(InHoliday("Holiday2OpenRule", "Holiday2Lottery", "8011_", id),
      {Abattoir, "CoverUI_017_Abattoir", "GetHeroUI_015", Jump_HolidayNewYear});
  add(InEndlessBonus(id), {Endless, "InGameUI_031", "GetHeroUI_014", Jump_Endless});
  add(InPool("HeroChest", id), {Divine, "GetHeroUI_019", "GetHeroUI_013", Jump_Call_Hero});
  add(InPool("CommonKingLottery", id), {King, "GetHeroUI_020", "GetHeroUI_013", Jump_Call_King});
  return sources;
}

Ptr<const ShopData> DrawPackWith(std::string_view id) {
  ShopDataHandler::Rows packs = PacksWith(id);
  if (packs.empty()) return nullptr;
  const float spent = GetUserKVData(KVkeyType::CumRecharge)->v;
  const auto distance = [spent](Ptr<const ShopData> pack) { return std::abs(pack->OriginalPrice - spent); };
  // With 12 spent and packs at 5, 10 and 20, the distances are 7, 2 and 8, so the price is 10. If
  // two prices are equally near, the one that comes first in the list wins.
  const float price = std::ranges::min(packs, {}, distance)->OriginalPrice;
  // Packs at other prices go, and chance decides between those that cost the same.
  std::erase_if(packs, [price](Ptr<const ShopData> pack) { return pack->OriginalPrice != price; });
  return packs.at(Random::Range(0, Count(packs)));
}
