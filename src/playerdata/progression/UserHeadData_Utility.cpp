/*
 * Keeps the player card and the cosmetic inventory as two sub-documents, each read whole, changed
 * as a copy and written back whole, so an edit reaches the save only through one of the two save
 * functions. Reading the inventory also tops it up with what the card, the unlocked heroes and
 * kings and the recycle flag entitle the player to, and stores it if it grew. The card never reads
 * the inventory, so the inventory can read the card without a loop. Ids entering a list must be in
 * the head table, while those on the card are only trimmed.
 */
#include "playerdata/progression/UserHeadData_Utility.h"

#include "config/tables/profile/HeadData.h"
#include "config/vocabulary/KVkeyType.h"
#include "engine/core/List.h"
#include "kernel/MyTime.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/progression/UserKingData_Utility.h"
#include "playerdata/save/SubDocument.h"

namespace UserHeadData_Utility {
namespace {

constexpr char kCardKey[] = "PlayerCardData";
constexpr char kCosmeticsKey[] = "CosmeticInventoryData";
constexpr char kDefaultHead[] = "Head11002";
constexpr char kBaseHead[] = "Head10002";
constexpr char kDefaultFrame[] = "HeadFrame20000";
constexpr char kRecycleFrame[] = "HeadFrame20001";
constexpr int kSecondKingHeadRarity = 5;

/// The card as stored: a field that is missing takes its default, an empty one stays empty.
struct StoredCard {
  std::optional<std::string> playerName, playerHead, playerHeadFrame;
  int isOneSet = 0;

