/*
 * Gives callers a BootGame that logs one warning and returns.
 */
#include "app/Boot.h"

#include "pending/Pending.h"

PENDING void BootGame(const LaunchOptions&) { NotBuiltYet(); }
