/*
 * Sends a milestone event under its name together with the token that the settings hold for that
 * name.
 */
#include "services/platform/AttributionMilestones.h"

#include "config/ConfigModule.h"
#include "services/platform/AndroidPlatform.h"

void AttributionMilestones::TrackEventForFirebaseAndAdjust(std::string_view firebaseEventName,
                                                           std::string_view adjustToken) {
  AndroidPlatform::TrackEventForFirebaseAndAdjust(firebaseEventName, adjustToken);
}

void AttributionMilestones::TrackMilestone(std::string_view name) {
  if (!AndroidPlatform::Instance()) return;
  const json::Value& token = Settings().attributionTokens[name];
  // A name without a string token still sends its event, with an empty token.
  TrackEventForFirebaseAndAdjust(name, token.IsString() ? token.AsString() : "");
}
