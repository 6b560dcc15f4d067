// Analytics about the program itself: identity, user properties, milestones, start-up, errors and the clock.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Json.h"

namespace TrackSdkUtility {

/// User properties. These three ignore the analytics switch.
void user_setOnce(std::string_view eventName, json::Value obj);
void user_set(std::string_view eventName, json::Value obj);
void user_add(std::string_view key, json::Value obj);

/// An account has signed in.
void EndOpenIdAndUserData();
/// Reports the account. The first one also becomes the save's `openId`, and the registration days count from then.
void init_info();
void IosOpenIDUpdate();

/// Attribution milestones, each sent only if its count has just landed on one: days since registration, videos
/// watched, player level.
void first_login_time();
void gt_adshow();
void lv_pLevel();

void get_servertime();
/// A stored time was repaired. With `isCd` the two values are durations, otherwise Unix seconds.
void calibration_time(std::string_view project, int64_t beforetime, int64_t aftertime, bool isCd = false);

void login_sdk(int loadTime);
void login_server();
void sync_data(int64_t t);
void load_cfg(int loadTime);
void subpackage_load_finish(int64_t loadTime);
void loadingpage_start();
void loadingpage_end();
void log_colloet(std::string_view log);
void cloud_save();
void agree_push(int is_agree);
void start_push(int push_id);

}  // namespace TrackSdkUtility
