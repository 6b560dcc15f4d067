/*
 * Shows the king's skill and the heroes he helps, placed above the wall. Icons and texts are
 * filled once, in the first refresh that finds a king; later ones update position, visibility and
 * cooldown. Which heroes are lit is worked out only when triggerFreshKingBuffList asks for it. The
 * flags and the timer live in the HUD and board components, so nothing is kept here between calls.
 */
#include "battle/hud/KingPanel.h"

#include "battle/board/cells/BoardCells.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "ecs/components/FormationComponent.h"
#include "ecs/components/MainInGameUIComponent.h"
#include "ecs/components/UnitComponent.h"
#include "ecs/core/EcsWorld.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "playerdata/progression/HeroUpgrades.h"
#include "ui/screens/battle/hud/InGameInteractUI.h"
#include "ui/screens/battle/hud/PieceInfo.h"
#include "views/UI_InGameInteractUI.h"
#include "views/UI_KingAddBuffBtn.h"

namespace {

// The values are page numbers of the button's m_cMode.
enum KingSkillPage { kCoolingDown, kReady, kJustUsed };
constexpr float kJustUsedSeconds = 2;
constexpr float kSkillAboveWall = 60;
constexpr float kHeroesAboveWall = 80;

void FillHelpedHeroes(ui::List& list, const std::vector<std::string>& heroIds) {
  // The renderer keeps its own copy of the ids, because the list holds on to it after this
  // function has returned.
  list.SetRenderer<UI_KingAddBuffBtn>([heroIds](int index, Ptr<UI_KingAddBuffBtn> cell) {
    const Ptr<const HeroData> hero = HeroDataHandler::Instance().Get(heroIds.at(index));
    if (!hero) return;
    cell->m_icon->SetUrl(
        ResPath::GetItem_HeroUnit(hero->IconRes, UserHeroData_Utility::GetHeroNormalChanges(hero->ID)));
  });
  list.SetItemCount(Count(heroIds));
}

void FillKingSkill(UI_kingSkillBtn& button, const UnitComponent& king) {
  const std::string icon = ResPath::GetItem_KingSkill(HeroDataHandler::Instance().Get(king.heroId)->IconRes);
  button.m_info->SetText(Lz().GetText_Hero_SkillName(king.heroId));
  button.m_icon->SetUrl(icon);
  button.m_icon1->SetUrl(icon);
}

// justUsedTime is refilled for as long as the skill is ready. Once a use starts the cooldown, it
// therefore has two seconds to run down on the just-used page before the countdown is shown.
void ShowKingCooldown(UI_kingSkillBtn& button, const UnitComponent& king, float& justUsedTime) {
  if (king.skillCd <= 0) {
    button.m_cMode->SetIndex(kReady);
    justUsedTime = kJustUsedSeconds;
  } else if (justUsedTime > 0) {
    button.m_cMode->SetIndex(kJustUsed);
    justUsedTime -= MyTime::deltaTime() * static_cast<float>(MyTime::updateTime);
  } else {
    button.m_cMode->SetIndex(kCoolingDown);
    // Rounds down, so 4.9 seconds read "4s" and the last second reads "0s".
    button.m_cdText->SetText(ToText(FloorToInt(king.skillCd)) + "s");
    button.m_bar->SetFillAmount(king.skillCd / king.skillMaxCd);
  }
}

// A cell knows its piece only by uuid, so the piece is looked up in roleList. A cell without one
// does not match.
bool StandsOnBoard(const FormationComponent& board, std::string_view heroId) {
  return std::ranges::any_of(board.gridList, [&](const CellPtr& cell) {
    const PiecePtr piece = FormatioUtility::GetRoleDataByUUID(board.roleList, cell->roleDataUuid);
    return piece && piece->creatID == heroId;
  });
}

void LightHelpedHeroes(ui::List& list, const FormationComponent& board) {
  // The shorter of the two lengths is the limit, so neither the cells nor the ids are read past
  // their end.
  for (int index = 0; index < std::min(list.ItemCount(), Count(board.helpHeroList)); ++index) {
    UI_KingAddBuffBtn& cell = *Cast<UI_KingAddBuffBtn>(list.CellOf(index));
    const bool isHelped = StandsOnBoard(board, board.helpHeroList[index]);
    // Plays only on the change from unlit to lit. It has to read the page before the next line
    // overwrites it.
    if (isHelped && cell.m_buffOk->Index() == 0) cell.m_showok->Play();
    cell.m_buffOk->SetIndex(isHelped);
  }
}

}  // namespace

void RefreshKingPanel(EcsWorld& world, FormationComponent& board, MainInGameUIComponent& hud, float wallY) {
  UI_InGameInteractUI& view = *hud.interactUI->view;
  const Ptr<UnitComponent> king = world.Get<UnitComponent>(board.KingPrefabId);
  // Both parts give way while a piece's info is open, and the heroes are shown only during
  // editing.
  const bool isShown = king && !IsPieceInfoOpen();
  view.m_kingSkill->SetVisible(isShown);
  view.m_buffList->SetVisible(isShown && board.isEditorMode);
  if (!king) return;

  // The exchange marks the panel as filled. It is reached only with a king present, so a king who
  // appears late still gets his icons.
  if (!std::exchange(hud.initKingUI, true)) {
    FillHelpedHeroes(*view.m_buffList, board.helpHeroList);
    FillKingSkill(*view.m_kingSkill, *king);
    board.triggerFreshKingBuffList = true;  // A resumed battle has pieces on its board already.
  }
  // Subtracting moves up the screen: with the wall at 500 the skill sits at 440 and the heroes at
  // 420.
  view.m_kingSkill->SetY(wallY - kSkillAboveWall);
  view.m_buffList->SetY(wallY - kHeroesAboveWall);
  ShowKingCooldown(*view.m_kingSkill, *king, hud.kingUIUnbindTime);
  if (std::exchange(board.triggerFreshKingBuffList, false)) LightHelpedHeroes(*view.m_buffList, board);
}
