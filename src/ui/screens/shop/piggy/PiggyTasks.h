// The tasks that earn cabbages, which both piggy bank screens list.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "playerdata/save/UserItemData.h"

namespace ui {
class List;
}

namespace PiggyTasks {

/// Runs once a task's rewards are granted.
using OnClaimed = std::function<void(const std::string& taskID, const ItemList& rewards)>;

/// Lists the claimable tasks, then the open ones, then the finished. A go button closes both screens.
void InitTableDataList(Ptr<ui::List> list, std::string_view claimTextKey, const OnClaimed& onClaimed);

bool IsAnyClaimable();

}  // namespace PiggyTasks
