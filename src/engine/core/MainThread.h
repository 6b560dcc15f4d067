// The way from other threads to the game.
#pragma once

#include "engine/core/Object.h"

namespace MainThread {

/// Queues a task for the next frame. Safe from any thread; tasks run in the order of posting.
void Post(Action task);

/// Runs the tasks posted before this call. The frame loop calls it once a frame.
void RunPosted();

/// Forgets the queued tasks, when the engine shuts down.
void DropPosted();

}  // namespace MainThread
