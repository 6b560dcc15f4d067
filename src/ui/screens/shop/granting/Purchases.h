// The one way to buy a row of the shop table. The game takes no payments: a priced pack is granted like a free one.
#pragma once

#include <string_view>

#include "engine/core/Event.h"

struct ShopData;

namespace Purchases {

/// For every buy button. Queues the pack, which is granted in one of the next frames.
/// False if it is sold out, or waits in the queue already.
bool Buy(std::string_view shopID);

/// Emitted once a pack is granted and booked, for the screens that offer it to redraw themselves.
Event<const ShopData&>& OnGranted();

}  // namespace Purchases
