// The milestones that the attribution service counts. The platform module offers them under their own names.
#pragma once

#include <string_view>

// Holds no state: every method is static, and the named ones differ only in the text they hand to
// TrackMilestone. That text serves both as the Firebase event name and as the key into
// `attributionTokens`, so a new spelling has to be made in the setting too, or the token is no
// longer found. Nothing here remembers what was sent, so the caller decides when a milestone is
// due and a repeated call passes it on again.
class AttributionMilestones {
 public:
  // Takes both texts as they are, without the look into the settings and without the check for a
  // platform instance that TrackMilestone makes first.
  static void TrackEventForFirebaseAndAdjust(std::string_view firebaseEventName, std::string_view adjustToken);
  /// Sends a milestone with its token from the setting `attributionTokens`.
  static void TrackMilestone(std::string_view name);

  // If the setting holds "abc" under "LaunchApp", this passes on the event LaunchApp with the
  // token abc.
  static void TrackEventForFirebaseAndAdjust_LaunchApp() { TrackMilestone("LaunchApp"); }
  static void TrackEventForFirebaseAndAdjust_login_1() { TrackMilestone("login_1"); }
  static void TrackEventForFirebaseAndAdjust_login_3() { TrackMilestone("login_3"); }
  static void TrackEventForFirebaseAndAdjust_login_7() { TrackMilestone("login_7"); }
  static void TrackEventForFirebaseAndAdjust_guide_finish() { TrackMilestone("guide_finish"); }
  static void TrackEventForFirebaseAndAdjust_Round_2() { TrackMilestone("Round_2"); }
  static void TrackEventForFirebaseAndAdjust_Round_3() { TrackMilestone("Round_3"); }
  static void TrackEventForFirebaseAndAdjust_Round_5() { TrackMilestone("Round_5"); }
  static void TrackEventForFirebaseAndAdjust_Round_7() { TrackMilestone("Round_7"); }
  static void TrackEventForFirebaseAndAdjust_gt_adshow5() { TrackMilestone("gt_adshow5"); }
  static void TrackEventForFirebaseAndAdjust_gt_adshow10() { TrackMilestone("gt_adshow10"); }
  static void TrackEventForFirebaseAndAdjust_gt_adshow15() { TrackMilestone("gt_adshow15"); }
  static void TrackEventForFirebaseAndAdjust_gt_adshow20() { TrackMilestone("gt_adshow20"); }
  static void TrackEventForFirebaseAndAdjust_gt_adshow25() { TrackMilestone("gt_adshow25"); }
  static void TrackEventForFirebaseAndAdjust_gt_adshow30() { TrackMilestone("gt_adshow30"); }
  // The steps are 5 up to LV_50 and 10 from there to LV_100, so there is no method for LV_55.
  static void TrackEventForFirebaseAndAdjust_LV_5() { TrackMilestone("LV_5"); }
  static void TrackEventForFirebaseAndAdjust_LV_10() { TrackMilestone("LV_10"); }
  static void TrackEventForFirebaseAndAdjust_LV_15() { TrackMilestone("LV_15"); }
  static void TrackEventForFirebaseAndAdjust_LV_20() { TrackMilestone("LV_20"); }
  static void TrackEventForFirebaseAndAdjust_LV_25() { TrackMilestone("LV_25"); }
  static void TrackEventForFirebaseAndAdjust_LV_30() { TrackMilestone("LV_30"); }
  static void TrackEventForFirebaseAndAdjust_LV_35() { TrackMilestone("LV_35"); }
  static void TrackEventForFirebaseAndAdjust_LV_40() { TrackMilestone("LV_40"); }
  static void TrackEventForFirebaseAndAdjust_LV_45() { TrackMilestone("LV_45"); }
  static void TrackEventForFirebaseAndAdjust_LV_50() { TrackMilestone("LV_50"); }
  static void TrackEventForFirebaseAndAdjust_LV_60() { TrackMilestone("LV_60"); }
  static void TrackEventForFirebaseAndAdjust_LV_70() { TrackMilestone("LV_70"); }
  static void TrackEventForFirebaseAndAdjust_LV_80() { TrackMilestone("LV_80"); }
  static void TrackEventForFirebaseAndAdjust_LV_90() { TrackMilestone("LV_90"); }
  static void TrackEventForFirebaseAndAdjust_LV_100() { TrackMilestone("LV_100"); }
};
