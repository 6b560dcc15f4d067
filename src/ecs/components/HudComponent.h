// A unit's health bar, and the numbers waiting to float up from it.
#pragma once

#include <string>
#include <vector>

#include "ecs/core/EcsComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

class Node;
class UI_HpBar;
class UI_MpCdBar;

struct HudComponent : ComponentOf<ComponentId::HudComponent> {
  Vec3 offset{};
  Vec3 flyOffset{};
  bool ban = false;  ///< Hides the bars.
  int team = 0;
  bool boss = false;
  bool wall = false;
  bool showRare = true;
  bool isSendPos = false;  ///< Numbers start where each hit landed.
  int rare = 0;
  bool showAddEffect = false;
  bool flashAddEffect = false;

  Ref<UI_MpCdBar> mpCdBar;
  Ref<UI_HpBar> hpBar;
  Ref<Node> followTarget;

  // The bar is redrawn when either pair differs.
  float nowHp = 0;
  float oldHp = 0;
  float maxHp = 0;
  float oldMaxHp = 0;

  // One entry for each hit, at the same index in all of these.
  std::vector<float> subHp;
  std::vector<bool> isCritList;
  std::vector<bool> isRestraintList;
  std::vector<bool> isKingList;
  std::vector<std::string> dmgNatureList;
  std::vector<Vec3> dir;
  std::vector<Vec3> subSPos;  ///< Filled only with `isSendPos`.

  std::vector<float> addHp;  ///< Heals.

  JSON_FIELDS(offset, flyOffset, ban, team, boss, wall, showRare, isSendPos, rare, showAddEffect, flashAddEffect, nowHp,
              oldHp, maxHp, oldMaxHp, subHp, isCritList, isRestraintList, isKingList, dmgNatureList, dir, subSPos,
              addHp)
};
