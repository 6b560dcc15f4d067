// The screens that the board opens.
#include "pending/Pending.h"
#include "ui/screens/battle/board/ShowCombieFinalUI.h"

PENDING void ShowCombieFinalUI::ShowHero(std::string_view) { NotBuiltYet(); }
