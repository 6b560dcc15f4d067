// Prepares the toolkit, owns the screen tree, and opens and closes screens by name.
// Where the screen's class is known, ShowUI<T>() and its kin (kernel/ui/GameScreen.h) are shorter.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "kernel/ModuleBase.h"
#include "kernel/ui/MasterUI.h"
#include "kernel/ui/UILogicBase.h"

class UIModule : public Module<UIModule> {
 public:
  UIModule() : Module("UI模块") {}

  void Init() override;
  void ModuleUpdate() override { masterUI.Update(); }

  /// Chooses the default font for the current language.
  void FontLoad();
  /// Registers a package by the address of its description.
  void AddPackage(std::string_view path);

  void ShowUI(std::string_view uiName) { masterUI.UI_Show(uiName); }
  void HideUI(std::string_view uiName) { masterUI.UI_Hide(uiName); }
  void HideAllUI() { masterUI.UI_ALLHide(); }
  Ptr<UILogicBase> GetUI(std::string_view uiName) const { return masterUI.GetUI(uiName); }
  bool IsShown(std::string_view uiName) const;
  Ptr<UILogicBase> GetNowTopUI() const { return masterUI.GetNowTopUI(); }
  std::string GetNowTopUIName() const { return masterUI.GetNowTopUIName(); }
  MasterUI& GetMasterUI() { return masterUI; }

  bool IsPad() const { return aspectRatio < 1.5f; }
  bool isLongScreen() const { return aspectRatio > 2.0f; }

  /// Lets a fresh view pop in. With `dealBg` its first child, the backdrop, covers the screen throughout.
  void AddShowUIAnimation(Ptr<ui::Component> view, bool dealBg);

  /// Between screen pixels, with y upwards, and the UI root's coordinates, with y downwards.
  Vec2 ScreenPosToUiScreenPosition(Vec2 screenPosition) const;
  Vec2 UiScreenPosToScreenPosition(Vec2 uipos) const;

  float aspectRatio = 0;  ///< The screen's height over its width.
  float uiXOffset = 0;    ///< On wide screens, the room left of the design area.

 private:
  void FitRootToScreen();

  std::unique_ptr<UILogicBase> rootUI;
  MasterUI masterUI;
};
