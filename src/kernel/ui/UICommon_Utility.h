// UI chores that the lobby, the events and the battle result share. Each concern has a lighter header of its own.
#pragma once

#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/EndlessInfo.h"
#include "kernel/ui/common/FlyEffects.h"
#include "kernel/ui/common/Jumps.h"
#include "kernel/ui/common/LobbyHandOver.h"
#include "kernel/ui/common/PopUps.h"
#include "kernel/ui/common/RewardCells.h"
#include "kernel/ui/common/Shortfalls.h"
#include "kernel/ui/common/UnitCards.h"
