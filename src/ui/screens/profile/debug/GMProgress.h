// The developers' panel: commands that change the player's possessions and progress. All of them save.
#pragma once

#include <string>
#include <vector>

namespace GMProgress {

inline constexpr int kPlenty = 5000;

void Grant(const std::vector<std::string>& keys);
void GrantAndShow(const std::vector<std::string>& keys);
void GrantEveryGear(int count);
void GrantHeroCards();
void GrantHeroSplinters();
void UnlockHeroesAndKings();
void Test_AddCastleSkin();

void MaxOutHeroesAndKings();
void MaxOutGears();
void MaxOutCastle();

/// Unlocks the stages of its difficulty up to that one, and chooses it.
void JumpToStage(const std::string& stageId);
/// Fills in the whole monster book.
void Test_ArchiveUI();
void MasterOneMonster();

}  // namespace GMProgress
