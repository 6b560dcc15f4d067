// The player's castle: its two levels, and the skins that change the wall's look and lend it skills.
// A skin is a pile of fragments whose `level` is its star, or -1 until it is activated.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "playerdata/save/UserItemData.h"

struct CastleSkinData;

namespace UserCastleData_Utility {

inline constexpr int kSkillSlotCount = 3;
/// How many values each list of a skin's row holds.
inline constexpr int kSkinStarCount = 5;

int CastleLevel();
int CastleHpLevel();
/// These check and spend nothing.
void UpCastleLv();
void UpCastleHpLv();

// What the castle brings to a battle, with skins and running boosts.
int GetCastleHp();
int GetCastleCoin();
/// A factor: 1 is no bonus.
float GetImpetus();

ItemPtr GetCastleSkinItem(std::string_view skinID);
bool IsCastleSkinActive(std::string_view skinID);
int GetCastleSkinStar(std::string_view skinID);
int GetCastleSkinCount(std::string_view skinID);
/// The fragments that activation (index 0) or that star costs.
int GetCastleSkinNeed(Ptr<const CastleSkinData> data, int index);
int GetCastleSkinMaxStar(Ptr<const CastleSkinData> data);
bool CanActiveCastleSkin(Ptr<const CastleSkinData> data);
bool CanUpCastleSkin(Ptr<const CastleSkinData> data);
bool HasCastleSkinRedPoint();
/// These spend the fragments; false if they cannot.
bool ActiveCastleSkin(std::string_view skinID);
bool UpCastleSkin(std::string_view skinID);
/// Every active skin adds hit points, worn or not.
int GetCastleSkinHpAdd();

/// Wears an active skin in one of the wall forms that are open.
void UseCastleSkin(std::string_view skinID, int skinIndex);
void RemoveCastleSkin();
/// Moves the worn skin to the newest form. Does not save.
void UpdateUseCastleSkinIndex();
int GetCastleSkinFormMaxIndex();
int GetCastleSkinFormUnlockLevel(int index);

/// Pads the skill slots to their full number. Does not save.
void EnsureCastleSkinData();
int GetCastleSkillUnlockLevel(int slotIndex);
bool IsCastleSkillSlotUnlock(int slotIndex);
/// Moves an active skin into an open slot, out of any other.
void EquipCastleSkinSkill(int slotIndex, std::string_view skinID);
/// The skin's battle entry at its star.
std::string GetCastleSkinEntry(std::string_view skinID);
/// The merged entries of the open slots, and the sum of one id among them (20% counts 20).
std::vector<std::string> GetCastleSkinEntryInGame();
float GetCastleSkinEntryValue(std::string_view key);
std::string GetCastleSkinEntryInfo(std::string_view skinID);
std::string GetCastleSkinEntryInfoByEntry(std::string_view entry);

// Picture names, and addresses for the skill icon and the emblem.
std::string GetUseCastleSkinWallIcon();
std::string GetUseCastleSkinBreakWallIcon();
std::string GetCastleSkinWallIconName(std::string_view skinID, int index, bool isBreak);
std::string GetCastleWallIconNameByIndex(int index, bool isBreak);
std::string GetCastleSkinUIIconName(Ptr<const CastleSkinData> data, int index);
std::string GetCastleSkinIcon(Ptr<const CastleSkinData> data);
std::string GetNowUseBearingUrl();

/// The values of a skin's list, which may also be joined by , | or ; or be run together as "1020304050".
std::vector<std::string> GetCastleSkinFieldList(const std::vector<std::string>& source,
                                                int expectCount = kSkinStarCount);
/// "Atk 5%" becomes "Atk_5%".
std::string NormalizeCastleSkinEntry(std::string_view entry);
bool IsNumberText(std::string_view value);

}  // namespace UserCastleData_Utility
