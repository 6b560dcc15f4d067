/*
 * Registers the screen, which adds no behaviour of its own.
 */
#include "ui/screens/battle/hud/InGameInteractUI.h"

#include "views/UI_InGameInteractUI.h"

REGISTER_SCREEN(InGameInteractUI);
