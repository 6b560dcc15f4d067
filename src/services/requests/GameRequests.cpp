/*
 * Builds the request for each game action and gives it to Caller::Ask together with a local rule.
 * With the setting `alone`, the rule's result goes to `succee` before Call returns, and neither
 * `fail` nor `showWait` plays a part. Otherwise the request is posted to the server. The Validate
 * methods name the parts of a reply that ReplyChecks has to look at.
 */
#include "services/requests/GameRequests.h"

#include "engine/core/Console.h"
#include "services/requests/Dispatch.h"
#include "services/requests/ProtocolConst.h"
#include "services/requests/ReplyChecks.h"
#include "services/requests/rules/GameRules.h"

void Game_StartGame::Call(std::string LevelID, int levelDegree, OnReply<StartGame_ResponeData> succee, OnFail fail,
                          bool showWait) {
  Console::Debug("调用开始游戏接口{}", LevelID);
  // Filled by position, so the order here has to match the fields of StartGame_RequestData.
  const StartGame_RequestData request{UserDoc().openId, LevelID, UserDoc().area, levelDegree};
  // The rule may capture by reference, because Ask runs it before returning or not at all.
  Caller{succee, fail, showWait}.Ask(ProtocolConst_Game::StartGame, request,
                                     [&] { return LocalRules::StartStage(LevelID, levelDegree); });
}

void Game_BattleFunGear::Call(const std::vector<std::string>& battleFunGears, OnReply<BattleFunGear_ResponeData> succee,
                              OnFail fail, bool showWait) {
  const BattleFunGear_RequestData request{UserDoc().openId, battleFunGears, UserDoc().area};
  // The local rule decides nothing and returns the list it was given.
  Caller{succee, fail, showWait}.Ask(ProtocolConst_Game::BattleFunGear, request,
                                     [&] { return BattleFunGear_ResponeData{.battleFunGears = battleFunGears}; });
}

void UpgradeFunGear_ResponeData::Validate() const {
  // The item is required only of a successful reply; the braces turn it into a list of one for the
  // check.
  if (code == NetCode::Success) ReplyChecks::RequireEntries({itemData}, "itemData");
}

void Game_UpgradeFunGear::Call(std::string_view uuid, OnReply<UpgradeFunGear_ResponeData> succee, OnFail fail,
                               bool showWait) {
  const UpgradeFunGear_RequestData request{UserDoc().openId, std::string(uuid), UserDoc().area};
  Caller{succee, fail, showWait}.Ask(ProtocolConst_Game::UpgradeFunGear, request,
                                     [&] { return LocalRules::UpgradeGear(uuid); });
}

// Looks at no result code, so the check applies to every reply that is validated.
void Gacha_ResponeData::Validate() const { ReplyChecks::RequireEntries(rewardList, "rewardList"); }

void Game_Gacha::Call(int lotteryType, OnReply<Gacha_ResponeData> succee, OnFail fail, bool showWait) {
  const Gacha_RequestData request{UserDoc().openId, lotteryType, UserDoc().area};
  Caller{succee, fail, showWait}.Ask(ProtocolConst_Game::Gacha, request,
                                     [&] { return LocalRules::DrawGears(lotteryType); });
}
