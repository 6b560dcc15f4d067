/*
 * Claims rewards and buys upgrades by tapping through the lobby's screens. Each chore opens its
 * screen with TapInto, then repeats one kind of tap through ClaimAll or StepWhile, and returns
 * with BackTo, which also clears whatever a tap brought up. What to tap next is read afresh from
 * the widgets or the player's data after each tap, so no plan can go stale. A guide that comes up
 * makes these helpers fail, and the chores then leave off without tapping further.
 */
#include "tools/drive/play/LobbyChores.h"

#include "engine/core/List.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/UserData.h"
#include "playerdata/tasks/TaskProgress.h"
#include "toolkit/Component.h"
#include "tools/drive/Driver.h"
#include "tools/drive/play/LobbyTaps.h"
#include "tools/drive/ui/WidgetPaths.h"
#include "ui/screens/heroes/growth/UnitLooks.h"

namespace LobbyChores {
namespace {

using namespace LobbyTaps;

constexpr int kMostClaims = 40;       // On one page, at one visit.
constexpr int kShownRows = 8;         // Rows that a task page shows without scrolling.
constexpr int kMostSteps = 100;       // Upgrades of one thing at one visit.
constexpr double kPointsCountUp = 2;  // Until a claim's points have reached the chests, which wait for them.

/// The page of a widget's controller, or -1 if it is not shown.
int PageOf(std::string_view path, std::string_view controller) {
  // A missing widget, one off the screen and one without that controller all give -1, so callers
  // can ask about rows that may not exist.
  const Ptr<ui::Component> widget = As<ui::Component>(FindWidget(path));
  const Ptr<ui::Controller> pages = widget && widget->IsOnScreen() ? widget->FindController(controller) : nullptr;
  return pages ? pages->Index() : -1;
}

// The controller's page number is compared with TaskState directly, so the two numberings have to
// agree.
bool IsClaimable(std::string_view path) { return PageOf(path, "state") == TaskState::kClaimable; }

/// Taps what the player can claim, and closes what that shows, until nothing more is claimable. `claimable` gives the
/// path to tap, or nothing.
template <class FindClaimable>
void ClaimAll(Driver& driver, std::string_view screen, FindClaimable claimable) {
  // The search starts again after each claim, because a claim can reorder the list or make
  // something else claimable. The limit ends the loop if something stays claimable however often
  // it is tapped.
  for (int claim = 0; claim < kMostClaims; ++claim) {
    const std::optional<std::string> path = claimable();
    if (!path || !TapIfThere(driver, *path) || !BackTo(driver, screen)) return;
  }
}

// The count may exceed the rows that exist, as missing ones are passed over. With the list
// "TaskUI.m_DailyTaskView.m_List", a claimable row 2 and the button "m_GetBtn", the result is
// "TaskUI.m_DailyTaskView.m_List[2].m_GetBtn".
std::optional<std::string> FirstClaimable(std::string_view list, int count, std::string_view button = "") {
  for (int index = 0; index < count; ++index) {
    const std::string row = fmt::format("{}[{}]", list, index);
    if (IsClaimable(row)) return button.empty() ? row : fmt::format("{}.{}", row, button);
  }
  return std::nullopt;
}

void ClaimSignIn(Driver& driver) {
  constexpr std::string_view kView = "TaskUI.m_SignInView";
  constexpr int kDays = 7;
  ClaimAll(driver, "TaskUI", [&]() -> std::optional<std::string> {
    // The list is searched for six days, indices 0 to 5; the seventh has a button of its own
    // outside the list.
    if (const auto day = FirstClaimable(fmt::format("{}.m_List", kView), kDays - 1)) return day;
    const std::string lastDay = fmt::format("{}.m_SignInBigBtn", kView);
    if (IsClaimable(lastDay)) return lastDay;
    return FirstClaimable(fmt::format("{}.m_chestList", kView), kShownRows);
  });
}

/// A board of tasks with their claim buttons, and under them the chests that its points open, if it has them.
void ClaimBoard(Driver& driver, std::string_view view) {
  ClaimAll(driver, "TaskUI", [&]() -> std::optional<std::string> {
    // Tasks go first, since their points open the chests: a chest is looked for only when no shown
    // task is claimable.
    if (const auto task = FirstClaimable(fmt::format("TaskUI.{}.m_List", view), kShownRows, "m_GetBtn")) return task;
    return FirstClaimable(fmt::format("TaskUI.{}.m_chestList", view), kShownRows);
  });
}

/// Taps while `canStep` holds and each tap changes what `progress` measures.
template <class CanStep, class Progress>
void StepWhile(Driver& driver, std::string_view button, CanStep canStep, Progress progress, std::string_view screen) {
  for (int step = 0; step < kMostSteps && canStep(); ++step) {
    const auto before = progress();
    // A tap that leaves the measure as it was ends the loop, or a button that does nothing would
    // be tapped a hundred times.
    if (!TapIfThere(driver, button) || !BackTo(driver, screen) || progress() == before) return;
  }
}

// Both levels together, so that a comparison notices a change in either.
std::pair<int, int> CastleLevels() { return {UserDoc().castle.hpLevel, UserDoc().castle.level}; }

bool IsCastleRising() { return PageOf("CastleDetailUI", "banBtns") == 1; }

void RaiseKing(Driver& driver, const std::string& king) {
  const auto levels = [&king] {
    return std::pair(UserHeroData_Utility::GetHeroLevel(king), UserHeroData_Utility::GetHeroRare(king));
  };
  const auto canLevel = [&king] { return UserHeroData_Utility::IsCanLevelUp(king); };
  const auto canRise = [&king] { return UserHeroData_Utility::IsCanStarUp(king); };
  // Levels and rarity take turns, as a rise in rarity may make further levels possible.
  for (int round = 0; round < kMostSteps && (canLevel() || canRise()); ++round) {
    const auto before = levels();
    // The result can be ignored: if the level button is not there afterwards, StepWhile simply
    // does nothing.
    TapIfThere(driver, "KingDetailsUI.m_typePageList[0]");
    StepWhile(driver, "KingDetailsUI.m_btnGroup.m_lvUpBtn", canLevel, levels, "KingDetailsUI");
    if (IsGuideUp() || !canRise()) return;
    if (!TapIfThere(driver, "KingDetailsUI.m_typePageList[1]") || !BackTo(driver, "KingDetailsUI")) return;
    StepWhile(driver, "KingDetailsUI.m_btnGroup.m_RareUpBtn", canRise, levels, "KingDetailsUI");
    // A round that changed neither level nor rarity would repeat itself, so it is the last.
    if (IsGuideUp() || levels() == before) return;
  }
}

}  // namespace

void ClaimTasks(Driver& driver) {
  if (!TapInto(driver, "CoverUI.m_TaskBtn", "TaskUI")) return;
  constexpr std::pair<std::string_view, std::string_view> kBoards[] = {
      {"m_t2", "m_DailyTaskView"}, {"m_t3", "m_WeekTaskView"}, {"m_t4", "m_AchievementsTaskView"}};
  // If this tab cannot be opened, only the sign-in is left out; the boards below are still tried.
  if (TapIfThere(driver, "TaskUI.m_tabList.m_t1") && BackTo(driver, "TaskUI")) ClaimSignIn(driver);
  for (const auto& [tab, view] : kBoards) {
    // Leaves the loop but not the function, so that the way back to the main page below is still
    // taken.
    if (IsGuideUp() || !TapIfThere(driver, fmt::format("TaskUI.m_tabList.{}", tab)) || !BackTo(driver, "TaskUI")) break;
    ClaimBoard(driver, view);
  }
  // The task screen is no lobby page, so BackTo treats it as a pop-up over the main page and
  // closes it.
  if (!IsGuideUp()) BackTo(driver, "CoverUI");
}

void ClaimDifficultyTasks(Driver& driver) {
  constexpr std::string_view kScreen = "OptForDifficultyUI";
  constexpr int kDifficulties = 3;
  if (!TapInto(driver, "CoverUI.m_btnDifficulty", kScreen)) return;
  driver.Wait(1);  // It slides in.
  ClaimAll(driver, kScreen, [&]() -> std::optional<std::string> {
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
      const std::string card = fmt::format("{}.m_obj_Difficulty{}", kScreen, difficulty);
      // These cards keep their state in another controller than the task rows, and so cannot go
      // through FirstClaimable.
      if (PageOf(card, "c1_Btn") == TaskState::kClaimable) return card + ".m_btn_Get";
    }
    return std::nullopt;
  });
  driver.Wait(kPointsCountUp);
  ClaimAll(driver, kScreen, [&] { return FirstClaimable(fmt::format("{}.m_chestList", kScreen), kShownRows); });
  // The claims may have ended because the screen itself went away; the tap is then left out.
  if (!IsGuideUp() && Top() == kScreen) TapIfThere(driver, fmt::format("{}.m_touchBtn", kScreen));
}

