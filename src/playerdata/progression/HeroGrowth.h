// Which heroes the player owns, how strong they are, and whether they can grow. The screens do the spending.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/save/UserItemData.h"

namespace UserHeroData_Utility {

/// The owned heroes in table order, but for `nocludeGroup`; of one table rarity unless `rare` is 0.
std::vector<std::string> GetUnlockHeroList(const std::vector<std::string>& nocludeGroup = {}, int rare = 0);
std::vector<std::string> GetLockHeroList();
bool IsHeroLock(std::string_view id);

// A hero that is not owned has level 1, rarity 1 and star 0.
int GetHeroLevel(std::string_view heroid);
int GetHeroRare(std::string_view heroid);
int GetHeroStar(std::string_view heroid);
int GetHeroStartLevelByRare(int rare);
/// Checks and spends nothing.
void UpHeroRare(std::string_view id);

// A hero's stats. A level or rarity of -1 is the player's own; the star makes no difference.
float GetHeroHp(std::string_view id, int star, int level, int rare);
float GetHeroAtk(std::string_view id, int star, int level, int rare);
float GetHeroHpByRare(std::string_view id, int rare);
float GetHeroAtkByRare(std::string_view id, int rare);
/// What the owned hero's next level adds to its attack (HP), as the shown, rounded figures will change.
float GetHeroAtkLevelGain(std::string_view id);
float GetHeroHpLevelGain(std::string_view id);
float GetHeroCrit(std::string_view id, int star, int level);
float GetHeroCritDmg(std::string_view id, int star, int level);

/// Whether the player can pay for the next rarity of that hero or king.
bool IsCanStarUp(std::string_view id);
/// The same for the next level. A hero at its level cap counts if it can rise in rarity.
bool IsCanLevelUp(std::string_view id);

struct Milestone {
  /// Below 1 when there is none.
  int level = -1;
  int rare = -1;
};
/// The first milestone level that the hero can reach with the extra materials but not without. Coins are ignored.
Milestone GetNextMilestoneLevel(std::string_view heroId, const ItemList& additionalMaterials);

// The red dots of the hero screen's tabs, of the castle's two buttons, and of the lobby button that leads to them all.
bool IsShowHeroPageHeroRedPoint();
bool IsShowHeroPageKingRedPoint();
bool IsShowHeroPageStorageRedPoint();
bool IsShowCastleLvUpBtnRedPoin();
bool IsShowCastleUpHpBtnRedPoin();
bool IsShowHeroBtnRedPoin();

}  // namespace UserHeroData_Utility
