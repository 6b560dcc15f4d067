// A running game whose log and native requests can be read.
#pragma once

#include "config/ConfigModule.h"
#include "engine/core/Text.h"
#include "host/Host.h"
#include "playerdata/inventory/UserItemData_Utility.h"
#include "playerdata/save/UserData.h"
#include "services/platform/PlatformModule.h"
#include "tests/support/ConsoleLines.h"
#include "tests/support/GameTest.h"

class ServicesTest : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Step(5);
    Host::Instance()->plugin.onRequest.Add(scope, [this](const json::Value& request) { requests.push_back(request); });
  }

  static void Arrange(std::string operation, Mishap mishap) { Host::Instance()->mishaps.Arrange(operation, mishap); }

  /// The text field `wanted` of each request so far that has this value under `key`.
  std::vector<std::string> Sent(std::string_view key, std::string_view value, std::string_view wanted) const {
    std::vector<std::string> found;
    for (const json::Value& request : requests) {
      if (request[key] == value) found.push_back(request[wanted].AsString());
    }
    return found;
  }
  std::vector<std::string> Events(std::string_view name) const { return Sent("EventName", name, "Properties"); }

  ConsoleLines log;
  std::vector<json::Value> requests;
};
