// The one way to buy a row of the shop table. A priced pack is granted once the platform's store has taken its price.
#pragma once

#include <string_view>

#include "engine/core/Event.h"

struct ShopData;

namespace Purchases {

/// For every buy button. Queues the pack, which is granted in one of the next frames; a priced one only once the store
/// has agreed, and not at all if the player cancels there. False if it is sold out, or on its way already.
bool Buy(std::string_view shopID);

/// Emitted once a pack is granted and booked, for the screens that offer it to redraw themselves.
Event<const ShopData&>& OnGranted();

}  // namespace Purchases
