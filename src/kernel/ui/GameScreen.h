// How a screen is declared, registered and reached. See docs/screens.md.
#pragma once

#include <string_view>

#include "kernel/ui/MasterUI.h"
#include "kernel/ui/ScreenRegistry.h"
#include "kernel/ui/UILogicBase.h"

/// A screen with a typed view. The screen's header only needs to forward-declare the view's class.
template <class ViewClass>
class GameScreen : public UILogicBase {
 public:
  using View = ViewClass;

  /// Null while the screen is hidden.
  Ref<View> view;

 private:
  void ForgetView() final { view = nullptr; }
};

/// Stands once in a screen's .cpp file, outside any namespace.
#define REGISTER_SCREEN(Class) [[maybe_unused]] static const bool kRegistered##Class = ScreenRegistry::Add<Class>()

/// The screen, shown or not.
template <class T>
Ptr<T> GetUI() {
  return static_cast<T*>(MasterUI::Instance().GetUI(T::UIName).Get());
}

/// The screen if it is shown, else null.
template <class T>
Ptr<T> ShownUI() {
  const Ptr<T> screen = GetUI<T>();
  return screen && screen->isShow ? screen : nullptr;
}

/// Shows the screen and returns it, to be filled: `ShowUI<WaitUI>()->Init(...)`.
template <class T>
Ptr<T> ShowUI() {
  MasterUI::Instance().UI_Show(T::UIName);
  return GetUI<T>();
}

template <class T>
void HideUI() {
  MasterUI::Instance().UI_Hide(T::UIName);
}
