// Reports each distinct error in the log to analytics, up to a limit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Console.h"
#include "engine/scene/BehaviourFields.h"

class LoggerCollect : public Behaviour {
 public:
  int logLimit = 20;  ///< It stops once it has sent more than this.
  BEHAVIOUR_FIELDS(logLimit)

  void HandleLog(std::string_view logString, std::string_view stackTrace, Console::Level level);

 private:
  void OnEnable() override;
  void OnDisable() override { whileEnabled.Reset(); }

  Scope whileEnabled;
  std::vector<std::string> logCache;  ///< A digest of each report sent.
};
