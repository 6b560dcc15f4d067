// Loads a list of assets a few at a time, so that a loading bar can move.
//
//   AssetBatch batch(addresses);
//   while (!batch.Step()) { ShowProgress(batch.Progress()); /* wait a frame */ }
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"

class AssetBatch {
 public:
  explicit AssetBatch(std::vector<std::string> addresses) : addresses(std::move(addresses)) {}

  /// Loads one frame's share; what is loaded already does not count towards it. True when all is done.
  bool Step();
  bool IsDone() const { return loaded.size() == addresses.size(); }
  /// From 0 to 1.
  float Progress() const;
  /// The addresses tried so far that name nothing.
  std::vector<std::string> Missing() const;
  /// In the order of the addresses; null for a missing one.
  const std::vector<AssetHandle>& Loaded() const { return loaded; }

 private:
  std::vector<std::string> addresses;
  std::vector<AssetHandle> loaded;
};
