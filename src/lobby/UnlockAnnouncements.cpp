/*
 * Turns a feature's change from locked to open into an announcement. Each check compares the
 * listed features with the set of those seen locked, which is kept outside the class and so
 * outlasts any one instance. ShowNext plays the front of the list, and ForgetFinished must remove
 * it before the next can start.
 */
#include "lobby/UnlockAnnouncements.h"

#include <set>

#include "config/vocabulary/FunName.h"
#include "engine/core/List.h"
#include "engine/core/Resettable.h"
#include "playerdata/features/FeatureGates.h"
#include "ui/screens/profile/announcements/UnlockNewBtnUI.h"

namespace {

struct AnnouncedFeature {
  // The set keeps only a view of this id, so its text must live as long as the set does.
  std::string_view id;
  std::string_view companion = {};  ///< What opens with it, and is announced next.
};

constexpr AnnouncedFeature kAnnouncedFeatures[] = {
    {FunName::King},
    {FunName::Hero},
    {FunName::Divination},
    {FunName::Fun},
    {FunName::Vip},
    {FunName::Task},
    {FunName::Patrol},
    {FunName::PiggyBank},
    {FunName::Degree, FunName::RiskVip},
    {FunName::Ranked},
    {FunName::TimeLimitBuff},
    {FunName::FirstBuy},
    {FunName::EndLess, FunName::EndFund},
    {FunName::DailyBuff},
    {FunName::CycleChallenger},
    {FunName::CycleGiftBag},
    {FunName::CycleSprint},
    {FunName::CycleExploration},
    {FunName::Sticker},
    {FunName::Archive},
};

/// The features that were locked when last looked at, in this visit or an earlier one.
Resettable<std::set<std::string_view>> funLockSave;

}  // namespace

void UnlockAnnouncements::UnlockNewFunRealTimeDeal() {
  for (const AnnouncedFeature& feature : kAnnouncedFeatures) {
    if (!UserData_Utility::IsUnUnlock(feature.id)) {
      funLockSave->insert(feature.id);
    } else if (funLockSave->erase(feature.id) > 0) {
      // A feature found open at the first look was never in the set and is not announced. Erasing
      // it also prevents a second announcement.
      showUnlockFunBtn.emplace_back(feature.id);
      if (!feature.companion.empty()) showUnlockFunBtn.emplace_back(feature.companion);
    }
  }
}

void UnlockAnnouncements::ForgetFinished() { RemoveFirst(showUnlockFunBtn, GetUI<UnlockNewBtnUI>()->FinishByName()); }

bool UnlockAnnouncements::ShowNext() {
  if (showUnlockFunBtn.empty()) return false;
  // The entry stays in the list while it plays, so IsPending remains true until ForgetFinished.
  ShowUI<UnlockNewBtnUI>()->ShowByName(showUnlockFunBtn.front());
  return true;
}

bool UnlockAnnouncements::IsPending(std::string_view feature) const { return Contains(showUnlockFunBtn, feature); }
