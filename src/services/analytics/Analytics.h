// How an analytics event is sent, and the forms that its values share. For the event catalogue only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonValue.h"
#include "playerdata/save/UserItemData.h"

namespace Analytics {

using Properties = std::initializer_list<std::pair<std::string_view, json::Value>>;

/// An event that reads the save asks this first: with analytics off, not even an empty record may be created.
bool IsOn();

void Send(std::string_view event, Properties properties);
/// Also writes the console line "event name:value name:value ...", which can be given another `opening`.
void SendAndLog(std::string_view event, Properties properties, std::string_view opening = {});

json::Value Texts(const std::vector<std::string>& texts);
/// "Hero_10003" and "Gem_50".
std::vector<std::string> ItemsById(const ItemList& items);
std::vector<std::string> ItemsByCount(const ItemList& items);

/// Empty before there are screens.
std::string TopScreen();

}  // namespace Analytics
