// The patrol, which earns rewards while the player is away. Nothing here grants.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace UserPratolData_Utility {

/// Reads the tuning from the rules.
void PatrolParameter();
/// The cap in minutes, which the SVIP card raises: refresh it when the card changes.
void PatoleRefreshMaxDurationMintue();
int64_t PatrolMaxDurationMintue();
/// The seconds before the first claim, and for one unit of each of the two item sets.
int64_t PatrolCanGetIntervalMs();
int64_t PatrolCalIntervalMs_Extra_A();
int64_t PatrolCalIntervalMs_Extra_B();

/// Starts the patrol clock.
void PratolTimeInit();
/// Gives back today's rapid patrols once a day has begun, at launch or while the game runs.
void RollOverRapidPatrols();
/// Whether a claim is worth it, and whether the patrol is full.
bool ShowPatrolRedPoint();
bool ShowPatrolMaxRw();

// Reward keys: of the running patrol, of a rapid one, and of so many minutes.
std::vector<std::string> PatrolCanGetRw();
std::vector<std::string> PatrolRapidCanGetRw();
std::vector<std::string> PatrolRw_deal(int64_t minutes);
/// Adds to the key of that type and rarity, or appends one. A rarity of 0 is for types that have none.
void DealPatrolReward(std::vector<std::string>& keys, std::string_view type, int amount, int rare = 0);

struct HourlyIncome {
  int coin = 0;
  int exp = 0;
};
HourlyIncome GetShowHourDisPlay();
/// The members' bonus on that income: there is none.
inline float PatrolVipK() { return 0; }

}  // namespace UserPratolData_Utility
