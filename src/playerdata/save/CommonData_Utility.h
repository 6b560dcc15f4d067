// The general helpers over the save in one include: key/value records and local reminders.
#pragma once

#include "playerdata/save/KeyValues.h"
#include "playerdata/time/Reminders.h"
