// A map laid out from roads. Templates may carry it; no system acts on it.
#pragma once

#include <string>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

// Plain data with no methods, and unlike the screen components it holds no scene references, so
// its whole state can pass through JSON.
struct MapCreatorComponent : ComponentOf<ComponentId::MapCreatorComponent> {
  int nowSceneID = -1;
  int nextSceneID = -1;
  std::vector<int> nowRoads;
  int nowRoadXDir = -1;
  float groundUIDis = -1;
  bool triggerShowGround = false;
  bool triggerHideGround = false;
  bool triggerCreator = false;
  std::vector<std::string> leftRoads;
  std::vector<std::string> rightRoads;
  std::vector<Vec3> roadPoints1;
  std::vector<Vec3> roadPoints2;
  int flagId = -1;
  Vec3 waitPoint{};
  std::vector<int> willDestoryList;

  // Names all the fields above. A field added to the struct must be added here too, or it stays
  // out of the data and keeps its default after loading.
  JSON_FIELDS(nowSceneID, nextSceneID, nowRoads, nowRoadXDir, groundUIDis, triggerShowGround, triggerHideGround,
              triggerCreator, leftRoads, rightRoads, roadPoints1, roadPoints2, flagId, waitPoint, willDestoryList)
};
