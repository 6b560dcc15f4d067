// The play-test log and the player's collection, written out for testers.
#include "config/ConfigModule.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/shop/ShopData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/tables/tasks/TaskTrackingIDData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/TaskType.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/Text.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/UserHeroData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/UserTaskData_Utility.h"
#include "services/analytics/SimTrackUtility.h"

namespace SimTrackUtility {
namespace {

// The figures come from the log queries, each of which filters the log for this one id. A stage
// that was started but has no recorded end shows 0 for defeats, wins and duration.
std::string StageSection(const std::string& id) {
  std::string text = fmt::format("【关卡:{}】\n游玩次数:{}失败次数:{}成功次数:{}总时长:{}\n", id, GetLevelStarTime(id),
                                 GetLevelFailedTime(id), GetLevelWinTime(id), GetLevelPlayTime(id));
  // The defeat lines come without a line break, so it is added here.
  for (const std::string& defeat : GetFailedDestoryTime(id)) text += defeat + "\n";

  // The first of each pair has to equal the "Type" that the InGameVideo_ functions record. With a
  // different spelling the count would be 0, and the line would vanish without a sign.
  constexpr std::pair<const char*, const char*> kVideos[] = {
      {"SpeedUp", "加速视频点"}, {"Gear", "齿轮视频点"}, {"Fresh", "刷新视频点"}};
  for (const auto& [type, label] : kVideos) {
    // Only kinds of video that were watched in this stage get a line.
    if (const int count = GetInGameVideoTime(id, type); count > 0) text += fmt::format("{}:{}\n", label, count);
  }
  return text;
}

/// Empty and locked seats name no row, and so are left out.
template <class Table>
std::string SeatedNames(const Table& table, const std::vector<std::string>& seats) {
  // Seats holding A, an empty id and B give "A B " and a line break, so a gap in the line-up does
  // not show.
  std::string text;
  for (const std::string& id : seats) {
    if (const auto row = table.Find(id)) text += row->name + " ";
  }
  return text + "\n";
}

// First the line-up on one line, then a line for each unlocked hero. The same id finds the hero's
// table row, which has the name, and the owned item, which has the level and the star count in
// `rare`.
std::string HeroSection() {
  const HeroDataHandler& heroes = HeroDataHandler::Instance();
  std::string text = "上阵英雄:" + SeatedNames(heroes, UserHeroData_Utility::GetGroupList(false, true));
  for (const std::string& id : UserHeroData_Utility::GetUnlockHeroList({}, 0)) {
    const Ptr<UserItemData> owned = UserItemData_Utility::GetItem(id);
    text += fmt::format("{}:{}级{}星\n", heroes.Get(id)->name, owned->level, owned->rare);
  }
  return text;
}

// The line-up holds table ids, which are looked up directly. Owned gears lead to their row through
// `tableID`, and one whose row is not found is left out.
std::string GearSection() {
  const FunGearDataHandler& gears = FunGearDataHandler::Instance();
  std::string text = "上阵齿轮:" + SeatedNames(gears, UserDoc().funGear.battleFunGears);
  for (const ItemPtr& owned : UserItemData_Utility::GetItemsByType(UserItemType::FunGear)) {
    if (const auto gear = gears.Find(owned->tableID)) text += fmt::format("{} {}级\n", gear->name, owned->level);
  }
  return text + "\n";
}

std::string VideoAndShopSection() {
  std::string text = "视频播放统计:\n";
  for (const auto& [position, count] : GetPosCount("VideoWatch")) text += fmt::format("{}:{}次\n", position, count);
  text += "购买统计:\n";
  for (const auto& [id, count] : GetPosCount("BuyItem")) {
    // A pack that has no row in the table keeps its line, with nothing between the bar and the
    // colon, so its purchases still show.
    const Ptr<const ShopData> pack = ShopDataHandler::Instance().Find(id);
    text += fmt::format("{}|{}:{}次\n", id, pack ? pack->Info : "", count);
  }
  return text + "\n";
}

// These counts come from the player's task data and not from the log, so the limit of kMaxRecords
// does not cut them short.
std::string AchievementSection() {
  std::string text = "其他统计:\n";
  for (const Ptr<const TaskData> task : TaskDataHandler::Instance().GetTaskByType(TaskType::Achievement)) {
    const int count = Ptr<UserTaskData>(UserTaskData_Utility::GetUserTaskData(task->ID))->count;
    // The tracking row supplies the wording in `Info`, and the count is handed to Fill as its
    // single argument.
    text += Lz().Fill(TaskTrackingIDDataHandler::Instance().Get(task->TaskTrackingID)->Info, {ToText(count)}) + "\n";
  }
  return text;
}

}  // namespace

std::string ExpotTxt() {
  if (!*useTrack && Settings().isGM) return "ssss";
  std::string report;
  // The ids are taken from the recorded starts. A stage whose starts have all been dropped from
  // the log therefore gets no section, even if some of its ends are still there.
  for (const std::string& id : GetAllLevelIDs()) report += StageSection(id);
  return report + HeroSection() + GearSection() + VideoAndShopSection() + AchievementSection();
}

}  // namespace SimTrackUtility
