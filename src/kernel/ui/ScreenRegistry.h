// The screens that this program contains, by name. Each adds itself with REGISTER_SCREEN.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "kernel/ui/UILogicBase.h"

class ScreenRegistry {
 public:
  template <class T>
  static bool Add() {
    Add(T::UIName, CreatUINode<T>);
    return true;
  }

  /// Null for a name that no class has registered.
  static std::unique_ptr<UILogicBase> Create(std::string_view name);
  static std::vector<std::string_view> Names();

  /// A new, hidden screen, with its children.
  template <class T>
  static std::unique_ptr<UILogicBase> CreatUINode() {
    std::unique_ptr<UILogicBase> screen = std::make_unique<T>();
    screen->uiName = T::UIName;
    if constexpr (requires { typename T::View; }) screen->createView = CreateView<T>;
    screen->InitSubUI();
    return screen;
  }

 private:
  using Factory = std::unique_ptr<UILogicBase> (*)();
  static void Add(std::string_view name, Factory factory);

  template <class T>
  static Ptr<ui::Component> CreateView(UILogicBase& screen) {
    return static_cast<T&>(screen).view = T::View::CreateInstance();
  }
};