void RaiseCastle(Driver& driver) {
  using namespace UserHeroData_Utility;
  // Asks the player's data first, so the page is not opened for nothing.
  if (!IsShowCastleUpHpBtnRedPoin() && !IsShowCastleLvUpBtnRedPoin()) return;
  if (!TapInto(driver, "HeroUI.m_CastleLvUpBtn", "CastleDetailUI")) return;
  for (int round = 0; round < kMostSteps && !IsGuideUp(); ++round) {
    // Compared at the end of the round. From (3, 1), a round may reach (5, 1) by the first button
    // and (5, 2) by the second; a following round that stays at (5, 2) is the last.
    const auto before = CastleLevels();
    StepWhile(driver, "CastleDetailUI.m_lvUpBtn", IsShowCastleUpHpBtnRedPoin, CastleLevels, "CastleDetailUI");
    if (IsShowCastleLvUpBtnRedPoin() && TapIfThere(driver, "CastleDetailUI.m_rareUpBtn")) {
      // Waits for the page to leave its rising state, so that the levels are not compared too
      // early.
      driver.WaitUntil([] { return !IsCastleRising() || IsGuideUp(); }, kLongestWait);
    }
    if (CastleLevels() == before) break;
  }
  if (!IsGuideUp()) BackTo(driver, "HeroUI");
}

