// What a server's answer must hold before the screens that asked may use it. Each check throws a json::Error.
#pragma once

#include <string_view>

#include "playerdata/save/UserData.h"

namespace ReplyChecks {

/// The entries that a caller grants or stores are all there.
void RequireEntries(const ItemList& items, std::string_view field);

/// The task that a caller advances is in the task table.
void RequireTask(std::string_view taskID);

}  // namespace ReplyChecks
