/*
 * Carries out what a function gear does when its cycle completes. FunGearCreatDeal finds the
 * gear's creatTargetFun in a table and runs the matching function, then handles copy gates, and
 * last lets adjoining link gears pass the cycle on. The functions take their strengths from the
 * gear's creatTargetF fields and use the GearMachine for removal, charging and effects. Charging a
 * neighbour may complete its cycle and lead back into this code before the first call has
 * returned. A gear may have left the board by the time its fields are read again, so the caller
 * must hold it.
 */
#include "battle/board/Dice.h"
#include "battle/board/machine/GearFunctions.h"
#include "battle/board/offers/FunGearUtility.h"
#include "battle/board/offers/Offers.h"
#include "battle/board/offers/RogueChooseUtility.h"
#include "battle/board/pieces/TopStar.h"
#include "battle/combat/BuffUtility.h"
#include "battle/combat/search/UnitUtility.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/components/FormationUIComponent.h"
#include "kernel/audio/AudioModule.h"
#include "kernel/ui/common/UI_MainGUtility.h"

namespace GearFunctions {
namespace {

using Gear = FormatioRoleData;

void Announce(const Gear& gear, std::string_view prefab, std::string_view text, SoundAssetsEnum sound) {
  BoardScene::SetChildText(GameEnetityFactory::CreatEffect(prefab, OnGround(gear.nowSetPos)), "Canvas/Coin/Text", text);
  PlaySound(sound);
}

void PayOut(FormationComponent& board, const Gear& gear, int coins) {
  board.coin += coins;
  Announce(gear, PrefabName::Base_MyUnits_60003_AddCoinAni, '+' + ToText(coins), SoundAssetsEnum::Purchase);
}

/// F1 coins a cycle, until F2 have been given in this wave.
void MintCoins(GearMachine& machine, Gear& gear) {
  float& givenThisWave = gear.freeF1;
  // The cap is tested before paying and the last payout is not cut: with F1 30 and F2 100, payouts
  // at 0, 30, 60 and 90 end at 120, and later cycles show Max.
  if (givenThisWave >= gear.creatTargetF2)
    return Announce(gear, PrefabName::Base_MyUnits_60003_AddCoinMax, "Max" + ToText(gear.creatTargetF2),
                    SoundAssetsEnum::Pop);
  givenThisWave += std::trunc(gear.creatTargetF1);
  PayOut(machine.board, gear, ToInt(gear.creatTargetF1));
}

void BurstMoneyBag(GearMachine& machine, Gear& gear) {
  // The extra 1 gives F2 itself a share once the fraction is dropped: with 5 and 8, a roll from 8
  // up to 9 still pays 8.
  PayOut(machine.board, gear, ToInt(GameCore::Random(gear.creatTargetF1, gear.creatTargetF2 + 1)));
  machine.RemoverGrid(gear);
}

/// The buff flies from the gear to its target, if there is one.
void SendBuff(const Gear& gear, Ptr<EcsEntity> target, std::string_view buffName, float f1, float f4 = 0) {
  const Vec3 from = FormatioUtility::GetPosByGridXY(gear.nowSetGridPos);
  if (target) BuffUtility::AddBuffToTarget(target, buffName, false, BuffBase::kPermanent, {f1, from.x, from.z, f4});
}

void HealWall(GearMachine& machine, Gear& gear) {
  SendBuff(gear, GameCore::World()->GetEntityByID(machine.board.WallID), "Heal", gear.creatTargetF1,
           gear.creatTargetF4);
}

void PourSpringWater(GearMachine& machine, Gear& gear) {
  // HealWall does nothing without a wall, so this test keeps the gear from being used up in vain.
  if (!GameCore::World()->GetEntityByID(machine.board.WallID)) return;
  HealWall(machine, gear);
  machine.RemoverGrid(gear);
}

/// One star for a neighbouring producer, or with a chance of F1 percent two.
void UpgradeNeighbour(GearMachine& machine, Gear& gear) {
  PieceList candidates;
  for (const Vec2& side : kFourSides) {
    const PiecePtr piece = FormatioUtility::PieceAt(machine.board, gear.nowSetGridPos + side);
    if (piece && IsProducer(*piece) && piece->star < kTopStar) candidates.push_back(piece);
  }
  // Failing keeps the gear on the board, so it tries again when its next cycle is full.
  if (candidates.empty())
    return Announce(gear, PrefabName::Base_MyUnits_60008_ErrorTip, Lz().GetText("InGameUI_018"), SoundAssetsEnum::Erro);

  const bool twice = GameCore::Random() < gear.creatTargetF1 * 0.01f;
  const PiecePtr lucky = Dice::Pick(candidates);
  // A piece one star below the top gains one even when the roll gives two.
  lucky->star = std::min(lucky->star + (twice ? 2 : 1), kTopStar);
  if (twice) GearMachine::ShowAt(lucky->nowSetGridPos, PrefabName::Base_MyFormation_StarUp2Effect);
  GearMachine::ShowAt(lucky->nowSetGridPos, PrefabName::Base_MyFormation_CombieEffect);
  CelebrateFirstTopStar(*lucky);
  PlaySound(SoundAssetsEnum::Combie);
  machine.RemoverGrid(gear);
}

/// The new piece takes over the gear's uuid, and with that its cells and views.
void TurnInto(GearMachine& machine, Gear& gear, const PiecePtr& piece) {
  // What is not copied here, such as cdValue and angle, stays as the new piece was created with.
  piece->uuid = gear.uuid;
  piece->nowSetPos = gear.nowSetPos;
  piece->teamPos = gear.teamPos;
  piece->nowSetGridPos = gear.nowSetGridPos;
  piece->inPlaced = gear.inPlaced;
  piece->angleOffset = gear.angleOffset;
  piece->connectGearCount = gear.connectGearCount;
  piece->PDSpeedId = gear.PDSpeedId;
  piece->gearPDSpeed = gear.gearPDSpeed;
  BoardScene::Discard(gear.pedestalId);
  // Replaces the entry in place, so the list keeps its length and order. From here on the gear is
  // out of the list, and the reads below rely on the caller's pointer.
  machine.board.roleList.at(FormatioUtility::IndexOfPiece(machine.board, gear.uuid)) = piece;
  machine.NoteChange();

  GearMachine::ShowAt(gear.nowSetGridPos, PrefabName::Base_MyFormation_StarUpEffect);
  GearMachine::ShowAt(gear.nowSetGridPos, PrefabName::Base_MyFormation_CombieEffect);
  PlaySound(SoundAssetsEnum::Combie);
}

void ConjureHero(GearMachine& machine, Gear& gear) {
  const RogueDataHandler::Rows heroes = Offers::BroughtHeroRows(machine.board);
  if (heroes.empty()) return;
  const float roll = GameCore::Random(0, gear.creatTargetF1 + gear.creatTargetF2 + gear.creatTargetF3);
  const int tier = roll < gear.creatTargetF3 ? 3 : roll < gear.creatTargetF2 ? 2 : 1;
  const PiecePtr hero =
      FormatioUtility::CreatFormatioRoleData(machine.board, Offers::Hero(Dice::Pick(heroes)->Fun, tier));
  // The hero costs nothing, while oldNeedCoin keeps the regular price of its tier.
  hero->needCoin = 0;
  hero->oldNeedCoin = Offers::HeroPrice(tier);
  TurnInto(machine, gear, hero);
}

void ConjureGear(GearMachine& machine, Gear& gear) {
  std::vector<std::string> ids;
  for (const Ptr<const FunGearData> row : FunGearDataHandler::Instance().GetAllFunGear()) ids.push_back(row->ID);
  ids = FunGearUtility::GetRandomFilterGearList(machine.board, ids);
  if (ids.empty()) return;
  const std::string id = Dice::Pick(ids);
  // A gear that the player has not brought has no level of its own to look up: it comes at the first.
  const int level = gear.coverLevel != -1 || RogueChooseUtility::isHaveGear(machine.board, id) ? gear.coverLevel : 1;
  // With a coverLevel of 4 the piece is forced to 4; with -1 it gets -1 if the player has brought
  // the gear, and 1 if not.
  const PiecePtr piece =
      FormatioUtility::CreatFormatioRoleData(machine.board, {.creatID = id, .isForceCoin = true, .forceLevel = level});
  TurnInto(machine, gear, piece);
  UI_MainGUtility::ShowNewGearUI(piece);
}

void ChargeNeighbours(GearMachine& machine, Gear& gear) {
  // Passes positions, not pieces, because one charge can run a cycle that changes the board before
  // the next side is looked up. A neighbour that charges back cannot loop: this gear is in
  // `cycling` and only keeps the progress.
  for (const Vec2& side : kFourSides) machine.Charge(gear.nowSetGridPos + side, gear.creatTargetF1);
}

/// Lights the bombs beside it, and melts one layer of ice.
void HeatNeighbours(GearMachine& machine, Gear& gear) {
  constexpr float kSmallFlame = 0.5f;
  GearMachine::ShowAt(gear.nowSetGridPos, PrefabName::Base_MyUnits_71007_Burn);
  for (const Vec2& side : kFourSides) {
    const PiecePtr piece = FormatioUtility::PieceAt(machine.board, gear.nowSetGridPos + side);
    if (!piece) continue;
    const bool isBomb = piece->creatTargetFun == GearFun::Crump;
    const bool isFrozen = piece->fixEnableMode == GearLock::kIce && !piece->isFixedEnable;
    if (isBomb || isFrozen) GearMachine::ShowAt(piece->nowSetGridPos, PrefabName::Base_MyUnits_71007_Burn, kSmallFlame);
    // What freeF1 holds depends on the gear's function: a Crump has it zeroed here, while
    // MintCoins keeps its running total in the same field.
    if (isBomb) piece->freeF1 = 0;
    // One layer goes in each cycle, so ice of three layers needs three. A thawed gear can change
    // the rates of its chain, hence the recalculation.
    if (isFrozen && --piece->freezLayers <= 0) {
      piece->isFixedEnable = true;
      machine.NoteChange();
    }
  }
}

/// It copies the hero that it faces. One restored without a direction faces none.
void MirrorHero(GearMachine& machine, Gear& gear) {
  if (gear.funGearEffectPos.empty()) return;
  const PiecePtr hero = FormatioUtility::PieceAt(machine.board, gear.nowSetGridPos + gear.funGearEffectPos.front());
  if (!hero || !hero->isRealHero) return;
  // Passing the gear as the mirror brings the copy out at its own place; this function leaves the
  // hero's progress alone.
  machine.CreatGearHero(hero, *FormatioUtility::GetGrid(machine.board, gear.nowSetGridPos), &gear);
  GearMachine::Highlight(gear.nowSetGridPos);
}

/// Unlike a charge, this pays out every whole cycle that the hero's gear then holds.
void MotivateHero(GearMachine& machine, Gear& gear) {
  for (const Vec2& offset : gear.funGearEffectPos) {
    const CellPtr cell = FormatioUtility::GetGrid(machine.board, gear.nowSetGridPos + offset);
    const PiecePtr hero = cell ? FormatioUtility::PieceOn(machine.board, *cell) : nullptr;
    if (!hero || !hero->isRealHero) continue;
    GearMachine::Highlight(PositionOf(*cell));
    hero->cdValue += gear.creatTargetF1 * 0.01f;
    // With progress 0.7 and F1 150 the sum is 2.2: two cycles run at once and 0.2 stays. The lower
    // bound of 0 keeps negative progress from being altered by the subtraction.
    const int cycles = std::max(ToInt(hero->cdValue), 0);
    hero->cdValue -= static_cast<float>(cycles);
    for (int i = 0; i < cycles; ++i) machine.CreatGearHero(hero, *cell);
  }
}

void ChargeCopyGate(GearMachine& machine, Gear& gear) {
  SendBuff(gear, UnitUtility::GetNearPosDoor(machine.board.doorsID, gear.teamPos), "CopyDoorGo",
           static_cast<float>(gear.uuid));
}

// A function missing here gives its gear no action of its own, though links are still served. Copy
// gates are matched by prefix instead and so have no row.
constexpr std::pair<std::string_view, void (*)(GearMachine&, Gear&)> kCycleFunctions[] = {
    {GearFun::AddCoin, MintCoins},
    {GearFun::GearsLife, HealWall},
    {GearFun::MoneyBagGears, BurstMoneyBag},
    {GearFun::SpringWaterGear, PourSpringWater},
    {GearFun::UpgradeGears, UpgradeNeighbour},
    {GearFun::MagicGears, ConjureHero},
    {GearFun::ChargedGears, ChargeNeighbours},
    {GearFun::Crucible, HeatNeighbours},
    {GearFun::Random, ConjureGear},
    {GearFun::MirrorGear, MirrorHero},
    {GearFun::MotivateGear, MotivateHero},
};

}  // namespace

void FunGearCreatDeal(GearMachine& machine, FormatioRoleData& gear) {
  const Ptr<FormationUIComponent> view = GameCore::World()->GetSingleCompoent<FormationUIComponent>();
  if (!view || !view->init || gear.creatTargetFun.empty()) return;
  for (const auto& [name, run] : kCycleFunctions) {
    if (gear.creatTargetFun == name) run(machine, gear);
  }
  if (IsCopyGate(gear)) ChargeCopyGate(machine, gear);

  // Whatever piece lies beside the gear is offered the cycle; PropagateLinks itself turns away
  // those that are not link gears pointing at this cell.
  for (const Vec2& side : kFourSides) {
    if (const PiecePtr neighbour = FormatioUtility::PieceAt(machine.board, gear.nowSetGridPos + side))
      machine.PropagateLinks(*neighbour, gear.nowSetGridPos);
  }
}

}  // namespace GearFunctions
