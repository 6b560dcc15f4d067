// What the lobby guides do over and over: point at a widget, explain it, report, and pay for the guided action.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "kernel/ui/GameScreen.h"
#include "lobby/tutorials/lobby/LobbyGuide.h"

namespace ui {
class List;
class Widget;
}  // namespace ui

namespace LobbyGuides {

/// The screen's view while the screen is shown, else null.
template <class Screen>
Ptr<typename Screen::View> ViewOf() {
  const Ptr<Screen> screen = ShownUI<Screen>();
  return screen ? Ptr<typename Screen::View>(screen->view) : nullptr;
}

bool IsShown(std::string_view screen);
bool IsOverlayShown();

/// A step's wait: that screen is on top. The name must outlive the guide: a literal, or a static.
std::function<bool(const Call&)> OnTop(std::string_view screen);
/// A step's wait: the lobby's own screen is on top; the heroes' page; the draws' page.
bool IsCoverTop(const Call& call);
bool IsHeroesTop(const Call& call);
bool IsDrawsTop(const Call& call);
/// A step's wait: the reward pop-up is up.
bool IsRewardShown(const Call&);
/// A step's wait: the reward pop-up is gone.
bool IsRewardGone(const Call&);
/// A step's act: the overlay closes, and the guide goes on to that step.
std::function<Next(Call&)> CloseAndGo(int step);
/// A step's act that only moves the guide on to that step.
std::function<Next(Call&)> GoOn(int step);

/// A widget's box on the UI root as laid out: what a pop-up's opening motion or a pressed button's squash does to it
/// for the moment does not count, the scrolling of the lists around it does.
struct Box {
  Vec2 centre{0, 0};
  Vec2 size{0, 0};
};
Box RestingBox(const ui::Widget& widget);

/// The cut-out on the widget, moved and grown by so much.
void MaskOn(const ui::Widget& target, Vec2 offset = {0, 0}, Vec2 grow = {0, 0});
/// The cut-out on one of the bottom bar's tabs (a LobbyTab). False while the bar is hidden.
bool MaskOnTab(int tab);
/// A step's act: the finger on a tab with its tip above it, and on to that step; first the report, if one is named.
std::function<Next(Call&)> PointAtTab(int tab, std::string_view tipKey, int step, std::string_view event = {});
/// The cut-out on the child of a list at that place, with its scrolling by touch off. False if there is no such
/// child.
bool MaskOnListItem(ui::List& list, int index, Vec2 offset = {0, 0}, Vec2 grow = {0, 0});
void SetTouchScrolling(ui::List& list, bool isOn);

/// How far below the finger the tip of the hero screen's castle and gear buttons goes: above them it would hide the
/// top bar and the castle's level, which those buttons lie close under.
constexpr float kTipBelowHeroPanelButtons = 250;

/// The finger on the cut-out's centre, the tip so far below it (above, if negative), and the rest dimmed a little.
void PointerTip(std::string_view tipKey, float belowFinger, float dimming = 0.25f);
/// The tip so far below the finger, and nothing else.
void Tip(std::string_view tipKey, float belowFinger);

/// The analytics event of a lobby guide.
void Report(std::string_view event);

/// Grants what is missing of `needed` of the item.
void TopUp(std::string_view itemType, int needed);
void Grant(const std::string& rewardKey);

}  // namespace LobbyGuides
