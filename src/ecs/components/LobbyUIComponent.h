// The state of the lobby's tabs.
#pragma once

#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"

struct LobbyUIComponent : ComponentOf<ComponentId::LobbyUIComponent> {
  bool isShow = false;
  int nowChooseTabIndex = 0;  ///< -1 before the first choice.
  std::vector<int> nowLockTabList;

  JSON_FIELDS(isShow, nowChooseTabIndex, nowLockTabList)
};
