// The player card (name, avatar and frame), and the avatars and frames to choose from. Ids and names are trimmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

struct PlayerCardData {
  std::string playerName;
  std::string playerHead;
  std::string playerHeadFrame;
  /// 1 once the player has changed anything.
  int isOneSet = 0;

  JSON_FIELDS(playerName, playerHead, playerHeadFrame, isOneSet)
};

struct CosmeticInventoryData {
  std::vector<std::string> headList;
  std::vector<std::string> headFrameList;

  JSON_FIELDS(headList, headFrameList)
};

namespace UserHeadData_Utility {

/// Fills in whatever the card lacks.
void InitData();

/// A copy, with defaults for what was never stored.
PlayerCardData GetPlayerCardData();
void SavePlayerCardData(const PlayerCardData& card);
void MarkOneSetAndSave(PlayerCardData card);
std::string GetPlayerName();
void SetPlayerName(std::string_view name);
std::string GetDefaultHeadId();
std::string GetNowHead();
std::string GetNowHeadBox();
/// What is worn is also owned from then on.
void SetHead(std::string_view id);
void SetHeadBox(std::string_view id);
/// True until the player has changed the card.
bool GetIsOneSet();
void SetIsOneSet(int value);

/// A copy, which includes everything that the owned heroes and kings entitle to.
CosmeticInventoryData GetCosmeticInventoryData();
void SaveCosmeticInventoryData(const CosmeticInventoryData& inventory);
/// Adds those entitlements, and returns whether any was missing.
bool EnsureBaseCosmeticInventoryData(CosmeticInventoryData& inventory, const PlayerCardData& card,
                                     bool hasRecycleFrame);
std::vector<std::string> GetHaveHeadList();
std::vector<std::string> GetHaveHeadBoxList();
void AddHaveHead(std::string_view id);
void AddHaveHeadBox(std::string_view id);

// Lists of avatars or frames hold each id once, and only ids of the table. A true result means that the list grew.
bool IsHeadIdExists(std::string_view id);
std::string NormalizeValue(std::string_view value);
bool TryAddUniqueToList(std::vector<std::string>& list, std::string_view id);
inline void AddUniqueToList(std::vector<std::string>& list, std::string_view id) { TryAddUniqueToList(list, id); }
bool AddOwnedKingHeadVariants(std::vector<std::string>& list, std::string_view kingId);
std::vector<std::string> FilterExistingHeadIds(const std::vector<std::string>& list);

}  // namespace UserHeadData_Utility
