// Notices the features that have opened since this run saw them locked, and announces them one at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class UnlockAnnouncements {
 public:
  void UnlockNewFunRealTimeDeal();
  /// Drops the announcement that has run.
  void ForgetFinished();
  /// Starts the next one, and returns whether there was any.
  bool ShowNext();
  /// Until then the feature's button stays hidden.
  bool IsPending(std::string_view feature) const;

 private:
  std::vector<std::string> showUnlockFunBtn;
};
