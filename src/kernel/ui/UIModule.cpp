/*
 * Brings up the toolkit, builds the screen tree and hands it to the list that serves all requests
 * by name. Views are built only when a screen is loaded, so the icon loader, translator and view
 * classes must be set by the end of Init, before the first one opens. The scale and offset found
 * while fitting the root are used later to convert between screen pixels and UI coordinates.
 */
#include "kernel/ui/UIModule.h"

#include "config/ConfigModule.h"
#include "config/tables/text/LocalizationData.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/core/JsonFile.h"
#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "engine/input/Screen.h"
#include "engine/text/Fonts.h"
#include "kernel/ui/MyIconLoader.h"
#include "kernel/ui/RootUI.h"
#include "kernel/ui/ScreenRegistry.h"
#include "toolkit/Packages.h"
#include "toolkit/Root.h"
#include "views/Binders.h"

namespace {

constexpr Vec2 kDesignSize{720, 1280};
constexpr Vec2 kWideDesignSize{720, 1360};
constexpr float kWideBelowRatio = 1.53f;
constexpr std::string_view kBaseFont = "Kestrune";

/// The content's own list, which its check also holds every language's texts against.
std::string FontFor(std::string_view language) {
  using FontsByLanguage = OrderedMap<std::string, std::string>;
  // Read once per run. If the list cannot be loaded it stays empty, and every language gets the
  // base font.
  static const FontsByLanguage fonts =
      json::Load<FontsByLanguage>(Assets::Root() / "font-languages.json").value_or(FontsByLanguage{});
  const Ptr<const std::string> found = fonts.Find(language);
  return found ? *found : std::string(kBaseFont);
}

void BindViewClasses() {
  InGameUIBinder::BindAll();
  NewYearUIBinder::BindAll();
  TimeActivityTwoUIBinder::BindAll();
  BaseUIBinder::BindAll();
}

}  // namespace

void UIModule::Init() {
  ui::AddPackage("BaseUI/BaseUI");
  FontLoad();
  FitRootToScreen();
  rootUI = ScreenRegistry::CreatUINode<RootUI>();
  // CreatUINode has built the children at every level by now, so one pass lists the whole tree.
  masterUI.CreatUIList(*rootUI);
  ui::Loader::SetFactory(ui::Widget::Make<MyIconLoader>);
  ui::SetTranslator([](std::string_view key) { return Lz().GetText(key); });
  BindViewClasses();
  InitOver();
}

void UIModule::FitRootToScreen() {
  ui::Root& root = ui::Root::Instance();
  root.SetContentScale(kDesignSize, ui::Root::Match::Width);
  aspectRatio = root.Height() / root.Width();
  if (aspectRatio >= kWideBelowRatio) return;

  // With a ratio of 4 to 3, the height is set to 1360 units, which makes the width 1020. The 720
  // units of the design are centred, with an offset of (1020 - 720) / 2 = 150.
  root.SetContentScale(kWideDesignSize, ui::Root::Match::Height);
  // Must be read before SetSize narrows the root to the design width, which would make the offset
  // 0.
  uiXOffset = (root.Width() - kWideDesignSize.x) / 2;
  root.SetX(uiXOffset * root.ScaleFactor());
  root.SetSize(kWideDesignSize);
}

void UIModule::FontLoad() {
  const bool onWebHost = ConfigModule::Instance()->Platform_IsWx();
  if (onWebHost) Console::Debug("字体加载---------{}", kBaseFont);
  Fonts::SetDefault(onWebHost ? kBaseFont : FontFor(Settings().language));
}

void UIModule::AddPackage(std::string_view path) {
  // Packages are registered by base path: "Home/Home_fui.bytes" becomes "Home/Home".
  const std::string package = ReplaceAll(path, "_fui.bytes", "");
  Console::Debug("[加载ui包]:{}", package);
  ui::AddPackage(package);
}

bool UIModule::IsShown(std::string_view uiName) const {
  const Ptr<UILogicBase> screen = GetUI(uiName);
  return screen && screen->isShow;
}

void UIModule::AddShowUIAnimation(Ptr<ui::Component> view, bool dealBg) {
  constexpr float kSeconds = 0.25f;
  constexpr float kCoveringScale = 1000;
  const Ref<ui::Widget> backdrop = dealBg && view->ChildCount() > 0 ? view->ChildAt(0) : nullptr;
  if (backdrop) {
    backdrop->SetPivot({0.5f, 0.5f});
    // The backdrop's scale multiplies with the view's, which starts at 0. When the view has
    // reached 0.01, the backdrop is already at 10 times its size and hides what lies behind.
    backdrop->SetScale(kCoveringScale, kCoveringScale);
  }
  view->SetPivot({0.5f, 0.5f});
  view->SetScale(0, 0);
  view->TweenScale({1, 1}, kSeconds).Easing(Ease::BackOut).OnComplete([view, backdrop] {
    // The view is at full size now, so the backdrop needs no enlargement, and the centre pivot
    // used for growing is given up.
    if (backdrop) backdrop->SetScale(1, 1);
    view->SetPivot({0, 0});
  });
}

// With a scale of 1.5 and an offset of 150, a flipped pixel position of (375, 300) becomes (250,
// 200) and then (100, 200).
Vec2 UIModule::ScreenPosToUiScreenPosition(Vec2 screenPosition) const {
  return Screen::FlipY(screenPosition) / ui::Root::Instance().ScaleFactor() - Vec2(uiXOffset, 0);
}

// Undoes the steps above in reverse order: offset, scale, flip. A change to one of the two needs
// its mirror in the other.
Vec2 UIModule::UiScreenPosToScreenPosition(Vec2 uipos) const {
  return Screen::FlipY((uipos + Vec2(uiXOffset, 0)) * ui::Root::Instance().ScaleFactor());
}
