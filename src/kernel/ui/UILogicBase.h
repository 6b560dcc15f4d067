// The base of every screen. A screen lives for the whole run; its view exists only while it is shown.
// Screens derive from GameScreen<View> (kernel/ui/GameScreen.h); docs/screens.md has an example.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace ui {
class Component;
class Widget;
}  // namespace ui

class UILogicBase : public Object {
 public:
  /// Builds the view unless it is there, then runs OnShow.
  virtual void Show();
  /// Disposes the view. Safe inside the view's own handlers, and on a hidden screen.
  virtual void Hide();
  virtual void Load();
  virtual void UnLoad();

  /// Creates the screen's children in the screen tree.
  virtual void InitSubUI() {}
  void AddSubUI(std::unique_ptr<UILogicBase> subUI) { subUIs.push_back(std::move(subUI)); }

  /// The view, whatever its class; null while there is none.
  Ptr<ui::Component> Page() const { return page.Get(); }

  std::vector<std::unique_ptr<UILogicBase>> subUIs;
  std::string uiName;
  bool jointOrder = true;  ///< Whether it can be the top screen.
  bool isShow = false;
  int order = 0;  ///< 0 is drawn on top.

 protected:
  /// The view has just been built: wire its buttons and set its fixed texts.
  virtual void OnLoad() {}
  /// After every Show, also when the view was there already.
  virtual void OnShow() {}
  /// The view is about to be disposed.
  virtual void OnUnLoad() {}
  /// Every frame while the screen is shown.
  virtual void Update() {}
  /// Every frame while it is not.
  virtual void UpdateHidden() {}

  /// Lets the fresh view pop in. With `dealBg` its first child, the backdrop, covers the screen throughout.
  void PopIn(bool dealBg = true);
  /// Adds a click listener that plays the click sound first.
  void OnClick(Ptr<ui::Widget> button, Action action);
  void HideOnClick(Ptr<ui::Widget> button);

  /// Puts a view on the UI root, at this screen's place in the drawing order and at the root's size.
  template <class View>
  View CreatUIViewByView(View view) {
    PlaceOnRoot(view);
    return view;
  }

  /// The owner for routines, tweens and listeners that must end with the view. `this` owns for the whole run.
  Scope whileLoaded;

 private:
  friend class MasterUI;
  friend class ScreenRegistry;

  void PlaceOnRoot(Ptr<ui::Component> view) const;
  virtual void ForgetView() {}

  Ptr<ui::Component> (*createView)(UILogicBase& screen) = nullptr;
  Ref<ui::Component> page;
  std::vector<Ref<ui::Widget>> closeHints;  ///< Those of the view, found as it was built.
};
