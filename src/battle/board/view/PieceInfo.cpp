/*
 * Fills the info panel for one piece. ShowRoleInfo resets the panel, describes the piece as a fun
 * gear or as an ordinary gear, then adds pictures and price. The reset must come first: the panel
 * is reused, and the two branches write only what applies to their piece. A real hero passes
 * through DescribeGear as well, which hands on to DescribeHero at its end.
 */
#include "battle/board/view/PieceInfo.h"

#include "battle/board/pieces/GearCards.h"
#include "config/tables/gears/FunGearData.h"
#include "config/tables/text/LocalizationData.h"
#include "config/tables/units/HeroData.h"
#include "engine/core/List.h"
#include "kernel/ResPath.h"
#include "kernel/ui/common/CommonTexts.h"
#include "kernel/ui/common/InfoPanel.h"
#include "playerdata/draws/UserFunGearData_Utility.h"
#include "views/UI_FormationUI.h"

namespace PieceInfo {
namespace {

void ResetPanel(UI_FormationInfo& panel) {
  // Undoes MakeWayFor, which may have left the panel transparent.
  panel.SetAlpha(1);
  for (const auto& pages : {panel.m_isUnit, panel.m_cSkill, panel.m_cInft}) pages->SetIndex(0);
  panel.m_kzgroup->SetVisible(false);
  panel.m_levelText->SetText("");
  UICommon_Utility::GearRelatedColorText(panel.m_name, 1);
}

void ShowRate(UI_FormationInfo& panel, float rate) {
  // A rate of 0 hides the whole group; a negative one still shows.
  panel.m_speedCom->SetVisible(rate != 0);
  panel.m_cSpeedText->SetText(UICommon_Utility::RateText(rate));
}

void DescribeFunGear(UI_FormationInfo& panel, const FormatioRoleData& piece) {
  const FunGearDataHandler& table = FunGearDataHandler::Instance();
  const FunGearData& gear = *table.Get(piece.creatID);
  const bool isSlow = table.IsSlowGear(gear.ID);
  // A gear of type kPreGearType has a level only if the piece carries the corner mark; other types
  // have one regardless.
  const bool hasLevel = gear.Type != kPreGearType || piece.isRLevelCorner;
  const std::string wheel = isSlow ? "GearSlow_" + ToText(piece.star) : "GearFun";
  // Slow gears come first, whatever else they are. The rest get the full page if they have a level
  // or a rate of their own, and the simple page otherwise.
  panel.m_GearType->SetPage(isSlow ? "SpeedAndSlowGear" : hasLevel || gear.CreatSpeed != 0 ? "FunGear" : "simple");
  // The manpower picture wins over the wheel, which for a slow gear depends on its star: star 2
  // gives "GearSlow_2".
  panel.m_gearIcon->SetUrl(ResPath::GetItem_Common(table.IsManpowerGear(gear.ID) ? "GearManpower" : wheel));
  // The sign is turned, so a grade worth 2 is shown as -2.
  if (isSlow) panel.m_GearRareText->SetText(ToText(-SpeedOfGrade(piece.creatTargetRare)));
  if (hasLevel) panel.m_levelText->SetText(UICommon_Utility::LevelText(piece.creatTargetLevel));
  panel.m_name->SetText(Lz().GetText_FunGear_Name(gear.ID));
  UICommon_Utility::GearRelatedColorText(panel.m_name, gear.rare);
  ShowRate(panel, gear.CreatSpeed);

  const std::string info = UserFunGearData_Utility::GetFunGearsInfo(
      gear.ID, false, piece.creatTargetF1, piece.creatTargetF2, piece.creatTargetF3, piece.creatTargetF4);
  // Gears of this kind have one more placeholder, which is filled from the piece's own freeF1 and
  // not from its four target numbers.
  panel.m_info->SetText(gear.Fun == GearFun::Crump ? ReplaceAll(info, "[Fx]", ToText(piece.freeF1)) : info);
}

void ShowBoostedRate(UI_FormationInfo& panel, const HeroData& hero, const FormationComponent& board) {
  // Doubled speed takes precedence: a hero on both lists gets page 2 and a rate of, say, 1 instead
  // of 0.5. A hero on the manpower list alone keeps its rate, and one on neither list stays on
  // page 0 from ResetPanel.
  const bool doubles = Contains(board.advGearSpeedHero, hero.ID);
  if (doubles || Contains(board.advManpowerHero, hero.ID)) {
    panel.m_cInft->SetIndex(doubles ? 2 : 1);
    panel.m_finfo4->SetText(Lz().GetText(doubles ? "InGameUI_033" : "InGameUI_032"));
  }
  ShowRate(panel, doubles ? hero.CreatSpeed * 2 : hero.CreatSpeed);
}

std::string_view BoostLabelOf(int advBuffType) {
  // Zero or less means no boost and gives an empty label; types above 2 share the last one.
  if (advBuffType <= 0) return {};
  return advBuffType == 1 ? "HeroUI_015" : advBuffType == 2 ? "DailyBuffUI_011" : "DailyBuffUI_010";
}

void DescribeHero(UI_FormationInfo& panel, const HeroData& hero, const FormatioRoleData& piece,
                  FormationComponent& board) {
  constexpr int kTrialSkills = 2;
  const int level = LevelOfUnits(piece);
  const int rare = RarityOfUnits(piece);
  InfoPanel::ShowHeroTitle(panel, hero, level);
  ShowBoostedRate(panel, hero, board);
  InfoPanel::ShowHeroFigures(panel, hero.ID, level, rare);
  InfoPanel::ShowCounteredClass(panel, hero.Restraint);

  const auto skills = UI_MainGUtility::SetHeroSkillRogueText(piece.creatID, board.advRogue, level, rare,
                                                             piece.setDefskills ? kTrialSkills : -1);
  // The callback can run after this frame, so it keeps a Ref to the board and not the reference.
  // Once the board is gone the type counts as 0 and the label is empty.
  InfoPanel::ShowSkills(panel, skills, [live = Ref<FormationComponent>(&board)](std::string_view rogueId) {
    return BoostLabelOf(live ? live->GetAdvBuffType(rogueId) : 0);
  });
}

void DescribeGear(UI_FormationInfo& panel, const FormatioRoleData& piece, FormationComponent& board) {
  // A piece without creatID is a plain speed gear and takes its name and text from that id.
  const std::string id = piece.creatID.empty() ? PieceId::SpeedGear : UnitIdOf(piece);
  panel.m_GearType->SetPage(piece.creatID.empty() ? "SpeedAndSlowGear" : "HeroAndFunGear");
  panel.m_GearRareText->SetText(ToText(SpeedOfGrade(piece.star)));
  panel.m_gearIcon->SetUrl(ResPath::GetItem_Common("Gear_" + ToText(piece.star)));
  panel.m_name->SetText(Lz().GetText_Hero_Name(id));

  std::string info = Lz().GetText_Hero_Info(id);
  int number = 0;
  // Fills [F1] to [F4] in list order: with creatTargetF1 at 5, "[F1]" becomes 5. A placeholder
  // that the text lacks changes nothing.
  for (const float value : {piece.creatTargetF1, piece.creatTargetF2, piece.creatTargetF3, piece.creatTargetF4})
    info = ReplaceAll(info, "[F" + ToText(++number) + "]", ToText(value));
  panel.m_info->SetText(info);
  // The row is used unchecked, so the id of a real hero must be in the hero table.
  if (piece.isRealHero) DescribeHero(panel, *HeroDataHandler::Instance().Get(id), piece, board);
}

/// One picture for each unit of a batch; the panel's page says how many show.
void ShowPictures(UI_FormationInfo& panel, const FormatioRoleData& piece) {
  // Below the top star the page is the star less one, so star 2 gives page 1; from the top star on
  // it is page 0 again.
  panel.m_countType->SetIndex(piece.star < kTopStar ? piece.star - 1 : 0);
  // An empty url is still set, or else the pictures of the piece shown before would remain.
  const std::string url = IconOf(piece).empty() ? "" : ResPath::GetItem_Hero(IconOf(piece));
  for (const auto& picture : {panel.m_icon, panel.m_icon1, panel.m_icon2, panel.m_icon3}) picture->SetUrl(url);
}

void ShowPrice(UI_FormationInfo& panel, const FormatioRoleData& piece, int coins) {
  // The order is that of the pages of m_isShowCoin, since the values are used as its index.
  enum { kCoins, kOwned, kVideo, kCoupon };
  panel.m_needCoinText->SetText(ToText(piece.needCoin));
  // Page 1 marks a price out of reach: 30 coins against a price of 50. A piece that is paid for
  // with a video never gets it, and shows a coupon instead if the player has one.
  panel.m_ShowBg->SetIndex(!piece.needVideo && coins < piece.needCoin);
  if (piece.needVideo)
    panel.m_isShowCoin->SetIndex(Wallet::OfPlayer().coupons > 0 ? kCoupon : kVideo);
  else
    panel.m_isShowCoin->SetIndex(piece.needCoin == 0 ? kOwned : kCoins);
}

}  // namespace

void ShowRoleInfo(const BoardView& shown, const FormatioRoleData& piece) {
  const Ptr<UI_FormationUI> screen = shown.Screen();
  // With information banned the panel is left as it stands, not hidden.
  if (!screen || shown.board.banShowInfo) return;
  UI_FormationInfo& panel = *screen->m_heroInfo;
  screen->m_isShowHeroInfo->SetIndex(1);
  ResetPanel(panel);
  if (piece.isFunGear)
    DescribeFunGear(panel, piece);
  else
    DescribeGear(panel, piece, shown.board);
  ShowPictures(panel, piece);
  ShowPrice(panel, piece, shown.board.coin);
}

void MakeWayFor(const BoardView& shown, Vec2 finger) {
  UI_FormationInfo& panel = *shown.Screen()->m_heroInfo;
  // y grows downwards, so this holds for a finger anywhere above the panel's lower edge: with Y
  // 100 and height 300, a finger at 350 hides it and one at 420 does not. The screen must be open.
  panel.SetAlpha(shown.Screen()->GlobalToLocal(finger).y < panel.Y() + panel.Height() ? 0 : 1);
}

void HideAllInfo(const BoardView& shown) {
  // The chosen cell is forgotten even when the screen has already gone.
  shown.view.nowChooseGridID = -1;
  if (const Ptr<UI_FormationUI> screen = shown.Screen()) screen->m_isShowHeroInfo->SetIndex(0);
}

}  // namespace PieceInfo
