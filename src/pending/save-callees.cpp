// The kernel, the battle core and the services, as far as the save calls them.
#include "ecs/game/GameCore.h"
#include "ecs/progress/BattleSnapshots.h"
#include "engine/core/Random.h"
#include "kernel/Debuger.h"
#include "kernel/MyTime.h"
#include "kernel/ui/common/FlyEffects.h"
#include "pending/Pending.h"
#include "playerdata/inventory/Inventory.h"
#include "services/analytics/SimTrackUtility.h"
#include "services/analytics/TrackSdkUtility.h"
#include "services/cloud/CloudSaveStore.h"
#include "services/notifications/LocalNotificationManager.h"
#include "services/platform/PlatformModule.h"
#include "services/requests/NetModule.h"

// Asks the inventory for the count of the item "Energy" on each call and stores nothing here, so
// there is no second copy to keep in step.
PENDING int UICommon_Utility::GetEnergyUICount() { return UserItemData_Utility::GetItemCount("Energy"); }
PENDING void Debuger::Log(std::string_view) { NotBuiltYet(); }
// Takes the same 64-bit type that MyTime::SystemTime returns in table-callees.cpp, so a time
// passes between them without narrowing.
PENDING void MyTime::SetSystemTime(int64_t) { NotBuiltYet(); }

// Forwards to the engine's Random and keeps no generator or seed of its own here.
PENDING float GameCore::Random() { return Random::Value(); }
// Both bounds go on unchanged and unchecked, so the caller has to pass them in the order min, max.
// DrawRewardKey in UserFunGearData_Utility.cpp uses this overload for a prize's amount and
// converts the float result to a whole number.
PENDING float GameCore::Random(float min, float max) { return Random::Range(min, max); }
PENDING void InGameEndlessSaveDataUtility::Clear() { NotBuiltYet(); }
PENDING void InGameMainSaveDataUtility::Clear() { NotBuiltYet(); }

PENDING void AttributionMilestones::TrackMilestone(std::string_view) { NotBuiltYet(); }
// The first two arguments have the same type, so a swapped pair compiles without a warning.
PENDING void CloudSaveStore::Save(std::string_view, std::string_view, bool) { NotBuiltYet(); }
PENDING void LocalNotificationManager::Cancel(int) { NotBuiltYet(); }
PENDING void LocalNotificationManager::RequestPermission() { NotBuiltYet(); }
// Two ints are followed by two texts, and within either pair a swap goes unnoticed by the
// compiler.
PENDING void LocalNotificationManager::Schedule(int, int, std::string_view, std::string_view) { NotBuiltYet(); }
PENDING void NetModule::Init() { NotBuiltYet(); }
PENDING void NetModule::ModuleUpdate() { NotBuiltYet(); }
PENDING void PlatformModule::CalibrateThinkingDataTime(int64_t) { NotBuiltYet(); }
PENDING void SimTrackUtility::Clear() { NotBuiltYet(); }
PENDING void TrackSdkUtility::IosOpenIDUpdate() { NotBuiltYet(); }
// The two 64-bit values are interchangeable to the compiler, so their order rests on the caller
// alone.
PENDING void TrackSdkUtility::calibration_time(std::string_view, int64_t, int64_t, bool) { NotBuiltYet(); }
PENDING void TrackSdkUtility::diamond_change(std::string_view, int, std::string_view) { NotBuiltYet(); }
PENDING void TrackSdkUtility::first_login_time() { NotBuiltYet(); }
PENDING void TrackSdkUtility::get_servertime() { NotBuiltYet(); }
