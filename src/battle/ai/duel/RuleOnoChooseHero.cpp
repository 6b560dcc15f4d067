// Opens a level of the duel: shows its enemies, offers three heroes, and waits for the player's choice.
#include "battle/ai/duel/DuelState.h"
#include "battle/board/pieces/BoardScene.h"
#include "battle/combat/waves/LevelEvoEnemyInfoComingData.h"
#include "battle/hud/DuelHeroPanel.h"
#include "battle/presentation/field/FormationEnemyComing.h"
#include "config/tables/stages/LevelEvoData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "ecs/factory/GameEnetityFactory.h"
#include "ecs/factory/PrefabName.h"
#include "engine/core/List.h"
#include "engine/core/Random.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/UnitCards.h"
#include "playerdata/progression/HeroGrowth.h"
#include "playerdata/progression/HeroUpgrades.h"
#include "ui/screens/battle/counters/InGameRestraintInfoUI.h"
#include "ui/screens/battle/duel/InGameOnoMainUI.h"
#include "views/UI_InGameOnoMainUI.h"
#include "views/UI_InGameRestraintInfoUI.h"
#include "views/UI_OnoChooseHeroBtn.h"

namespace {

// Enter draws the heroes and shows the banner, Visit opens the choice once the banner has had its
// time, and Exit clears the preview. Visit answers Failed for "not yet", until the HUD reports a
// chosen hero. The same object serves later levels, so Enter resets what belongs to one level.
class RuleOnoChooseHero : public DuelState {
  static constexpr int kHeroesOnOffer = 3;
  static constexpr float kBannerSeconds = 1;
  static constexpr Vec3 kPreviewPlace{0, 0, 16};

  void Enter() override {
    OnoComponent& duel = Duel();
    duel.powerTime = 0;
    duel.star = duel.nowStar = 1;
    duel.heroIDList = DrawHeroes();
    DuelHud().resetChoose = true;
    ShowBanner(*Screen().view, duel);
    // Has to run before isFrist is cleared, since the panel's texts depend on it.
    FillChoicePanel(*Screen().view->m_chooseHero, duel);
    isFrist = false;
    isChoiceOpen = false;
    waitTime = 0;
  }

  BTNodeResult Visit(float delta) override {
    // Once the choice is open the wait is no longer counted, so OpenChoice runs once per entry.
    if (!isChoiceOpen && HasWaited(kBannerSeconds, delta)) OpenChoice(Duel());
    if (!isChoiceOpen || !DuelHud().chooseHeroDone) return BTNodeResult::Failed;
    DuelHud().flashCard = true;
    // Set here and not in Enter, because full health depends on the hero that was chosen.
    // RuleOnoFight then updates both values during the bout.
    Duel().hp = Duel().maxhp = DuelHero::FullHealth(Duel().getCreatID());
    return BTNodeResult::Succeeded;
  }

  // Puts the hint panel's controllers back to their first page and removes the enemy preview that
  // OpenChoice made.
  void Exit() override {
    const Ptr<UI_RestraintInfo> hints = DuelHud().restraintInfoUI->view->m_info;
    hints->m_ShowWarn->SetIndex(0);
    hints->m_cBarOrWarn->SetIndex(0);
    BoardScene::Discard(effectID);
  }

  static std::vector<std::string> DrawHeroes() {
    // Each drawn hero leaves the pool, so the same row is not offered twice. The table must hold
    // at least three heroes, as the loop runs until three are drawn.
    HeroDataHandler::Rows pool = HeroDataHandler::Instance().GetAllHero();
    std::vector<std::string> drawn;
    while (Count(drawn) < kHeroesOnOffer) {
      const Ptr<const HeroData> hero = Random::Pick(pool);
      RemoveFirst(pool, hero);
      drawn.push_back(hero->ID);
    }
    return drawn;
  }

  static void ShowBanner(UI_InGameOnoMainUI& view, const OnoComponent& duel) {
    view.m_biglevelText->SetText(Lz().GetText("HolidayAdventureUI_01") + ToText(duel.nowLevel));
    view.m_ShowLevel->Play();
    view.m_isShowHeroInfo->SetIndex(0);
  }

  void FillChoicePanel(UI_OnoChooseHeroCom& panel, const OnoComponent& duel) const {
    // Card i shows hero i of heroIDList, so the panel's list needs three buttons in the same
    // order.
    for (int i = 0; i < kHeroesOnOffer; ++i)
      FillCard(Cast<UI_OnoChooseHeroBtn>(panel.m_list->ChildAt(i))->m_HeroCard, duel.heroIDList[i], duel);
    panel.m_isfirst->SetIndex(isFrist ? 0 : 1);
    panel.m_n16->SetText(Lz().GetText(isFrist ? "HolidayAdventureUI_03" : "HolidayAdventureUI_13"));
    panel.m_n24->SetText(ReplaceAll(Lz().GetText("TimeActivityRiskUI_004"), "[F1]", ToText(duel.herolevel)));

    DuelHeroPanel::ShowEnergy(*panel.m_energyBar, duel.nowEnergy, duel.maxEnergy);
  }

