// The game's state machines, by the name that a template gives in `fsmName`.
#pragma once

#include "battle/ai/machine/FSMHandle.h"

namespace BTFsmFactory {

/// A new machine with nodes of its own, not started yet; null for an unknown name.
std::shared_ptr<FSMHandle> GetFSM(std::string_view name);

}  // namespace BTFsmFactory