  JSON_FIELDS(playerName, playerHead, playerHeadFrame, isOneSet)
};

// Depends on the time of the call, so two calls can give different names; a name lasts only once a
// card that holds it is saved.
std::string DefaultName() { return "Player" + ToText(MyTime::SystemTime()); }
bool HasRecycleFrame() { return GetUserKVData(KVkeyType::ActGemRecycle)->v == 1; }

// `list` selects the avatar or the frame list, so both share this path. An unknown id returns
// before the inventory is read, because that read walks all heroes and kings and may itself save.
// An id already owned causes no write here.
void AddCosmetic(std::vector<std::string> CosmeticInventoryData::*list, std::string_view id) {
  if (!IsHeadIdExists(id)) return;
  CosmeticInventoryData inventory = GetCosmeticInventoryData();
  if (TryAddUniqueToList(inventory.*list, id)) SaveCosmeticInventoryData(inventory);
}

// Replaces one field and saves the whole card, so the other fields keep their values and the card
// counts as changed by the player.
void Customise(std::string PlayerCardData::*field, std::string_view value) {
  PlayerCardData card = GetPlayerCardData();
  card.*field = value;
  MarkOneSetAndSave(card);
}

}  // namespace

void InitData() {
  PlayerCardData card = GetPlayerCardData();
  if (card.playerName.empty()) card.playerName = DefaultName();
  if (card.playerHead.empty()) card.playerHead = GetDefaultHeadId();
  // GetPlayerCardData leaves a missing frame empty when the recycle flag is off, so this is the
  // one place where the default frame comes in.
  if (card.playerHeadFrame.empty()) card.playerHeadFrame = HasRecycleFrame() ? kRecycleFrame : kDefaultFrame;
  // The card is saved first because GetCosmeticInventoryData reads it back to add the worn avatar
  // and frame to the owned lists.
  SavePlayerCardData(card);
  SaveCosmeticInventoryData(GetCosmeticInventoryData());
}

PlayerCardData GetPlayerCardData() {
  const auto stored = ReadSubDocument<StoredCard>(kCardKey);
  // value_or replaces only an absent name. A stored empty one comes back empty, and InitData or
  // GetPlayerName then fills it.
  return {.playerName = stored.playerName.value_or(DefaultName()),
          .playerHead = stored.playerHead ? *stored.playerHead : GetDefaultHeadId(),
          .playerHeadFrame = stored.playerHeadFrame.value_or(HasRecycleFrame() ? kRecycleFrame : ""),
          .isOneSet = std::max(stored.isOneSet, 0)};
}

void SavePlayerCardData(const PlayerCardData& card) {
  WriteSubDocument(kCardKey, PlayerCardData{NormalizeValue(card.playerName), NormalizeValue(card.playerHead),
                                            NormalizeValue(card.playerHeadFrame), std::max(card.isOneSet, 0)});
}

void MarkOneSetAndSave(PlayerCardData card) {
  if (card.isOneSet == 0) card.isOneSet = 1;
  SavePlayerCardData(card);
}

std::string GetPlayerName() {
  PlayerCardData card = GetPlayerCardData();
  if (card.playerName.empty()) {
    // Saved at once, so that the next call returns this same name and not one made from a later
    // time.
    card.playerName = DefaultName();
    SavePlayerCardData(card);
  }
  return card.playerName;
}

void SetPlayerName(std::string_view name) { Customise(&PlayerCardData::playerName, name); }
std::string GetDefaultHeadId() { return IsHeadIdExists(kDefaultHead) ? kDefaultHead : ""; }
std::string GetNowHead() { return GetPlayerCardData().playerHead; }
std::string GetNowHeadBox() { return GetPlayerCardData().playerHeadFrame; }

void SetHead(std::string_view id) {
  AddHaveHead(id);
  Customise(&PlayerCardData::playerHead, id);
}

void SetHeadBox(std::string_view id) {
  AddHaveHeadBox(id);
  Customise(&PlayerCardData::playerHeadFrame, id);
}

// Inverted against the stored field: 0 on the card gives true, so SetIsOneSet(1) makes this false.
bool GetIsOneSet() { return GetPlayerCardData().isOneSet == 0; }

void SetIsOneSet(int value) {
  PlayerCardData card = GetPlayerCardData();
  card.isOneSet = value;
  SavePlayerCardData(card);
}

CosmeticInventoryData GetCosmeticInventoryData() {
  auto inventory = ReadSubDocument<CosmeticInventoryData>(kCosmeticsKey);
  // This getter can write, but only when an entitlement was added; a second read with the same
  // heroes, kings and card finds nothing missing and saves nothing.
  if (EnsureBaseCosmeticInventoryData(inventory, GetPlayerCardData(), HasRecycleFrame()))
    SaveCosmeticInventoryData(inventory);
  return inventory;
}

void SaveCosmeticInventoryData(const CosmeticInventoryData& inventory) {
  // Filtering on each write means that an id which the table lacks is dropped from the save for
  // good, not just hidden.
  WriteSubDocument(kCosmeticsKey, CosmeticInventoryData{FilterExistingHeadIds(inventory.headList),
                                                        FilterExistingHeadIds(inventory.headFrameList)});
}

bool EnsureBaseCosmeticInventoryData(CosmeticInventoryData& inventory, const PlayerCardData& card,
                                     bool hasRecycleFrame) {
  // The names bind in the order of declaration, so headList must stay ahead of headFrameList in
  // the struct. Entries are only ever added below, which is why comparing the total size before
  // and after is enough to detect a change.
  auto& [heads, frames] = inventory;
  const size_t before = heads.size() + frames.size();
  AddUniqueToList(heads, card.playerHead);
  AddUniqueToList(heads, kBaseHead);
  // An avatar id is the hero's id with "Head" in front. A hero without such a row in the table is
  // skipped by AddUniqueToList.
  for (const std::string& hero : UserHeroData_Utility::GetUnlockHeroList()) AddUniqueToList(heads, "Head" + hero);
  for (const std::string& king : UserKingData_Utility::GetUnlockKingList()) AddOwnedKingHeadVariants(heads, king);
  if (hasRecycleFrame) AddUniqueToList(frames, kRecycleFrame);
  AddUniqueToList(frames, card.playerHeadFrame);
  return heads.size() + frames.size() > before;
}

std::vector<std::string> GetHaveHeadList() { return GetCosmeticInventoryData().headList; }
std::vector<std::string> GetHaveHeadBoxList() { return GetCosmeticInventoryData().headFrameList; }
void AddHaveHead(std::string_view id) { AddCosmetic(&CosmeticInventoryData::headList, id); }
void AddHaveHeadBox(std::string_view id) { AddCosmetic(&CosmeticInventoryData::headFrameList, id); }

bool IsHeadIdExists(std::string_view id) { return !Trim(id).empty() && HeadDataHandler::Instance().GetByKey(Trim(id)); }
std::string NormalizeValue(std::string_view value) { return std::string(Trim(value)); }

bool TryAddUniqueToList(std::vector<std::string>& list, std::string_view id) {
  return IsHeadIdExists(id) && AddUnique(list, Trim(id));
}

// A king 20001 of rarity 4 gives Head20001; at rarity 5 it gives Head20001_4 as well. Each is
// added only if the table has it and the list does not.
bool AddOwnedKingHeadVariants(std::vector<std::string>& list, std::string_view kingId) {
  const size_t before = list.size();
  AddUniqueToList(list, fmt::format("Head{}", kingId));
  if (UserHeroData_Utility::GetHeroRare(kingId) >= kSecondKingHeadRarity)
    AddUniqueToList(list, fmt::format("Head{}_4", kingId));
  return list.size() > before;
}

// Builds a new list through the same check as a single addition, so {A, unknown, A} comes back as
// {A}.
std::vector<std::string> FilterExistingHeadIds(const std::vector<std::string>& list) {
  std::vector<std::string> valid;
  for (const std::string& id : list) AddUniqueToList(valid, id);
  return valid;
}

}  // namespace UserHeadData_Utility
