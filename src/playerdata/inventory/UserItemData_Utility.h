// Everything about items in one include: the inventory, energy, "new" markers and reward keys.
#pragma once

#include "playerdata/inventory/Energy.h"
#include "playerdata/inventory/Inventory.h"
#include "playerdata/inventory/NewMarkers.h"
#include "playerdata/inventory/RewardKeys.h"
