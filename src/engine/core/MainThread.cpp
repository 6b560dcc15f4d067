/*
 * Tasks queue under a mutex but run outside it, taken as one batch, so a task may itself post;
 * what it posts waits for the next run.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace MainThread {
namespace {

std::mutex postedMutex;
std::vector<Action> posted;

std::vector<Action> TakePosted() {
  const std::scoped_lock lock(postedMutex);
  return std::exchange(posted, {});
}

}  // namespace

void Post(Action task) {
  const std::scoped_lock lock(postedMutex);
  posted.push_back(std::move(task));
}

void RunPosted() {
  for (const Action& task : TakePosted()) Guarded(task);
}

void DropPosted() { TakePosted(); }

}  // namespace MainThread
