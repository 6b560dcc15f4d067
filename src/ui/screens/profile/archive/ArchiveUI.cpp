/*
 * Shows the monster book one tab at a time, minions or bosses, with a chest that opens for points.
 * SetType stores the tab in nowType and goes through RefreshAll, which redraws the red dots, the
 * points, the chest and the list from the player data. Clicking a cell opens ArchiveInfoUI with a
 * callback to RefreshAll, and ClickChest ends in the same call, so rewards taken in either place
 * show up here. OnLoad also builds the glancing eye, which Update then drives frame by frame.
 */
#include "ui/screens/profile/archive/ArchiveUI.h"

#include "config/tables/profile/MonsterBookData.h"
#include "config/tables/tasks/TaskData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "config/vocabulary/UserItemType.h"
#include "engine/core/List.h"
#include "engine/core/Time.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/ChestSparkle.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/RewardKeys.h"
#include "playerdata/tasks/MonsterBook.h"
#include "playerdata/tasks/TaskProgress.h"
#include "services/analytics/TrackSdkUtility.h"
#include "ui/screens/profile/archive/ArchiveInfoUI.h"
#include "views/UI_ArchiveUI.h"
#include "views/UI_ArchiveUI_btn1.h"

REGISTER_SCREEN(ArchiveUI);

