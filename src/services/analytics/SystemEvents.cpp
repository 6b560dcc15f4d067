/*
 * Builds the events about the program and passes them on in two ways: ordinary events go to Send
 * with a list of properties, while user properties and milestones go straight to the platform
 * module. The milestone functions therefore check IsOn themselves. init_info stores the
 * registration time from which first_login_time later counts its days, so it has to have run for a
 * new account first. Error logs and upload reports may come while no save is loaded, and check for
 * that before they read one.
 */
#include "services/analytics/SystemEvents.h"

#include "config/ConfigModule.h"
#include "config/vocabulary/KVkeyType.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/Console.h"
#include "engine/core/MainThread.h"
#include "engine/core/Text.h"
#include "engine/window/Application.h"
#include "kernel/MyTime.h"
#include "playerdata/save/KeyValues.h"
#include "playerdata/save/UserData.h"
#include "playerdata/time/Timestamp_Utility.h"
#include "services/LoadedSave.h"
#include "services/analytics/Analytics.h"
#include "services/platform/PlatformModule.h"
#include "services/requests/NetModule.h"

namespace TrackSdkUtility {
using namespace Analytics;
namespace {

// Only an exact hit counts: 7 after "login_" sends "login_7", but a count that jumps from 4 to 6
// sends nothing for 5. Nothing here remembers what was sent, so a second call with the same count
// sends it again.
void TrackIfMilestone(std::string_view prefix, int count, std::initializer_list<int> milestones) {
  if (std::ranges::count(milestones, count) > 0) PlatformModule::TrackMilestone(fmt::format("{}{}", prefix, count));
}

/// Errors and upload answers can come while no save is loaded.
std::string CampaignStage() { return IsSaveLoaded() ? UserDoc().levelProgress.nowLevelID : ""; }

}  // namespace

// The platform module takes an object of properties, so this and the next two wrap the single
// value under its name.
void user_setOnce(std::string_view eventName, json::Value obj) {
  PlatformModule::user_setOnce(json::Value::Object({{eventName, obj}}));
}
void user_set(std::string_view eventName, json::Value obj) {
  PlatformModule::user_set(json::Value::Object({{eventName, obj}}));
}
void user_add(std::string_view key, json::Value obj) { PlatformModule::user_add(json::Value::Object({{key, obj}})); }

void EndOpenIdAndUserData() { init_info(); }

void init_info() {
  if (!IsOn()) return;
  // An empty `openId` marks a save that no account has claimed yet. Once it is filled, a later
  // sign-in with another account leaves it and the registration time alone, while the event below
  // carries the new account. With analytics off neither is stored, because the check comes first.
  if (UserDoc().openId.empty()) {
    EditUserDoc().openId = PlatformModule::openId;
    PlatformModule::SendTimestampToThinkingData_user_setOnce("first_login_time", MyTime::SystemTime());
    // The time goes into `l`, where first_login_time reads it.
    SetUserKVData({.key = KVkeyType::register_time, .v = 1, .l = MyTime::SystemTime()});
  }
  Send("init_info", {{"user_id", PlatformModule::openId}, {"version_id", Settings().GetReleaseStr()}});
}

void IosOpenIDUpdate() {
  const bool isLinked = !UserDoc().googleOpenId.empty() || !UserDoc().facebookOpenId.empty();
  // The answer is worked out before posting and captured as a bool, so the posted function does
  // not read the save, which could have changed by then.
  MainThread::Post([isLinked] { Console::Debug("IosOpenIDUpdate: {} account is linked", isLinked ? "an" : "no"); });
}

void first_login_time() {
  if (!IsOn()) return;
  const int64_t registered = GetUserKVData(KVkeyType::register_time)->l;
  // If CheckLoginDay gives 3, "login_3" is sent. A player who stays away on that day does not send
  // it later.
  TrackIfMilestone("login_", Timestamp_Utility::CheckLoginDay(registered, MyTime::SystemTime()), {1, 3, 7});
}

void gt_adshow() {
  // The stored count is read here and not passed in, so the caller has to raise it first. Going
  // from 9 to 10 sends "gt_adshow10"; this prefix has no underscore.
  if (IsOn()) TrackIfMilestone("gt_adshow", ToInt(GetUserKVData(KVkeyType::WatchAdTime)->v), {5, 10, 15, 20, 25, 30});
}

void lv_pLevel() {
  if (!IsOn()) return;
  const int level = UserDoc().userExpLevel.level;
  Console::Debug("lv_pLevel{}", level);
  // The steps are 5 up to level 50 and 10 from there on, so level 55 sends nothing. A gain that
  // skips from 49 to 51 passes over "LV_50".
  TrackIfMilestone("LV_", level, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100});
}

