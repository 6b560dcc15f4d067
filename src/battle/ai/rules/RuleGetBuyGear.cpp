/*
 * Prepares the board for the next round of editing. Enter rolls the wave's paid extras, swaps the
 * waiting pieces for new offers, reopens the board and rebuilds its view. The offers go into
 * roleList before the closing loop, so that loop treats them like the pieces already there. Names
 * left in GameKnowledgeData::useGearChoose take the place of one normal draw.
 */
#include "battle/ai/rules/RuleGetBuyGear.h"

#include "battle/ai/machine/BTNodeFactory.h"
#include "battle/ai/rules/BattleParts.h"
#include "battle/ai/rules/RuleUtility.h"
#include "battle/ai/setup/StartingPieces.h"
#include "battle/board/offers/RogueChooseUtility.h"
#include "battle/board/pieces/PieceFactory.h"
#include "config/tables/rules/GameRuleData.h"
#include "config/tables/stages/LevelEvoData.h"
#include "ecs/progress/GameKnowledgeData.h"
#include "engine/core/List.h"
#include "kernel/Debuger.h"
#include "kernel/WeightRandom.h"
#include "playerdata/features/PlayCounters.h"
#include "playerdata/perks/UserVipData_Utility.h"
#include "playerdata/save/UserData.h"

namespace {

/// In the order of LevelEvoData::AdChance.
enum Refresh { kNormal, kVideoReFresh, kVideoReFreshAndSp, kRefreshCount };

// Needs at least three weights, since `at` throws on a shorter list; DrawPaidExtras checks this
// first. A draw left empty counts as kNormal.
Refresh DrawRefresh(const std::vector<int>& weights) {
  WeightRandom<Refresh> draw;
  for (const Refresh kind : {kNormal, kVideoReFresh, kVideoReFreshAndSp}) draw.Add(kind, weights.at(kind));
  return draw.IsEmpty() ? kNormal : draw.GetRandom();
}

/// Greater after a run of defeats, and smaller the more the player has spent for each day played.
double SpecialOfferChance(float basePercent) {
  const GameRuleData& defeats = GameRule("FailedAdWeight");
  const double consolation = UserData_Utility::GetLevelFailPro() >= defeats.F1 ? defeats.F2 * 0.01 : 0;
  const GameRuleData& spending = GameRule("ReduceAdPar");
  const auto days = static_cast<float>(UserDoc().loginDay);
  const float damping = spending.F1 * days + UserVipData_Utility::GetCumRecharge() * spending.F2;
  // The result is a fraction, to be compared with a random number. With F1 = 2, 5 days, F2 = 0.5
  // and 10 spent, damping is 10 + 5 = 15, and a base of 30 percent without consolation gives 0.3 *
  // 5 * 2 / 15 = 0.2. With nothing spent the division cancels out and 0.3 remains. Zero damping is
  // caught because it would divide by zero.
  return damping == 0 ? 0 : (consolation + basePercent * 0.01f) * days * spending.F1 / damping;
}

void DrawPaidExtras(FormationComponent& board, Ptr<const LevelEvoData> wave) {
  // These are cleared before the early return, or a wave without usable weights would keep the
  // extras of the wave before.
  board.videoFresh = board.flashCreatSpItem = board.startCreatSpItem = false;
  board.gemFresh = RogueChooseUtility::IsVideoUseConvertAdtoGem(board, false);
  board.reRoll6NeedGem = board.gemFresh ? GameRuleDataHandler::Instance().GetBattleAdtoGemNeedPrice() : 0;
  if (!wave || wave->AdChance.size() < kRefreshCount) return;

  const std::vector<int>& weights = wave->AdChance;
  const Refresh refresh = DrawRefresh(weights);
  board.videoFresh = refresh != kNormal;
  board.flashCreatSpItem = refresh == kVideoReFreshAndSp;
  const float basePercent = wave->IsBossWave == 1 ? GameRule("BossWaveAds").F1 : wave->StartAdChance;
  board.startCreatSpItem = SpecialOfferChance(basePercent) > GameCore::Random();
  Debuger::Log(fmt::format("获取的  {}  {}  {}   start:{}", weights[0], weights[1], weights[2], basePercent));
}

PieceList DrawOffers(FormationComponent& board) {
  PieceList offers = RogueChooseUtility::GetGearChoose(board, true, false);
  if (GameKnowledgeData::useGearChoose.empty()) return offers;
  offers.clear();
  // The exchange empties the list while the loop runs over the old content, so the names serve a
  // single draw and the next one is normal again.
  for (const std::string& id : std::exchange(GameKnowledgeData::useGearChoose, {})) {
    Debuger::Log("添加了" + id);
    // A name that yields no piece is left out, so there can be fewer offers than names.
    if (const PiecePtr offer = StartingPieces::NamedOffer(board, id)) offers.push_back(offer);
  }
  return offers;
}

}  // namespace

REGISTER_NODE(RuleGetBuyGear);

void RuleGetBuyGear::Enter() {
  FormationComponent& board = Battle::Board();
  DrawPaidExtras(board, Battle::Level().nowWaveEvoData());
  FormatioUtility::RemoveWaitingRoles(board);
  Append(board.roleList, DrawOffers(board));
  // RuleFight::Exit forbids creation, and this allows it again.
  board.banCreate = false;
  // BoardEditing counts editing as done once this is false, so without it that state would end on
  // its first visit.
  board.isEditorMode = true;
  RuleUtility::ShowBoard();
  for (const PiecePtr& piece : board.roleList) {
    piece->oldCdValue = piece->cdValue;
    // Each entry takes one from freeF1 of the Crump pieces, including offers appended just now.
    if (piece->creatTargetFun == GearFun::Crump) --piece->freeF1;
  }
}
