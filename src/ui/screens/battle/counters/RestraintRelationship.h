// Which of the player's heroes counter which of a wave's enemies.
#pragma once

#include <string>
#include <vector>

struct FormationComponent;

struct InGameRestraintInfoData {
  std::string occupation;                 ///< Of the enemies.
  std::vector<std::string> targetList;    ///< Icons of the heroes that counter it.
  std::vector<std::string> beTargetIcon;  ///< Icons of the enemies.
};

/// A row for each occupation that is both present and countered, the fuller rows first. It counts the heroes that the
/// board produces, and with `isWarn` also those that the player could still put there.
std::vector<InGameRestraintInfoData> GetRestraintRelationship(const std::vector<std::string>& enemyIds,
                                                              const FormationComponent& formation, bool isWarn);
