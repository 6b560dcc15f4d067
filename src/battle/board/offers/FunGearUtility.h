// Keeps random draws from giving a function gear that the board already holds as often as it may.
#pragma once

#include <string>
#include <vector>

struct FormationComponent;

namespace FunGearUtility {

std::vector<std::string> GetRandomFilterGearList(const FormationComponent& board, std::vector<std::string> ids);

}  // namespace FunGearUtility
