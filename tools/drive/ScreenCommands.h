// What other commands share with those of the screens.
#pragma once

#include <string>

class Driver;

/// Runs frames until the game's start-up is over. Throws a DriveError if it never is.
void AwaitStartUp(Driver& driver);

/// The shown screens' names, topmost first, between spaces.
std::string ShownScreens();
