/*
 * Answers questions about the heroes and function gears in the board's brought lists, and supplies
 * a default for those that are not there. The getters share one search by id and differ in which
 * lists they read and in how loudly they report a miss. Nothing here changes the board.
 */
#include "battle/board/pieces/BroughtRoster.h"

#include "config/tables/upgrades/RogueData.h"
#include "ecs/components/FormationComponent.h"
#include "engine/core/Console.h"

namespace {

constexpr int kDefaultSpSkinLevel = 4;

// Null means that the id is not in the list; if an id occurs twice, the first entry wins.
template <class Entry>
Ptr<const Entry> FindBrought(const std::vector<std::shared_ptr<Entry>>& brought, std::string_view id) {
  const auto found = std::ranges::find(brought, id, &Entry::id);
  return found == brought.end() ? nullptr : found->get();
}

// The brought heroes come before the extra ones, so an entry in heroList hides one of the same id
// in exHeroList. Level and rarity use this wider search, while the skins look in heroList alone.
Ptr<const PlayerHerosData> FindAnyHero(const FormationComponent& board, std::string_view heroid) {
  const Ptr<const PlayerHerosData> hero = FindBrought(board.heroList, heroid);
  return hero ? hero : FindBrought(board.exHeroList, heroid);
}

// Logs the miss and hands back the fallback, so that a getter can do both in one expression.
int NotBrought(std::string_view warning, std::string_view id, int fallback = 1) {
  Console::Warning("{}  {}", warning, id);
  return fallback;
}

/// A hero on trial is never brought, so its looks always come from here: a routine line, not a warning.
int LooksNotBrought(std::string_view id, int fallback) {
  Console::Debug("没有找到这个英雄  {}", id);
  return fallback;
}

template <class Entry>
int AverageLevelOf(const std::vector<std::shared_ptr<Entry>>& brought) {
  int sum = 0;
  for (const auto& entry : brought) sum += entry->level;
  // Levels 3 and 4 average 3.5 and give 4. An empty list has a sum of 0 and gives 1, which also
  // avoids a division by zero.
  return sum > 0 ? CeilToInt(static_cast<double>(sum) / static_cast<double>(brought.size())) : 1;
}

}  // namespace

namespace FormatioUtility {

int GetHeroLevel(const FormationComponent& board, std::string_view heroid) {
  const auto hero = FindAnyHero(board, heroid);
  return hero ? hero->level : NotBrought("没有找到这个英雄的等级默认返回1", heroid);
}

int GetHeroRare(const FormationComponent& board, std::string_view heroid) {
  const auto hero = FindAnyHero(board, heroid);
  return hero ? hero->rare : NotBrought("没有找到这个英雄的品质默认返回1", heroid);
}

int GetPlayerHeroNormalSkinLevel(const FormationComponent& board, std::string_view heroid) {
  const auto hero = FindBrought(board.heroList, heroid);
  return hero ? hero->normalSkinLevel : LooksNotBrought(heroid, 1);
}

int GetPlayerHeroSpSkinLevel(const FormationComponent& board, std::string_view heroid) {
  const auto hero = FindBrought(board.heroList, heroid);
  // The special skin has a default of its own, 4 rather than 1.
  return hero ? hero->spSkinLevel : LooksNotBrought(heroid, kDefaultSpSkinLevel);
}

int GetPlayerFunGearLevel(const FormationComponent& board, std::string_view id) {
  const auto gear = FindBrought(board.funGearList, id);
  return gear ? gear->level : NotBrought("没有找到这个功能齿轮", id);
}

int GetPlayerHeroAverageLevel(const FormationComponent& board) { return AverageLevelOf(board.heroList); }
int GetPlayerFunGearAverageLevel(const FormationComponent& board) { return AverageLevelOf(board.funGearList); }

std::vector<std::string> GetAdvRogue(const FormationComponent& board, std::string_view heroid, int level, int rare,
                                     bool isUnlock) {
  std::vector<std::string> ids = board.advRogue;
  // The link to the hero is in the upgrade's id itself: it stays if the hero's id occurs anywhere
  // in it.
  std::erase_if(ids, [heroid](const std::string& id) { return !Contains(id, heroid); });
  // Without isUnlock, the level and rarity play no part.
  if (!isUnlock || ids.empty()) return ids;

  const auto unlocked = RogueDataHandler::Instance().GetHeroUnlockRogue(heroid, level, rare);
  // Narrows the board's own list instead of returning the unlocked rows, so an upgrade must be
  // both on the board and unlocked, and the board's order is kept.
  std::erase_if(ids, [&unlocked](const std::string& id) {
    return std::ranges::none_of(unlocked, [&id](Ptr<const RogueData> row) { return row->ID == id; });
  });
  return ids;
}

}  // namespace FormatioUtility
