// Starts the game on a running engine. The program, the driver and the tests all come through here.
#pragma once

#include "app/LaunchOptions.h"

/// Sets start-up going; it finishes over the next frames. Throws StartError for a setting that cannot be applied.
void BootGame(const LaunchOptions& options);
