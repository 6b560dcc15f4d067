/*
 * Runs calls on the host's notification bridge so that a failing call gives a neutral result
 * instead of an exception. Calls pass through CallPlugin, which looks up the host, initialises the
 * plugin on first use, and turns a thrown std::exception into a log line and a returned text. The
 * reminders with fixed ids go through ScheduleNotification and so get the same handling. The
 * functions share one piece of state, initializedPlugin, which decides whether initialisation
 * still has to run.
 */
#include "services/notifications/AndroidLocalNotificationManager.h"

#include "engine/core/Console.h"
#include "engine/core/Date.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "host/Host.h"

namespace AndroidLocalNotificationManager {
namespace {

// The ids must differ from each other, since the native side tells notifications apart by id
// alone. CancelStaminaNotification relies on the same constant that scheduled the reminder.
constexpr int kStaminaId = 1001;
constexpr int kDailyLoginId = 2001;
constexpr int kEventId = 3001;
constexpr int kTestId = 9999;
// Android 13, SDK 33, is the first to ask the user for a notification permission at run time.
constexpr int kLastSdkWithoutPermission = 32;

/// The plugin whose notifications have been initialised.
Ref<NativePlugin> initializedPlugin;

/// Makes a call of the plugin, if there is one. If it fails, logs the reason behind `failure` and returns it.
std::string CallPlugin(std::string_view failure, const std::function<void(NotificationBridge&)>& call) {
  const Ptr<Host> host = Host::Instance();
  // An empty result stands for success, so a missing host needs a text too. It is not logged,
  // unlike a call that throws.
  if (!host) return "There is no notification plugin.";
  // InitializeNotificationSystem comes back into this function. By then it has set
  // initializedPlugin, so the nested call skips this line and goes on to the bridge.
  if (!initializedPlugin) InitializeNotificationSystem();
  try {
    call(host->notifications);
    return "";
  } catch (const std::exception& error) {
    Console::Error("[通知] {}: {}", failure, error.what());
    return error.what();
  }
}

template <class T>
T AskPlugin(std::string_view failure, T (NotificationBridge::*question)()) {
  // Value-initialised, so a missing host or a throwing question gives false or an empty string.
  T answer{};
  CallPlugin(failure, [&](NotificationBridge& bridge) { answer = (bridge.*question)(); });
  return answer;
}

}  // namespace

void InitializeNotificationSystem() {
  // Has to come before CallPlugin, which would otherwise call this function again without end. The
  // mark stays set even if initialize() throws, so later calls do not repeat the attempt.
  if (const Ptr<Host> host = Host::Instance()) initializedPlugin = &host->plugin;
  CallPlugin("初始化失败", [](NotificationBridge& bridge) {
    bridge.initialize();
    Console::Debug("[通知] 初始化成功");
    bridge.cleanExpiredNotifications();
    if (const int count = bridge.rescheduleAll(); count > 0) Console::Debug("✓ 自动恢复了 {} 个通知", count);
  });
}

bool ScheduleNotification(int id, int delaySeconds, std::string_view title, std::string_view content) {
  // Stays false when there is no host or the bridge throws, so false covers both a refusal and a
  // failure.
  bool planned = false;
  CallPlugin(fmt::format("调度失败 ID:{}, 错误", id), [&](NotificationBridge& bridge) {
    planned = bridge.scheduleNotification(id, delaySeconds, title, content);
    Console::Debug("[通知] 调度 ID:{}, 延迟:{}秒, 标题:{}, 结果:{}", id, delaySeconds, title, planned);
  });
  return planned;
}

void CancelNotification(int id) {
  CallPlugin(fmt::format("取消失败 ID:{}, 错误", id), [id](NotificationBridge& bridge) {
    bridge.cancelNotification(id);
    Console::Debug("[通知] 取消 ID:{}", id);
  });
}

void CancelAllNotifications() {
  CallPlugin("取消所有通知失败", [](NotificationBridge& bridge) {
    bridge.cancelAllNotifications();
    Console::Debug("[通知] 已取消所有通知");
  });
}

bool HasNotificationPermission() { return AskPlugin("检查权限失败", &NotificationBridge::hasNotificationPermission); }

void RequestNotificationPermission() {
  CallPlugin("请求权限流程异常", [](NotificationBridge& bridge) {
    Console::Debug("[通知] 发起权限检查请求 (当前状态: {})", bridge.hasNotificationPermission());
    Console::Debug("[通知] 当前 SDK 版本: {}", bridge.SDK_INT);
    // SDK 32 returns here without a request; SDK 33 goes on to the system's dialog.
    if (bridge.SDK_INT <= kLastSdkWithoutPermission)
      return Console::Debug("[通知] Android < 13: 无需动态申请权限 (默认开启)");
    bridge.requestNotificationPermission();
    Console::Debug("[通知] Android 13+: 正在请求系统权限弹窗...");
  });
}

void OpenNotificationSettings() {
  CallPlugin("打开设置页面失败", [](NotificationBridge& bridge) {
    bridge.openNotificationSettings();
    Console::Debug("[通知] 已跳转至应用通知设置页面");
  });
}

bool CanScheduleExactAlarms() { return AskPlugin("检查精确闹钟权限失败", &NotificationBridge::canScheduleExactAlarms); }

std::string GetScheduledNotificationIds() {
  return AskPlugin("获取通知列表失败", &NotificationBridge::getScheduledNotificationIds);
}

std::string GetSystemInfo() {
  std::string info;
  const std::string error =
      CallPlugin("获取系统信息失败", [&](NotificationBridge& bridge) { info = bridge.getSystemInfo(); });
  // The caller gets JSON either way: a missing host, for example, gives {"error": "There is no
  // notification plugin."}.
  return error.empty() ? info : json::Value::Object({{"error", error}}).Dump();
}

void PrintSystemInfo() {
  Console::Debug("[通知] 系统信息: {}", GetSystemInfo());
  Console::Debug("[通知] 已调度通知 IDs: {}", GetScheduledNotificationIds());
  Console::Debug("[通知] 有通知权限: {}", HasNotificationPermission());
  Console::Debug("[通知] 可用精确闹钟: {}", CanScheduleExactAlarms());
}

void ScheduleStaminaFullNotification() {
  // The hour counts from this call; the current stamina is not looked at.
  ScheduleNotification(kStaminaId, kSecondsPerHour, "体力已满", "你的体力已经恢复满了，快来继续冒险吧！");
}

void CancelStaminaNotification() { CancelNotification(kStaminaId); }

void ScheduleDailyLoginReminder() {
  ScheduleNotification(kDailyLoginId, kSecondsPerDay, "每日奖励", "新的一天开始了！登录领取每日奖励！");
}

void ScheduleEventNotification(int64_t eventTime, std::string_view eventName) {
  // Turns the moment into a delay from now: an event at 1000 with the clock at 940 gives 60
  // seconds. A delay of zero or less is turned away below.
  const int delay = ToInt(static_cast<double>(eventTime) - Time::WallClock());
  if (delay < 1) return Console::Warning("[通知] 事件时间已过，无法调度");
  // Events share one id, so reminders for two different events cannot be pending side by side.
  ScheduleNotification(kEventId, delay, fmt::format("{} 即将开始", eventName),
                       fmt::format("{} 即将在几分钟后开始，快来参加吧！", eventName));
}

void TestNotification() { ScheduleNotification(kTestId, 10, "测试通知", "这是一个测试通知，10秒后显示"); }

}  // namespace AndroidLocalNotificationManager
