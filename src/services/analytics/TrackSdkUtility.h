// Every analytics event in one include. Each function builds one event and hands it to the platform module;
// while the setting `isEventUp` is off, none does anything. Event and property names are what the back end reads.
#pragma once

#include "services/analytics/ActivityEvents.h"
#include "services/analytics/BattleEvents.h"
#include "services/analytics/LobbyEvents.h"
#include "services/analytics/SystemEvents.h"
