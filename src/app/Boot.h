// Starts the game on a running engine. The program, the driver and the tests all come through here.
#pragma once

#include <memory>

#include "app/LaunchOptions.h"

class InitModule;

/// Sets start-up going; it finishes over the next frames, and the game ends with the engine.
/// Throws StartError for a setting that cannot be applied.
void BootGame(const LaunchOptions& options);
/// The same, with another start-up module.
void BootGame(const LaunchOptions& options, std::unique_ptr<InitModule> startUp);
