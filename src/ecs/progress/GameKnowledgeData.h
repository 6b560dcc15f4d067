// Flags and override lists that battle, lobby, tutorials and the developer panel share for the whole run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace GameKnowledgeData {

// The running game.
inline std::string escGameLocate;  ///< "lobby", "main", "inft" or "ono"; empty between games.
inline bool isInft = false;
inline bool InGameManualPause = false;   ///< The tutorial's pause.
inline std::int64_t battleStatTime = 0;  ///< The system time at which the battle was set up.

// In an endless battle the season sets these for all heroes and gears; -1 elsewhere.
inline int forceHeroLevel = -1;
inline int forceHeroRare = -1;
inline int forceFunGearLevel = -1;

// Forced outcomes, each emptied by its use.
inline std::vector<std::string> resetRogueChoose;   ///< The next upgrade offer.
inline std::vector<std::string> resetFormatChoose;  ///< Its shapes, by index.
inline std::vector<Vec2> mustAddGrid;               ///< The cells that the board grows next.
inline std::vector<Vec2> mustAddSpGrid;
inline std::vector<std::string> useGearChoose;  ///< The next gear offer.
inline std::vector<std::string> useReRollGearChoose;
inline std::vector<std::string> use90001GearChoose;  ///< The cells of the starting power sources, as "x_y".
inline std::vector<std::string> useReFunGearChoose;  ///< The starting function gears.
inline std::vector<std::string> divinationMustGet;
inline std::vector<std::string> divinationKingMustGet;
inline std::vector<std::string> funGetMustGet;

// Waiting for the lobby to show them.
inline std::string UnlockNewMapID;
inline bool DayShowVIPUI = false;
inline bool DayShowDailyBuffHeroUI = false;

/// Set by the developer panel: the cycle events count as open.
inline bool inifGameGmEnter = false;
inline std::string videoPosCache;  ///< The position of the rewarded video being watched.
inline int allCombatValue = 0;

}  // namespace GameKnowledgeData
