/*
 * Keeps waiting screens in the order in which they were added and works out their rank only when
 * one is taken. The lowest rank leaves first, and the earlier entry wins a tie.
 */
#include "lobby/ScreenQueue.h"

#include <algorithm>

#include "engine/core/List.h"

namespace {

/// Lower goes first.
int RankOf(const ScreenQueue::Entry& entry) {
  static const std::vector<std::string_view> first = {"TimeActivityPopUpUI", "TimeActivityTwoPopUpUI",
                                                      "TimeActivityFunUI", "TimeActivityTwoFunUI"};
  // The four listed names get ranks 0 to 3 by position, the exploration pop-up gets 5 and every
  // other screen 4.
  if (const int rank = IndexOf(first, entry.uiName); rank >= 0) return rank;
  return Count(first) + (entry.uiName == "CycleActivityExplorationPopUI" ? 1 : 0);
}

}  // namespace

void ScreenQueue::Add(std::string_view uiName) { showUIList.push_back({std::string(uiName)}); }

void ScreenQueue::AddFirst(std::string_view uiName) { showUIList.insert(showUIList.begin(), {std::string(uiName)}); }

void ScreenQueue::EnqueueTimeActivityUI(std::string_view uiName, std::string_view activityType) {
  AddUnique(showUIList, Entry{std::string(uiName), std::string(activityType)});
}

bool ScreenQueue::Has(std::string_view uiName) const {
  return std::ranges::find(showUIList, uiName, &Entry::uiName) != showUIList.end();
}

int ScreenQueue::GetNextShowUIIndexByPriority() const {
  // min_element returns the first of equal entries, which keeps age order within a rank. An empty
  // list would give 0, an index with no entry, so TakeNext checks for that first.
  return static_cast<int>(std::ranges::min_element(showUIList, {}, RankOf) - showUIList.begin());
}

std::optional<ScreenQueue::Entry> ScreenQueue::TakeNext() {
  if (showUIList.empty()) return std::nullopt;
  const auto next = showUIList.begin() + GetNextShowUIIndexByPriority();
  Entry entry = std::move(*next);
  showUIList.erase(next);
  return entry;
}
