/*
 * Registers the behaviour that holds the board's two root nodes.
 */
#include "battle/presentation/board/FomationContainer.h"

REGISTER_BEHAVIOUR(FomationContainer);
