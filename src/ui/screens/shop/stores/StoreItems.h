// An item of a resource store or of the special store. Each day it is first free, then for videos, then for its price.
#pragma once

#include <string>

#include "engine/core/Event.h"

class UI_CoinItemBtn;
struct StoreCounters;
struct StoreData;

namespace StoreItems {

/// The stores' dots calm down once their tab was tapped today.
inline constexpr char kTabDotKey[] = "AssetStoreBtn";

struct Offer {
  const StoreCounters* store;
  std::string id;
  std::string rewardKey;
  /// For analytics: where the video was watched, and where the gems went.
  std::string videoPlace, gemPlace;
};

/// Shows how the item can be had next, and how often.
void RefreshItem(UI_CoinItemBtn& cell, const StoreCounters& store, const StoreData& item);

/// Serves a tap. `onGranted` can run much later, after a video or a dialog.
void Take(const Offer& offer, Action onGranted);

}  // namespace StoreItems