void get_servertime() {
  const Ptr<NetModule> net = NetModule::Instance();
  // The net module may not exist, and the properties below are read from it.
  if (!IsOn() || !net) return;
  // A `serverTp` of 0 is reported as a failure. The event is still sent then, so that the number
  // of failed tries gets through.
  Send("get_servertime", {{"is_success", net->serverTp != 0 ? 1 : 0},
                          {"server_time", Timestamp_Utility::TimestampToDateTime(net->serverTp)},
                          {"local_time", Timestamp_Utility::TimestampToDateTime(Timestamp_Utility::GetNowLocalTp())},
                          {"failure_num", net->serverFailNum}});
}

void calibration_time(std::string_view project, int64_t beforetime, int64_t aftertime, bool isCd) {
  const auto text = [isCd](int64_t time) {
    // As a duration 90 becomes "90秒"; otherwise the value is written as a date and time. Both
    // values of an event take the same form.
    return isCd ? ToText(time) + "秒" : Timestamp_Utility::TimestampToDateTime(time);
  };
  Send("calibration_time", {{"calibration_project", project},
                            {"calibration_beforetime", text(beforetime)},
                            {"calibration_aftertime", text(aftertime)}});
}

void login_sdk(int loadTime) { Send("login_sdk", {{"login_time", loadTime}}); }
void login_server() { Send("login_server", {{"is_first_time", PlatformModule::newPlayer}}); }
void sync_data(int64_t t) { Send("sync_data", {{"sync_time", t}}); }
void load_cfg(int loadTime) { Send("load_cfg", {{"load_time", loadTime}}); }
void subpackage_load_finish(int64_t loadTime) { Send("subpackage_load_finish", {{"load_time", loadTime}}); }
// The start and the end of the loading page are plain marks, each with a constant 1 as its
// property.
void loadingpage_start() { Send("loadingpage_start", {{"loading_start_number", 1}}); }
void loadingpage_end() { Send("loadingpage_end", {{"loading_end_number", 1}}); }

void log_colloet(std::string_view text) {
  if (!IsOn()) return;
  // The text is shortened once, before both uses, so the console and the event show the same form.
  const std::string log = Application::WithHomeAsTilde(text);
  Console::Debug("上报错误日志:{}", log);
  Send("log_colloet", {{"user_id", PlatformModule::openId},
                       {"version_id", Settings().GetReleaseStr()},
                       {"topUI", TopScreen()},
                       {"battle_id", CampaignStage()},
                       {"video_pos", GameKnowledgeData::videoPosCache},
                       {"game_locate", GameKnowledgeData::escGameLocate},
                       {"log", log}});
}

void cloud_save() {
  // CloudSaveStore calls this when an upload's answer arrives, and the player may have left the
  // save by then. The version sent is the one the save has at that moment.
  if (!IsOn() || !IsSaveLoaded()) return;
  Send("cloudSave", {{"ver", ToText(UserDoc().dataVersion)},
                     {"version_id", Settings().GetReleaseStr()},
                     {"battle_id", CampaignStage()}});
}

void agree_push(int is_agree) {
  // The check guards only the console line. Send is called either way, here and in start_push.
  if (IsOn()) Console::Debug("agree_push {}", is_agree);
  Send("agree_push", {{"is_agree", is_agree}});
}

void start_push(int push_id) {
  if (IsOn()) Console::Debug("start_push {}", push_id);
  Send("start_push", {{"push_id", push_id}});
}

}  // namespace TrackSdkUtility
