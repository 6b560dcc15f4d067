// One piece, on the board or on offer: the power source, a speed gear, a producer or a function gear.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

struct FormatioRoleData {
  // What it is.
  int uuid = -1;
  std::string id;       ///< "90001" the power source, "90002" a speed gear, "90003" a producer or function gear.
  std::string creatID;  ///< The hero it produces, or the function gear it is.
  int star = 1;
  int exStar = 0;
  bool banCombie = false;  ///< Never merges.
  bool isRealHero = false;
  bool isFunGear = false;
  bool isBringGear = false;                 ///< Placed by the stage.
  std::vector<std::string> combieNeedList;  ///< The 4-star heroes that placing it consumes.
  std::vector<std::string> entryList;       ///< Stat entries from its cells and from totems nearby.

  // Shape and place.
  std::string useFormatTemplate;
  std::vector<Vec2> fromat;  ///< Its cells, relative to the anchor.
  std::vector<Vec2> totemFormt;
  std::vector<Vec2> funGearEffectPos;  ///< The cells that a function gear affects.
  Vec2 nowSetPos{};                    ///< World x and z at rest.
  Vec2 nowSetGridPos{};                ///< The anchor's cell.
  Vec3 teamPos{};                      ///< Where its units appear.
  bool inPlaced = false;               ///< Has been on the board.
  bool firstAddAction = false;         ///< Just placed: its progress display starts from zero.
  bool isPosLock = false;

  // What it produces or does.
  int creatTargetLevel = 1;
  int creatTargetStar = 0;
  int creatTargetRare = 0;
  float creatTargetCreatSpeed = 0;
  std::string creatTargetIconRes;
  std::string creatTargetSpIconRes;
  std::string creatTargetType;
  std::string creatTargetFun;
  float creatTargetF1 = 0, creatTargetF2 = 0, creatTargetF3 = 0, creatTargetF4 = 0;
  float freeF1 = 0, freeF2 = 0, freeF3 = 0, freeF4 = 0;  ///< A function gear's counters and timers.
  int coverLevel = -1;                                   ///< Overrides the level of its units.
  int coverStar = -1;                                    ///< Overrides their rarity.
  int normalSkinLevel = 1;
  int spSkinLevel = 1;
  std::vector<std::string> advRogue;
  std::vector<std::string> advRogueUnlock;
  bool setDefskills = false;  ///< The hero is still locked, so its units get the default skills.

  // Its place in the gear train.
  bool isDynamic = false;  ///< Driven by a power source.
  float oneRoundCD = 0;    ///< A power source's seconds a turn.
  int groupCount = 0;      ///< The groups that a power source drives.
  int connectGearCount = 0;
  float connctGeatCountValue = 1;  ///< The link value of its group.
  float connctGeatCountValue_Display = 1;

  // Turning, in degrees.
  float angle = 0;
  float angleOffset = 0;
  float targetAngle = 45;  ///< The next mark, at which it engages the neighbour it faces.
  float normalAngleSpeed = 360;
  float leftSlowAngle = 10;  ///< Still to turn at the slow speed.
  float slowAngleSpeed = 90;
  float slowAngleSpeedScale = 1;
  int nowSlowRoleUUid = -1;  ///< The gear that sets that scale.

  // Production.
  float cdValue = 0;             ///< Progress of the cycle, 0 to 1.
  float oldCdValue = 0;          ///< As it stood when buying began.
  OrderedMap<int, float> addCD;  ///< Progress for each engagement, by the power source's uuid.
  float creatSpeed = 0;          ///< Cycles a second.
  float oldCreatSpeed = 0;       ///< As last shown.

  // The lock on a gear that the stage has placed.
  bool isFixedEnable = true;
  int fixEnableMode = -1;  ///< Opens by 0 gems, 1 a video, 2 a turning neighbour, 3 thawing; 4 is open; -1 has no lock.
  int freezLayers = 0;

  // The offer.
  int needCoin = 0;
  int oldNeedCoin = 0;  ///< Before the discount.
  float coinDiscount = 0;
  int needGem = 0;
  bool needVideo = false;
  int needNoAdCount = 1;  ///< Coupons that replace the video.
  std::string chooseVdType;
  bool needPreCoinEffect = false;
  bool isRLevelCorner = false;

  // Entities that show it.
  int followUI = -1;
  int pedestalId = -1;
  int showAddEffectId = -1;
  int PDSpeedId = -1;
  bool gearPDSpeed = false;  ///< The acceleration effect shows.

  /// The angle at which it is drawn.
  float TargetAngle() const { return angle + angleOffset; }
  /// For recordings: keeps only identity, grade, shape, places and entries.
  std::shared_ptr<FormatioRoleData> Clone() const;

  JSON_FIELDS(uuid, id, creatID, star, exStar, banCombie, isRealHero, isFunGear, isBringGear, combieNeedList, entryList,
              useFormatTemplate, fromat, totemFormt, funGearEffectPos, nowSetPos, nowSetGridPos, teamPos, inPlaced,
              firstAddAction, isPosLock, creatTargetLevel, creatTargetStar, creatTargetRare, creatTargetCreatSpeed,
              creatTargetIconRes, creatTargetSpIconRes, creatTargetType, creatTargetFun, creatTargetF1, creatTargetF2,
              creatTargetF3, creatTargetF4, freeF1, freeF2, freeF3, freeF4, coverLevel, coverStar, normalSkinLevel,
              spSkinLevel, advRogue, advRogueUnlock, setDefskills, isDynamic, oneRoundCD, groupCount, connectGearCount,
              connctGeatCountValue, connctGeatCountValue_Display, angle, angleOffset, targetAngle, normalAngleSpeed,
              leftSlowAngle, slowAngleSpeed, slowAngleSpeedScale, nowSlowRoleUUid, cdValue, oldCdValue, addCD,
              creatSpeed, oldCreatSpeed, isFixedEnable, fixEnableMode, freezLayers, needCoin, oldNeedCoin, coinDiscount,
              needGem, needVideo, needNoAdCount, chooseVdType, needPreCoinEffect, isRLevelCorner, followUI, pedestalId,
              showAddEffectId, PDSpeedId, gearPDSpeed)
};
