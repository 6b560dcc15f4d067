// Requests about stages, gears and the castle. Stand-alone, each runs the server's rule on the save and answers
// inside the call; online it is posted, behind the wait overlay if `showWait`. See docs/services.md.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "playerdata/save/UserData.h"
#include "services/requests/NetCode.h"
#include "services/requests/Reply.h"

struct StartGame_RequestData {
  std::string openID;
  std::string LevelID;
  int area = 0;
  int levelDegree = 0;

  JSON_FIELDS(openID, LevelID, area, levelDegree)
};

struct StartGame_ResponeData {
  int code = NetCode::Success;
  std::string level;
  int leftEnergy = 0;
  int64_t energyTime = 0;  ///< When the next energy point is due.
  std::shared_ptr<UserKVData> exData;

  JSON_FIELDS(code, level, leftEnergy, energyTime, exData)
};

/// Chooses the stage and spends its energy. The caller checks first that there is enough.
namespace Game_StartGame {
void Call(std::string LevelID, int levelDegree, OnReply<StartGame_ResponeData> succee, OnFail fail = {},
          bool showWait = false);
}

struct GameOver_RequestData {
  std::string openID;
  bool isWin = false;
  int wave = 0;

  JSON_FIELDS(openID, isWin, wave)
};

struct GameOver_ResponeData {
  int code = NetCode::Success;
  std::string level;
  ItemList rewards;

  JSON_FIELDS(code, level, rewards)
};

/// Does nothing and is never answered: battles are settled on the device.
namespace Game_GameOver {
inline void Call(std::string_view /*openID*/, bool /*isWin*/, int /*wave*/, const OnReply<GameOver_ResponeData>&,
                 const std::function<void()>& /*fail*/ = {}, bool /*showWait*/ = false) {}
}  // namespace Game_GameOver

struct BattleFunGear_RequestData {
  std::string openID;
  std::vector<std::string> battleFunGears;
  int area = 0;

  JSON_FIELDS(openID, battleFunGears, area)
};

struct BattleFunGear_ResponeData {
  int code = NetCode::Success;
  std::vector<std::string> battleFunGears;

  JSON_FIELDS(code, battleFunGears)
};

/// Announces the gear line-up that the caller has stored.
namespace Game_BattleFunGear {
void Call(const std::vector<std::string>& battleFunGears, OnReply<BattleFunGear_ResponeData> succee, OnFail fail = {},
          bool showWait = false);
}

struct UpgradeFunGear_RequestData {
  std::string openId;
  std::string uuid;
  int area = 0;

  JSON_FIELDS(openId, uuid, area)
};

struct UpgradeFunGear_ResponeData {
  int code = NetCode::Success;
  ItemPtr itemData;  ///< The upgraded gear.

  JSON_FIELDS(code, itemData)

  /// Throws if a successful answer names no gear.
  void Validate() const;
};

/// Spends copies of a gear on its next level. The caller stores `itemData`.
namespace Game_UpgradeFunGear {
void Call(std::string_view uuid, OnReply<UpgradeFunGear_ResponeData> succee, OnFail fail = {}, bool showWait = false);
}

struct Gacha_RequestData {
  std::string openId;
  int lotteryType = 0;
  int area = 0;

  JSON_FIELDS(openId, lotteryType, area)
};

struct Gacha_ResponeData {
  int code = NetCode::Success;
  ItemList rewardList;
  std::shared_ptr<UserFunGearData> funGear;
  ItemPtr gem;  ///< The gem entry after payment; null if no gems were spent.

  JSON_FIELDS(code, rewardList, funGear, gem)

  /// Throws if a drawn entry is missing.
  void Validate() const;
};

/// Draws gears. The caller stores `gem` and grants `rewardList`.
namespace Game_Gacha {
inline constexpr int kVideoDraw = 0;   ///< Two draws, free.
inline constexpr int kSingleDraw = 1;  ///< A draw per coupon held, up to ten; without coupons, one for gems.
inline constexpr int kTenDraws = 2;
void Call(int lotteryType, OnReply<Gacha_ResponeData> succee, OnFail fail = {}, bool showWait = false);
}  // namespace Game_Gacha

struct UpgradeCastleHP_RequestData {
  int openID = 0;
  int area = 0;

  JSON_FIELDS(openID, area)
};

struct UpgradeCastleHP_ResponeData {
  int code = NetCode::Success;
  std::shared_ptr<UserCastleData> castle;
  int leftCoin = 0;

  JSON_FIELDS(code, castle, leftCoin)
};

/// Does nothing and is never answered: the castle is upgraded on the device.
namespace Game_UpgradeCastleHP {
inline void Call(const OnReply<UpgradeCastleHP_ResponeData>&, const OnFail& = {}, bool /*showWait*/ = false) {}
}  // namespace Game_UpgradeCastleHP
