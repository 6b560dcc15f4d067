// One of the three funds as the player has it: a ladder of rewards with a free track and two paid ones.
#pragma once

#include "config/tables/shop/FundData.h"

class Fund {
 public:
  enum Type { kLevel, kAdventure, kEndless, kTypeCount };
  /// The pages of a reward cell.
  enum CellState { kClaimed, kClaimable, kAhead, kNotBought };
  static constexpr int kTrackCount = 3;

  struct Rung {
    int threshold;
    std::array<std::string, kTrackCount> rewardKeys;
  };

  /// Reads the tables and the save: good for this frame.
  explicit Fund(Type type);

  CellState StateOf(int rung, int track) const;
  /// The last rung reached, or -1.
  int LastReached() const;
  bool CanClaim(int track) const { return isBought[track] && *claimed[track] <= LastReached(); }
  bool CanClaimAny() const { return CanClaim(0) || CanClaim(1) || CanClaim(2); }
  bool HasClaimed(int track) const { return *claimed[track] > 0; }
  /// Marks all that can be claimed, on every track, and returns its reward keys.
  std::vector<std::string> ClaimAll();

  std::vector<Rung> rungs;
  int progress = 0;
  std::array<bool, kTrackCount> isBought{};
  std::array<const char*, kTrackCount> shopIds{};  ///< None for the free track.

 private:
  void AddRung(const FundStep& row);

  std::array<int*, kTrackCount> claimed{};  ///< In the save: how many rungs of each track.
};
