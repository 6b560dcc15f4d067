/*
 * Copies a board's figures onto the plates around it. Refresh finds the plates by the ids kept in
 * the view and passes over those that are missing; the wall's plate also needs the wall's unit.
 * Changes in coins and manpower are found by comparing with the last figure, which is stored in
 * the plate itself. Refresh also shows or hides the sell button, while ShowSellButton and
 * ShowSellPrice set its look and its text.
 */
#include "battle/board/view/BoardPlates.h"

#include "battle/presentation/board/FomationInfoUI.h"
#include "battle/presentation/scene/IconLoaders.h"
#include "config/tables/upgrades/RogueData.h"
#include "ecs/components/UnitComponent.h"
#include "engine/scene/visuals/LabelView.h"
#include "engine/scene/visuals/SpriteView.h"
#include "kernel/ResPath.h"
#include "playerdata/progression/UserKingData_Utility.h"

namespace BoardPlates {
namespace {

void ShowWall(FomationInfoUI& plate, const UnitComponent& wall) {
  constexpr float kBarWidth = 117;
  constexpr float kGlintMargin = 0.05f;
  // Rounded up, so a wall with 0.2 health left reads 1 and not 0; below zero it reads 0. With 99.2
  // health and a shield of 20 the text is "100(20)".
  std::string text = ToText(std::max(CeilToInt(wall.hp), 0));
  if (wall.shield > 0) text += '(' + ToText(CeilToInt(wall.shield)) + ')';
  plate.hpText->SetText(text);
  plate.hpBar->SetFillAmount(wall.hp / wall.maxHp);

  const float shield = wall.shield / wall.maxHp;
  plate.shieldHpBar->SetFillAmount(shield);
  const Ptr<Node> glint = plate.shieldHpBarEffect->GetNode();
  // The glint marks the end of the shield bar and is hidden within 5% of either end. Its x counts
  // from the bar's middle: a share of 0.25 gives -0.25 * 117 = -29.25.
  glint->SetActive(shield >= kGlintMargin && shield <= 1 - kGlintMargin);
  glint->localPosition.x = (shield - 0.5f) * kBarWidth;
}

/// By how much a figure has changed since it was last shown. The first showing is no change.
int TakeChange(int& lastShown, int now) {
  // -1 stands for never shown. The new figure is stored at once, so a change is reported a single
  // time: going from 10 to 7 gives -3, and asking again with 7 gives 0.
  const int before = std::exchange(lastShown, now);
  return before == -1 ? 0 : now - before;
}

void ShowResources(FomationInfoUI& plate, const FormationComponent& board) {
  plate.coinText->SetText(ToText(board.coin));
  plate.manpowerText->SetText(ToText(board.manpower) + '/' + ToText(board.maxManpower));
  if (const int change = TakeChange(plate.oldCoin, board.coin)) plate.ShowCoinChange(change);
  // Follows the maximum, so spending manpower does not count as a change.
  if (const int change = TakeChange(plate.oldManpower, board.maxManpower)) plate.ShowManpowerChange(change);
  plate.SetManpowerPos(board.isEditorMode);
  plate.ShowSecondPlate(board.isEditorMode && board.isEditorMoreGear);
}

void ShowKingSkills(FomationInfoUI& plate, const FormationComponent& board) {
  bool hasSkill = false;
  for (const auto& pick : board.hasChooseList) {
    if (!pick->isSkill || pick->target != UserKingData_Utility::GetGroupKing()) continue;
    // Ready means below zero; at exactly 0 the text still counts seconds. The mask shows the share
    // still to wait, so 3 of 12 seconds fills a quarter.
    const bool isReady = pick->CD < 0;
    plate.maskImage->SetFillAmount(pick->CD / pick->CDTime);
    plate.skillCD->SetText(isReady ? "" : ToText(ToInt(pick->CD)) + 's');
    plate.skillLightBg->GetNode()->SetActive(isReady);
    // Only the first matching skill gets as far as loading its icon.
    if (std::exchange(hasSkill, true)) continue;
    if (const Ptr<const RogueData> row = RogueDataHandler::Instance().Find(pick->id))
      plate.skillIcon->GetNode()->GetOrAdd<UGUIIconLoader>()->LoadSprite(ResPath::GetItem_Hero(row->IconRes));
  }
  plate.skillBtn->SetActive(hasSkill);
}

}  // namespace

void Refresh(const BoardView& shown) {
  const auto wallPlate = BoardScene::Widget<FomationInfoUI>(shown.view.fomationWallHpUI);
  const Ptr<UnitComponent> wall = GameCore::World()->Get<UnitComponent>(shown.board.WallID);
  if (wallPlate && wall) ShowWall(*wallPlate, *wall);
  if (const auto plate = BoardScene::Widget<FomationInfoUI>(shown.view.fomationInfoUIID)) {
    ShowResources(*plate, shown.board);
    ShowKingSkills(*plate, shown.board);
  }
  BoardScene::SetShown(shown.view.sellBtnID, shown.view.showSellBtn);
}

// Whether the button shows at all hangs on showSellBtn; `open` swaps its two pictures and lifts
// the price clear of the held piece. The button's entity must exist, as its node is used
// unchecked.
void ShowSellButton(const FormationUIComponent& view, bool open) {
  constexpr float kPriceAtRest = 3.33f;
  constexpr float kPriceAbovePiece = 4.61f;
  BoardScene::SetShown(view.sellBtnID, view.showSellBtn);
  BoardScene::SetChildActive(view.sellBtnID, "SellBtn", !open);
  BoardScene::SetChildActive(view.sellBtnID, "SellBtn2", open);
  BoardScene::NodeOf(view.sellBtnID)->Find("Canvas")->localPosition = {0, 0, open ? kPriceAbovePiece : kPriceAtRest};
}

void ShowSellPrice(const FormationUIComponent& view, const FormatioRoleData& piece) {
  BoardScene::SetChildText(view.sellBtnID, "Canvas/HpText", ToText(SellPrice(piece)));
}

}  // namespace BoardPlates
