// The list of the upgrades that a hero's levels and stars unlock, by turns.
#pragma once

struct UserItemData;
namespace ui {
class List;
}

namespace HeroMilestones {

/// What GetHeroLevelRougueType and GetHeroStarRougueType say of the steps that get a presentation.
inline constexpr int kSkill = 2;
inline constexpr int kEffect = 3;

/// Fills the list and scrolls it to the last milestone reached.
void FreshInfoList(ui::List& list, const UserItemData& hero, bool isOwned);

}  // namespace HeroMilestones
