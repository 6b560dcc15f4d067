/*
 * Sends analytics events to the platform layer and turns lists of items and texts into the values
 * they carry. Both ways of sending end in Send, which drops the event unless IsOn, so callers need
 * their own check only for work done before it.
 */
#include "services/analytics/Analytics.h"

#include "config/ConfigModule.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "kernel/ui/UIModule.h"
#include "services/platform/BridgeMessage.h"
#include "services/platform/PlatformModule.h"

namespace Analytics {
namespace {

// Lists are written out by recursion: an array of "Gem_50" and "Coin_100" becomes
// "Gem_50,Coin_100", and an empty array becomes empty text.
std::string PlainText(const json::Value& value) {
  if (!value.IsArray()) return BridgeMessage::TextOf(value);
  std::vector<std::string> items;
  for (const json::Value& item : value.Items()) items.push_back(PlainText(item));
  return Join(items, ",");
}

}  // namespace

// The module is tested first because this may be asked before the configuration exists; the answer
// is then false.
bool IsOn() { return ConfigModule::Instance() && Settings().isEventUp; }

void Send(std::string_view event, Properties properties) {
  if (IsOn()) PlatformModule::ThinkingData_track(event, json::Value::Object(properties));
}

void SendAndLog(std::string_view event, Properties properties, std::string_view opening) {
  if (!IsOn()) return;
  std::string line(opening.empty() ? event : opening);
  for (const auto& [name, value] : properties) line += fmt::format(" {}:{}", name, PlainText(value));
  Console::Debug("{}", line);
  Send(event, properties);
}

json::Value Texts(const std::vector<std::string>& texts) { return json::Value::Array({texts.begin(), texts.end()}); }

std::vector<std::string> ItemsById(const ItemList& items) {
  std::vector<std::string> entries;
  for (const Ptr<UserItemData> item : items) entries.push_back(item->type + "_" + item->tableID);
  return entries;
}

std::vector<std::string> ItemsByCount(const ItemList& items) {
  std::vector<std::string> entries;
  for (const Ptr<UserItemData> item : items) entries.push_back(item->type + "_" + ToText(item->count));
  return entries;
}

std::string TopScreen() { return UIModule::Instance() ? UIModule::Instance()->GetNowTopUIName() : ""; }

}  // namespace Analytics
