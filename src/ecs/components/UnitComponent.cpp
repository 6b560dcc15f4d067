/*
 * Answers from `advRogueUnlock` alone, so an id found only in `advRogue` gives false.
 */
#include "ecs/components/UnitComponent.h"

#include "engine/core/List.h"

bool UnitComponent::IsAdvGogueAdd(std::string_view rogueID) const { return Contains(advRogueUnlock, rogueID); }
