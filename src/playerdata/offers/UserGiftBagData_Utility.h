// Everything about gift packs and offers in one include. Their state lives in the hub (GiftBagHub.h).
#pragma once

#include "playerdata/offers/ActivityPacks.h"
#include "playerdata/offers/LimitTimePacks.h"
#include "playerdata/offers/PackChoice.h"
#include "playerdata/offers/PackPopUps.h"
#include "playerdata/offers/PurchaseLimits.h"
#include "playerdata/offers/TimeBoundPacks.h"
#include "playerdata/offers/TimedOffers.h"
