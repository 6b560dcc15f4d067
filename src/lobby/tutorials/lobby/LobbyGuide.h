// A lobby guide as a table of numbered steps. The guide system runs one guide at a time: a guide claims the free slot,
// and from then on each call tries its steps in table order; a step acts when the guide stands at its number and its
// wait is over, and the steps after it see the new number in the same call.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace LobbyGuides {

/// What one call of a guide sees, and what it carries from one step to the next.
struct Call {
  std::string_view top;  ///< The top screen, read once at the start of the call.
  int& listIndex;        ///< The place of the item that a screen scrolled its list to.

  bool IsTop(std::string_view screen) const { return top == screen; }
};

/// Where a step leads.
struct Next {
  enum Kind {
    kStep,    ///< On to `step`.
    kFinish,  ///< Ended: the overlay closes and the slot is free.
    kEnd,     ///< Ended, with the overlay left as it is: free, or up for the player to tap away.
    kPark,    ///< Ended, but the slot stays taken at `step` until the lobby goes.
  };
  Kind kind = kStep;
  int step = 0;
};

inline Next Go(int step) { return {Next::kStep, step}; }
inline Next Finish() { return {Next::kFinish}; }
inline Next EndLeavingOverlay() { return {Next::kEnd}; }
inline Next Park(int step) { return {Next::kPark, step}; }

enum class Claim {
  kNotYet,  ///< The guide does not start now.
  kStart,   ///< It takes the slot at step 1.
  kSkip,    ///< Its goal is reached already: it ends without showing anything.
  kFinish,  ///< It ends at once, closing the overlay.
};

struct Step {
  int step;
  std::function<bool(const Call&)> when;
  std::function<Next(Call&)> act;
};

struct Guide {
  std::string_view key;  ///< Under which the save remembers that it ended.
  /// Tested only while the slot is free and the key has not ended. It may grant what the guided action costs.
  std::function<Claim(const Call&)> claim;
  /// The steps that wait on a page the guide led the player to. The end of a day sends the player back to the main
  /// page; a guide at one of them then starts over, or its hole would stay on whatever lies on the main page where the
  /// page's button was.
  std::vector<int> startsOverOnCover;
  std::vector<Step> steps;
};

// The guides, each under its key's name.
Guide Guidance_GetVideoTimeBuff();
Guide Guidance_GetLevel1Box();
Guide Guidance_GetLevel2Box();
Guide Guidance_GetLevel3Box();
Guide Guidance_GetHero();
Guide Guidance_HeroUpgrades();
Guide Guidance_StartGame();
Guide Guidance_GetFunGear();
Guide Guidance_EquitFunGear();
Guide Guidance_GetKing();
Guide Guidance_KingUpgrade();
Guide Guidance_UpgradeWallHp();
Guide Guidance_UpgradeWall();
Guide Guidance_GetFun();
Guide Guidance_RankCommone();
Guide Guidance_GetFreeGift();
Guide Guidance_GetSpItem();
Guide Guidance_PatrolRw();
Guide Guidance_UnlockEliteLevel();
Guide Guidance_RankElite();
Guide Guidance_UnlockNightmareLevel();
Guide Guidance_KingFragmentCompound();

/// The six guides of a holiday's hub, in order, for generation 1 or 2. Both generations share their keys.
std::vector<Guide> HolidayGuides(int generation);
/// Takes back what the holiday guides made free on their screens.
void DisarmHolidayTours();

}  // namespace LobbyGuides
