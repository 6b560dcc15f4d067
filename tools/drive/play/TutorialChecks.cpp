// Checks on the tutorials that a script has been through.
#include "engine/core/Text.h"
#include "playerdata/features/FeatureGates.h"
#include "tools/drive/DriveCommand.h"
#include "tools/drive/Driver.h"

namespace {

void ExpectEnded(Driver&, const Words& words) {
  std::string missing;
  for (const std::string& key : Split(words.Text(0), ' ')) {
    if (!key.empty() && !UserData_Utility::IsEndGuide(key)) missing += " " + key;
  }
  if (!missing.empty()) throw DriveError("these tutorials have not ended:" + missing);
}

/// For a script that starts at a later tutorial.
void EndTutorials(Driver& driver, const Words& words) {
  for (const std::string& key : Split(words.Text(0), ' ')) {
    if (!key.empty()) UserData_Utility::EndGuide(key);
  }
  driver.Step();
}

const DriveCommand kEndTutorials("end-tutorials KEYS...", "ends these tutorials, as if the player had done them",
                                 EndTutorials);
const DriveCommand kExpectEnded("expect-ended KEYS...", "fails unless each of these tutorials has ended", ExpectEnded);

}  // namespace
