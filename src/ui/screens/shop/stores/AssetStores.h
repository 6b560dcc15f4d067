// The shop's second page: gem bundles, and the stores of coins, energy and coupons under the special store.
#pragma once

#include "engine/core/Object.h"

class UI_AssetStoreCom;

namespace AssetStores {

void Attach(Ptr<UI_AssetStoreCom> page);
/// All but the gems: their counts, prices and count-downs.
void Refresh(UI_AssetStoreCom& page);
void RefreshDiamondStore(UI_AssetStoreCom& page);

}  // namespace AssetStores