  static void FillCard(Ptr<UI_HeroCardType3> card, const std::string& heroId, const OnoComponent& duel) {
    UICommon_Utility::FreshHeroCard(card, heroId, duel.herolevel, duel.GetRare(), false);
    // The skin follows the duel's hero level, not the level the player has raised this hero to.
    const int skin = UserHeroData_Utility::GetHeroNormalChanges(heroId, duel.herolevel);
    card->m_icon->SetUrl(ResPath::GetItem_HeroUnit(HeroDataHandler::Instance().Get(heroId)->IconRes, skin));
    // The marks of the player's own hero mean nothing here.
    for (const auto& mark : {card->m_c1_DailyBuff, card->m_Start, card->m_isCanLvUp}) mark->SetIndex(0);
  }

  // Loads the level's waves, then shows them. The preview and the hints both read duel.waves, so
  // they come after the loop.
  void OpenChoice(OnoComponent& duel) {
    isChoiceOpen = true;
    // CurrentWave uses this as its index, so a new level starts again at its first enemy.
    duel.nowEnemyIndex = 0;
    duel.waves.clear();
    for (const Ptr<const HolidayLevelData> wave : DuelHero::Table().GetWaveDatas(duel.nowLevelId))
      duel.waves.push_back(std::make_shared<HolidayLevelData>(*wave));
    PreviewEnemies(duel);
    ShowCounterHints(duel);
    Screen().view->m_State->SetIndex(InGameOnoMainUI::kChoosing);
  }

  void PreviewEnemies(const OnoComponent& duel) {
    std::vector<LevelEvoEnemyInfoComingData> enemies;
    for (const auto& wave : duel.waves) {
      // One entry per wave: an enemy that appears in two waves is listed twice, each time with a
      // count of 1.
      const HeroData& row = *HeroDataHandler::Instance().Get(EnemyOf(*wave));
      enemies.push_back(
          {.enemyID = row.ID, .num = 1, .iconPath = ResPath::GetItem_Enemy(row.IconRes), .rare = row.rare});
    }
    // The ID is kept so that Exit can discard the preview, and it is also the way to the widget
    // that fills it.
    effectID =
        GameEnetityFactory::CreatEffect(PrefabName::Base_MyFormation_EnemyComingTip_EnemyComingMainTip, kPreviewPlace);
    const Ptr<FormationEnemyComing> preview = BoardScene::Widget<FormationEnemyComing>(effectID);
    preview->SetMainComTip(enemies);
    preview->ShowAnim();
  }

  /// The hints read a wave and a board, so the level's enemies and the offered heroes are put there.
  static void ShowCounterHints(const OnoComponent& duel) {
    LevelComponent& level = Battle::Level();
    // Folds the level's enemies into one made-up wave: three waves become a single one with three
    // group entries.
    const auto allEnemies = std::make_shared<LevelEvoData>();
    allEnemies->ID = "0";
    for (const auto& wave : duel.waves) allEnemies->Group.push_back(wave->Group.at(0));
    level.nowWave = 0;
    level.levelEvoDatas = {allEnemies};

    FormationComponent& board = Battle::Board();
    // The offered heroes replace those of the previous choice, or the hints would cover them too.
    board.heroList.clear();
    for (const std::string& id : duel.heroIDList) board.heroList.push_back(OfferedHero(id, duel));
    // Takes back the link to the gear that RuleOnoFight put in this cell for an earlier bout.
    board.gridList.at(0)->roleDataUuid = -1;

    DuelHud().restraintInfoUI->ResetPlay();
    DuelHud().restraintInfoUI->AddRestraintWarnInfo(level, board);
  }

  // Describes a hero as it would fight in the duel: level and star come from the duel, while the
  // rarity is the hero's own. The star also selects the ultimate skin.
  static std::shared_ptr<PlayerHerosData> OfferedHero(const std::string& id, const OnoComponent& duel) {
    using namespace UserHeroData_Utility;
    return std::make_shared<PlayerHerosData>(
        PlayerHerosData{.id = id,
                        .level = duel.herolevel,
                        .star = duel.GetRare(),
                        .rare = GetHeroRare(id),
                        .normalSkinLevel = GetHeroNormalChanges(id, duel.herolevel),
                        .spSkinLevel = GetHeroUltimateChanges(id, duel.GetRare())});
  }

  // Not reset in Enter, so it stays false for the later levels.
  bool isFrist = true;  ///< The match's first choice.
  bool isChoiceOpen = false;
  int effectID = -1;  ///< The preview of the enemies.
};

}  // namespace

REGISTER_NODE(RuleOnoChooseHero);
