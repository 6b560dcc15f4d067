// What has been pushed at the player and how often, so that each pack pops up at its moment and not again and again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace UserGiftBagData_Utility {

/// Packs shown today.
bool GetGiftBagShow(std::string_view giftBagID);
void SetGiftBagShow(std::string_view giftBagID);
void ClearGiftBagShow();
bool GetFirstTimeGiftBagShow();

/// Pop-ups of a pack today. Clearing an empty id clears all.
int GetGiftBagPopUpCount(std::string_view giftBagID);
void AddGiftBagPopUpCount(std::string_view giftBagID, int add);
void ClearGiftBagPopUpCount(std::string_view giftBagID);

/// How often, and for how many seconds, a hero's page was viewed today.
struct HeroViews {
  int count = 0;
  int64_t time = 0;
};

void SetHeroGiftBagShow(std::string_view heroID, int64_t openTime, float openNumber);
HeroViews GetHeroGiftBagShow(std::string_view heroID);
/// An empty id clears all.
void ClearHeroGiftBagShow(std::string_view heroID);
/// The position of the first element that has `target` as one of its separated parts, or -1.
int FindTargetIndexes(const std::vector<std::string>& list, std::string_view target);

/// The first-purchase pack: whether it was triggered, whether it was bought (V), and when its offer ends (L).
bool GetShowFirstRecharge();
void SetShowFirstRecharge();
int GetFirstRechargeV();
void SetFirstRechargeV();
int64_t GetFirstRechargeL();
void SetFirstRechargeL();
/// Whether it is on offer now.
bool GetShowFirstTimePurchaseGiftPack();

/// Whether the first-purchase pop-up is still to be shown for this stage.
bool GetFire(std::string_view level);
void SetFire(std::string_view level);
/// Whether this stage pack's pop-up is still to be shown.
bool GetUp(std::string_view id);
void SetUp(std::string_view id);

/// The newest stage at the last win, and whether its stage pack pop-up is still to be shown.
struct StagePackPopUp {
  std::string stageId;
  bool isDue = false;
};

/// False after a won stage, true after showing the pop-up.
void SetLevelData(bool isOv);
StagePackPopUp GetLevelData();

}  // namespace UserGiftBagData_Utility
