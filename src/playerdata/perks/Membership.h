// The key/value records of one membership. VIP and SVIP differ in little else.
#pragma once

#include <string_view>

struct Membership {
  /// `l`: its last second. `s`: "card" once a card item has started it.
  std::string_view endKey;
  /// `l`: the time up to which its days are counted. Also the tracking id of those days.
  std::string_view daysKey;
  /// `v`: 1 once today's reward is claimed. `l`: when that was last reset.
  std::string_view claimKey;
  /// The task, and tracking id, of holding it for the first time.
  std::string_view firstTask;
  /// Its row in the VIP table.
  std::string_view tableType;
};

inline constexpr Membership kVipMembership{"Vip", "VIPDays", "VipGet", "FirstVIP", "VIP"};
inline constexpr Membership kSVipMembership{"SVip", "SVIPDays", "SVipGet", "FirstSVIP", "SVIP"};
