// Builds a component from its blueprint.
#pragma once

#include "toolkit/package/Library.h"

namespace ui {

class Builder {
 public:
  using Maker = Ptr<Component> (*)();

  /// The classes to build for items, by their address by id.
  static ByName<Maker>& Classes();
  /// Leaves nothing behind if it throws.
  static Ptr<Component> Build(const Blueprint& blueprint, Vec2 size);

 private:
  Builder(const Blueprint& blueprint, Component& component) : blueprint(blueprint), component(component) {}

  void Run();
  void AddChild(const ChildPlan& plan);
  void AddTransition(const TransitionPlan& plan);
  void SettleGroups();
  void ConnectController(const ControllerPlan& plan, Controller& controller);
  void BindMembers();

  const Blueprint& blueprint;
  Component& component;
  std::vector<Widget*> children;  // In the blueprint's order, whatever their sorting order does to the component's.
};

}  // namespace ui
