/*
 * Turns a null item or an unknown task into an exception while the reply is being read, so
 * NetModule fails the request before its success callback runs.
 */
#include "services/requests/ReplyChecks.h"

#include <fmt/format.h>

#include "config/tables/tasks/TaskData.h"
#include "engine/core/Json.h"

namespace ReplyChecks {

void RequireEntries(const ItemList& items, std::string_view field) {
  if (std::ranges::find(items, nullptr) != items.end()) throw json::Error(fmt::format("\"{}\" holds a null", field));
}

void RequireTask(std::string_view taskID) {
  if (!TaskDataHandler::Instance().Get(taskID)) throw json::Error(fmt::format("there is no task \"{}\"", taskID));
}

}  // namespace ReplyChecks
