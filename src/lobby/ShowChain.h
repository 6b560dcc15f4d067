// Everything that the lobby shows unasked: rewards, level-ups, announcements, events and offers. They come one at a
// time, and only while the main page is the top screen.
#pragma once

#include <string>
#include <vector>

#include "lobby/ScreenQueue.h"
#include "lobby/UnlockAnnouncements.h"

class ShowChain {
 public:
  /// Queues what is due at the start of a visit.
  void QueueForArrival();
  /// Opens and closes the events, and queues the pop-ups of those that have ended.
  void CheckEvents();
  /// Every frame: queues the cycle events' pop-ups at the main page's first two appearances of a day.
  void CycleActivityUIUp();
  /// Every frame: shows the next thing, if the last is over.
  void DealShowUIList();

  /// The top screen, or one that covers the main page without counting as the top: the endless mode's screens and
  /// the energy offer.
  static std::string ScreenInFront();

  const ScreenQueue& Queue() const { return queue; }
  const UnlockAnnouncements& Announcements() const { return announcements; }

 private:
  void DetectUnlocks();
  void QueueReleaseNotes();
  void QueueAfterBattle();
  void QueueCampaignPassedTip();
  void RefreshRecyclePopUIQueue();
  void QueueSecondCycleRound();

  static bool IsLobbyInFront();
  static void HideRatingUnderGuide();

  // The steps. Each returns whether the chain stops there for this frame.
  static bool DealFlyCoin();
  static bool DealNewMapChaper();
  static bool DealPlayerLevelUp();
  bool DealUnlockBtn();
  bool DealNeedShowUIList();
  bool DealRecyclePopUI();

  ScreenQueue queue;
  UnlockAnnouncements announcements;
  std::vector<std::string> waitShowRecyclePopUIList;  ///< The ended events, by type.
  bool wasCoverUIVisible = false;
};
