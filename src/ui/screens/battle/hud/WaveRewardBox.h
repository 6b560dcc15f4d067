// The box that shows what a won wave has brought, in the endless mode and in the duel.
#pragma once

#include <memory>
#include <vector>

class UI_InftWaveBoxCom;
struct UserItemData;

void FillWaveRewardBox(UI_InftWaveBoxCom& box, const std::vector<std::shared_ptr<UserItemData>>& rewards);
