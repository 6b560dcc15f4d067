// Progress on tasks of every kind.
#pragma once

#include "playerdata/tasks/MonsterBook.h"
#include "playerdata/tasks/SignIn.h"
#include "playerdata/tasks/TaskBoards.h"
#include "playerdata/tasks/TaskCounters.h"
#include "playerdata/tasks/TaskProgress.h"