namespace {

using namespace UserTaskData_Utility;

constexpr char MonsterTypeMinion[] = "Minion";
constexpr char MonsterTypeBoss[] = "Boss";

MonsterBookDataHandler::Rows EntriesOf(std::string_view type) {
  return MonsterBookDataHandler::Instance().WhereEqual(&MonsterBookData::Type, type);
}

/// The place on its tab of the first entry with a reward to collect, or -1.
int FirstWithReward(std::string_view type) {
  // The place counts within the rows of EntriesOf, the same rows in the same order that
  // RefreshList shows, so OnLoad can scroll to it directly.
  const auto entries = EntriesOf(type);
  const auto found = std::ranges::find_if(entries, [](auto entry) { return HasMonsterBookRewardCanGet(entry->ID); });
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

/// The tab of the first entry in the book with a reward to collect; the minions when there is none.
std::string_view TabToOpen() {
  // The walk follows the order of the whole table, not of one tab, so a boss row that stands
  // before a minion row wins when both have a reward. Any type other than the boss one leads to
  // the minions.
  for (const Ptr<const MonsterBookData> entry : MonsterBookDataHandler::Instance().GetDatas()) {
    if (HasMonsterBookRewardCanGet(entry->ID))
      return entry->Type == MonsterTypeBoss ? MonsterTypeBoss : MonsterTypeMinion;
  }
  return MonsterTypeMinion;
}

int BookPoints() { return UserItemData_Utility::GetItemCount(UserItemType::MonsterBookAp); }

/// The unit that the entry pictures, or null when its row names none.
Ptr<const HeroData> FirstUnitOf(const MonsterBookData& entry) {
  return entry.HeroId.empty() ? nullptr : HeroDataHandler::Instance().Get(entry.HeroId.front());
}

void RenderMonsterItem(UI_ArchiveUI_com1& card, const MonsterBookData& entry) {
  const Ptr<const HeroData> unit = FirstUnitOf(entry);
  const std::string icon = unit ? ResPath::GetItem_Enemy(unit->IconRes) : "";
  const bool isUnlocked = IsMonsterBookUnlocked(entry.ID);
  card.m_load_icon->SetUrl(icon);
  card.m_load_icon_unlock->SetUrl(icon);
  card.m_c_unlock->SetIndex(isUnlocked);
  card.m_text_name->SetText(isUnlocked ? Lz().GetText_MonsterBook_Name(entry.ID) : "???");
  // Index 2 means a reward is waiting and takes precedence. Otherwise the bool becomes the index:
  // 1 when the rewards of all the entry's tasks are taken, 0 when not.
  card.m_c_topType->SetIndex(HasMonsterBookRewardCanGet(entry.ID) ? 2 : IsMonsterBookAllTaskRewardGet(entry.ID));
}

}  // namespace

void ArchiveUI::OnLoad() {
  HideOnClick(view->m_btn_close);
  OnClick(view->m_btn_enemy, [this] { SetType(MonsterTypeMinion); });
  OnClick(view->m_btn_boss, [this] { SetType(MonsterTypeBoss); });
  OnClick(view->m_btn_chest, [this] { ClickChest(); });
  eye.emplace(view->m_eyeCom);
  UI_Utility::Effect_Chest1(view->m_btn_chest->m_com2, view);

  SetType(TabToOpen());
  // The list has to be filled by SetType before it can scroll. Without a reward FirstWithReward
  // gives -1, which max turns into the first cell.
  view->m_list->ScrollToView(std::max(FirstWithReward(nowType), 0));
}

// The eye is dereferenced without a check, so OnLoad must have run first.
void ArchiveUI::Update() { eye->Update(Time::UnscaledDelta()); }

void ArchiveUI::SetType(std::string_view type) {
  nowType = type;
  RefreshAll();
}

void ArchiveUI::RefreshAll() {
  // ArchiveInfoUI holds a callback to this method and runs it at a moment this screen does not
  // choose, hence the check of the view.
  if (!view) return;
  view->m_btn_enemy->m_c_ing->SetIndex(nowType == MonsterTypeMinion);
  view->m_btn_boss->m_c_ing->SetIndex(nowType == MonsterTypeBoss);
  view->m_btn_enemy->m_redCom->SetVisible(FirstWithReward(MonsterTypeMinion) >= 0);
  view->m_btn_boss->m_redCom->SetVisible(FirstWithReward(MonsterTypeBoss) >= 0);
  view->m_text_MonsterBookAp->SetText(ToText(BookPoints()));
  RefreshChest();
  RefreshList();
}

void ArchiveUI::RefreshChest() {
  const Ptr<const TaskData> chest = GetCurrentMonsterBookChestTask();
  const int needed = chest ? chest->Ap : 0;
  // Points beyond the price are not shown: 130 points for a chest of 100 read "100/100".
  const int points = std::min(BookPoints(), needed);
  view->m_bar_chest->m_bar->SetFillAmount(static_cast<float>(points) / static_cast<float>(needed));
  view->m_bar_chest->m_text_bar->SetText(fmt::format("{}/{}", points, needed));
  // With no chest left the button looks claimed, and the reward list below keeps what it had.
  view->m_btn_chest->m_c_reward->SetIndex(chest ? GetMonsterBookChestState(chest) : TaskState::kClaimed);
  if (!chest) return;
  UICommon_Utility::FreshRewardItemList(
      view->m_btn_chest->m_boxList->m_list,
      UserItemData_Utility::GetItemsByKeyList(chest->ChestReward, /*getFnialReward=*/false));
}

void ArchiveUI::RefreshList() {
  const auto entries = EntriesOf(nowType);
  // The rows are captured by value, so the renderer keeps its own copy after this method returns.
  // It must match the count set below, because at() throws past the end.
  view->m_list->SetRenderer<UI_ArchiveUI_btn1>([this, entries](int index, Ptr<UI_ArchiveUI_btn1> cell) {
    RenderMonsterItem(*cell->m_com, *entries.at(index));
    // A cell can be rendered again for another entry. Clearing first keeps an earlier entry's
    // handler from firing too.
    cell->onClick.Clear();
    OnClick(cell,
            [this, id = entries[index]->ID] { ShowUI<ArchiveInfoUI>()->SetShowInfo(id, [this] { RefreshAll(); }); });
  });
  view->m_list->SetItemCount(Count(entries));
}

void ArchiveUI::ClickChest() {
  const Ptr<const TaskData> chest = GetCurrentMonsterBookChestTask();
  if (!chest || GetMonsterBookChestState(chest) != TaskState::kClaimable) return;
  // Read before the claim, so the tracking reports what the player held when clicking, whatever
  // the claim does to the count.
  const int points = BookPoints();
  if (const ItemList items = ClaimMonsterBookChestReward(chest); !items.empty()) {
    TrackSdkUtility::monsterbook_reward("", "Points", chest->Ap, points, items);
    UICommon_Utility::ShowReward(items);
  }
  // Runs even when the claim returned no items, so the page shows the current state either way.
  RefreshAll();
}
