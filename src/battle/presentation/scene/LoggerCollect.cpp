/*
 * While enabled, hears every console line and turns an error into a report, whose digest decides
 * whether it has been seen before.
 */
#include "battle/presentation/scene/LoggerCollect.h"

#include "engine/core/List.h"
#include "engine/net/Encoding.h"
#include "services/analytics/SystemEvents.h"

REGISTER_BEHAVIOUR(LoggerCollect);

void LoggerCollect::OnEnable() {
  // A fault's line names its own place, so there is no trace apart from it.
  Console::OnLine().Add(whileEnabled,
                        [this](Console::Level level, std::string_view line) { HandleLog(line, "", level); });
}

void LoggerCollect::HandleLog(std::string_view logString, std::string_view stackTrace, Console::Level level) {
  // At the default limit of 20, a cache of 20 digests still admits one more report; at 21 it
  // admits none.
  if (level != Console::Level::Error || Count(logCache) > logLimit) return;
  const std::string report =
      fmt::format("捕获到 Error 日志:___内容: {}___堆栈信息: {}", logString.empty() ? "logString_空" : logString,
                  stackTrace.empty() ? "stackTrace_空" : stackTrace);
  if (!AddUnique(logCache, Md5Hex(report))) return Console::Debug("重复收集 LoggerCollect：{}", report);
  // The digest is already stored, so a report whose send throws is not tried again.
  try {
    TrackSdkUtility::log_colloet(report);
  } catch (const std::exception&) {
    Console::Warning("Error LoggerCollect  log_colloet");
  }
}
