// A player without a plan: taps and drags at random, to find faults and dead ends.
#include <random>
#include <set>

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "kernel/ui/UIModule.h"
#include "playerdata/inventory/Inventory.h"
#include "toolkit/List.h"
#include "toolkit/Root.h"
#include "tools/drive/Driver.h"
#include "tools/drive/ScreenCommands.h"
#include "tools/drive/play/Following.h"
#include "tools/drive/ui/Audit.h"
#include "tools/drive/ui/WidgetPaths.h"

namespace {

// Plays random moves and checks the game after each. A move leaves its description in lastMove,
// and CheckProgress leaves the shown screens in lastScreens, so that Play can tell in an error
// where it happened. Broken rules end the run at once, while audit findings are gathered until its
// end.
class Monkey {
 public:
  // The dice are seeded with a single draw from Random and run on their own from then on.
  Monkey(Driver& driver, bool audits) : driver(driver), audits(audits), dice(Random::Range(0, INT32_MAX)) {}

  void Play(int moves) {
    for (int move = 0; move < moves; ++move) {
      try {
        Move();
        CheckInventory();
        CheckProgress();
      } catch (const DriveError& error) {
        // If the move itself failed, lastScreens still holds the screens from before it, since
        // CheckProgress had not run yet.
        throw DriveError(fmt::format("move {}, {} on {}: {}", move, lastMove, lastScreens, error.what()));
      }
    }
    driver.Print(fmt::format("{} moves on {} different things", moves, tapCounts.size()));
    // Thrown only now, so that one finding does not cut the run short; the set keeps repeated ones
    // from being listed twice.
    if (!findings.empty()) throw DriveError("\n" + Join({findings.begin(), findings.end()}, "\n"));
  }

 private:
  static constexpr int kMostMovesWithoutChange = 400;
  static constexpr double kSettleSeconds = 1.5;

  bool OneIn(unsigned count) { return dice() % count == 0; }
  // The remainder keeps the point on the screen: a width of 1080 gives 0 to 1079.
  Vec2 AnyPoint() { return Vec2{dice() % Screen::Width(), dice() % Screen::Height()}; }

  void Move() {
    // Each branch rolls anew. With no guide up, that makes 1/8 drags, 7/64 blind taps and 49/64
    // attempts at a widget, which turn into blind taps if none is found.
    if (OneIn(8) && FollowOneStep(driver)) {  // A guide may wait for one exact drag.
      lastMove = "the guide's step";
    } else if (OneIn(8)) {
      lastMove = "a drag";
      const Vec2 from = AnyPoint();
      driver.Drag(from, AnyPoint(), 0.1);
    } else if (OneIn(8) || !TapSomething()) {
      lastMove = "a blind tap";
      driver.Tap(AnyPoint());
    }
    // Mostly quick, so that taps also land in the middle of animations.
    driver.Wait(audits || OneIn(6) ? kSettleSeconds : 0.05);
    // An audited move always has the long wait before this, so that the views have time to settle.
    if (audits) findings.merge(Findings());
  }

  static bool TakesTaps(ui::Widget& widget) {
    // An item of a list may have no handler of its own and still react, through the list's
    // onClickItem.
    const Ptr<ui::List> list = As<ui::List>(widget.Parent());
    return !widget.onClick.IsEmpty() || (list && !list->onClickItem.IsEmpty());
  }

  /// Taps what it has tapped least, more or less, which leads it into every corner.
  bool TapSomething() {
    std::optional<Vec2> chosen;
    unsigned lowestScore = UINT32_MAX;
    VisitShown(&ui::Root::Instance(), [&](ui::Widget& widget) {
      if (!TakesTaps(widget)) return;
      const std::optional<Vec2> point = TapPointOf(widget);
      if (!point) return;
      const std::string path = PathOf(widget);
      // The lowest score wins. A widget never tapped that rolls 80 scores 80, while one tapped
      // nine times that rolls 5 scores 10 * 5 = 50 and is chosen: rare ones are favoured, but not
      // strictly.
      const unsigned score = (tapCounts.ValueOr(path) + 1) * (dice() % 100 + 1);
      if (score >= lowestScore) return;
      lowestScore = score;
      chosen = point;
      // Overwritten by each better candidate, so after the visit it names the chosen widget and
      // serves as the key for its count.
      lastMove = path;
    });
    if (!chosen) return false;
    ++tapCounts[lastMove];
    driver.Tap(*chosen);
    return true;
  }

  static std::set<std::string> Findings() {
    const std::vector<std::string> found = AuditShownViews();
    return {found.begin(), found.end()};
  }

  static void CheckInventory() {
    for (const auto& item : UserItemData_Utility::GetItems()) {
      if (item->count < 0) throw DriveError(fmt::format("the inventory holds {} of {}", item->count, item->uuid));
    }
  }

  void CheckProgress() {
    std::string screens;
    for (const UILogicBase* screen : MasterUI::Instance().Screens()) {
      if (screen->isShow) screens += screen->uiName + " ";
    }
    // Counts moves in a row with the same screens shown; any change starts again from 0. The error
    // comes at the 401st such move.
    movesWithoutChange = screens == lastScreens ? movesWithoutChange + 1 : 0;
    lastScreens = screens;
    if (movesWithoutChange > kMostMovesWithoutChange) throw DriveError("the game has stopped answering");
  }

  Driver& driver;
  const bool audits;
  std::mt19937 dice;
  OrderedMap<std::string, unsigned> tapCounts;
  std::set<std::string> findings;
  std::string lastMove, lastScreens;
  int movesWithoutChange = 0;
};

void RunMonkey(Driver& driver, const Words& words) {
  // Checked before the start-up is awaited, so a mistyped command fails at once. After this, a
  // second word can only be "audit".
  if (words.Has(1) && words.Text(1) != "audit") throw DriveError("only \"audit\" may follow the count");
  AwaitStartUp(driver);
  Monkey(driver, words.Has(1)).Play(words.Integer(0));
}

const DriveCommand kMonkey(
    "monkey COUNT [audit]",
    "taps and drags at random; fails on a fault or a dead end, and with audit on what that finds", RunMonkey);

}  // namespace
