// The chores of `tend` that take what the game has given: rewards to claim, and upgrades that the player can pay for.
// Each leaves the lobby page it started from on top, and stops where a tutorial points.
#pragma once

class Driver;

namespace LobbyChores {

/// The sign-in's days and chests, the finished daily and weekly tasks with their activity chests, and achievements.
/// From the main page.
void ClaimTasks(Driver& driver);
/// The daily tasks of the difficulties and their chests, on the difficulty chooser. From the main page.
void ClaimDifficultyTasks(Driver& driver);
/// The wall as far as the bricks go, and the castle whenever the keystones pay for its next level. From the hero page.
void RaiseCastle(Driver& driver);
/// The gears in the battle slots, as far as their cards go. From the hero page.
void RaiseGears(Driver& driver);
/// Every king whose card shows that it can grow: levels, then rarity. From the king page.
void RaiseKings(Driver& driver);

}  // namespace LobbyChores