void RaiseGears(Driver& driver) {
  constexpr int kSlots = 4;
  constexpr int kUpgradable = 2;  // The detail page's look for an equipped gear whose cards pay for a level.
  if (!TapInto(driver, "HeroUI.m_funGearBtn", "FunGearUI")) return;
  for (int slot = 0; slot < kSlots && !IsGuideUp(); ++slot) {
    // The saved list may be shorter than the four slots, hence the check of the index.
    const std::string gear =
        HasIndex(UserDoc().funGear.battleFunGears, slot) ? UserDoc().funGear.battleFunGears[slot] : "";
    if (!UserItemData_Utility::GetItem(gear)) continue;
    // The widgets count from 1 and the slots from 0: slot 0 is m_FunGear1.
    if (!TapInto(driver, fmt::format("FunGearUI.m_FunGear{}.m_BattleGearBtn", slot + 1), "FunGearDetailUI")) continue;
    // Looks the item up at each call, to see the level after the tap. It relies on the check above
    // that the gear exists.
    const auto level = [&gear] { return UserItemData_Utility::GetItem(gear)->level; };
    StepWhile(
        driver, "FunGearDetailUI.m_lvUpBtn", [] { return PageOf("FunGearDetailUI", "isLvUp") == kUpgradable; }, level,
        "FunGearDetailUI");
    if (IsGuideUp() || !BackTo(driver, "FunGearUI")) return;
  }
  if (!IsGuideUp()) BackTo(driver, "HeroUI");
}

void RaiseKings(Driver& driver) {
  // A position in this list is used as the row to tap, so it must keep the order in which the page
  // shows the kings.
  const std::vector<std::string> kings =
      UnitLooks::OwnedFirst(UserKingData_Utility::GetUnlockKingList(), UserKingData_Utility::GetLockKingList());
  for (int index = 0; index < Count(kings) && !IsGuideUp(); ++index) {
    const std::string& king = kings[index];
    if (!UserHeroData_Utility::IsCanLevelUp(king) && !UserHeroData_Utility::IsCanStarUp(king)) continue;
    // A failed entry moves on to the next king, unless a guide caused it: the loop's condition
    // then stops.
    if (!TapInto(driver, fmt::format("KingUI.m_kingList[{}]", index), "KingDetailsUI")) continue;
    RaiseKing(driver, king);
    if (IsGuideUp() || !BackTo(driver, "KingUI")) return;
  }
}

}  // namespace LobbyChores
