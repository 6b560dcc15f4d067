/*
 * Prints a set as binary text, a2 before a1, so id 0 is the last digit.
 */
#include "ecs/core/EcsBitSet.h"

#include <fmt/core.h>

std::string EcsBitSet::Stringify(const EcsBitSet& b) { return fmt::format("{:064b}{:064b}", b.a2, b.a1); }
