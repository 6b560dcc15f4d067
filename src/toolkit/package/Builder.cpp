/*
 * Turns a blueprint into a live component. Build makes the root object and Run fills it in a fixed
 * order: controllers, children and transitions first, then setters, group layout, page values and
 * members, since later steps look up what earlier ones made. A child that is itself a component
 * goes back through Build. Plans refer to children by index, so `children` has to stay in step
 * with the blueprint's list.
 */
#include "toolkit/package/Builder.h"

#include "engine/core/List.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Controller.h"
#include "toolkit/Graph.h"
#include "toolkit/Group.h"
#include "toolkit/List.h"
#include "toolkit/Loader.h"
#include "toolkit/MovieClip.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/RichTextField.h"
#include "toolkit/TextInput.h"
#include "toolkit/Transition.h"
#include "toolkit/View.h"

namespace ui {
namespace {

Ptr<Widget> MakePlain(Kind kind) {
  switch (kind) {
    case Kind::Image: return Widget::Make<Image>();
    case Kind::Clip: return Widget::Make<MovieClip>();
    case Kind::Text: return Widget::Make<TextField>();
    case Kind::RichText: return Widget::Make<RichTextField>();
    case Kind::Input: return Widget::Make<TextInput>();
    case Kind::Loader: return Loader::Create();
    case Kind::Graph: return Widget::Make<Graph>();
    case Kind::Group: return Widget::Make<Group>();
    case Kind::Component: return Widget::Make<Component>();
    case Kind::Button: return Widget::Make<Button>();
    case Kind::Combo: return Widget::Make<ComboBox>();
    case Kind::Bar: return Widget::Make<ProgressBar>();
    case Kind::List: return Widget::Make<List>();
  }
  return nullptr;
}

}  // namespace

ByName<Builder::Maker>& Builder::Classes() {
  static ByName<Maker> classes;
  return classes;
}

Ptr<Component> Builder::Build(const Blueprint& blueprint, Vec2 size) {
  const auto registered = Classes().find(blueprint.url);
  // A class registered for the item's address wins over the plain class of its kind. Without one,
  // the kind must be a component kind.
  const Ptr<Component> component =
      registered != Classes().end() ? registered->second() : Cast<Component>(MakePlain(blueprint.kind));
  try {
    // The component keeps this pointer, and its controllers' callbacks refer to plans inside the
    // blueprint, so the blueprint must outlive it.
    component->source = &blueprint;
    // Has to come before Run, where children's sizes are worked out from the room they are given.
    component->SetSize(size);
    Builder(blueprint, *component).Run();
  } catch (const std::exception&) {
    component->Dispose();
    throw;
  }
  return component;
}

void Builder::Run() {
  for (const ControllerPlan& plan : blueprint.controllers) {
    component.controllers.push_back(std::make_unique<Controller>(plan.name, plan.pages));
  }
  for (const ChildPlan& plan : blueprint.children) AddChild(plan);
  for (const TransitionPlan& plan : blueprint.transitions) AddTransition(plan);

  for (int i = 0; i < Count(children); ++i) {
    for (const Setter& set : blueprint.children[i].setters) set(*children[i]);
  }
  SettleGroups();
  component.OnBuilt();
  for (const Setter& set : blueprint.setters) set(component);
  // Connecting applies the current page at once, so this follows the plain setters and page values
  // win over them.
  for (int i = 0; i < Count(blueprint.controllers); ++i)
    ConnectController(blueprint.controllers[i], *component.controllers[i]);
  for (int i = 0; i < Count(blueprint.transitions); ++i) {
    if (blueprint.transitions[i].playsAtOnce) component.transitions[i]->Play();
  }
  BindMembers();
}

void Builder::AddChild(const ChildPlan& plan) {
  Widget* const holder = plan.holder == kSelf ? nullptr : children[plan.holder];
  // A box with anchor size (0.5, 1) and extra size (10, 0) in a room of 200 x 100 comes out as 110
  // x 100. The holder's own plan must have come earlier, or it would not be in `children` yet.
  const Vec2 size = plan.box.SizeIn(Box::Frame(holder, component).Size());
  const Ptr<Widget> child = plan.inside ? Ptr<Widget>(Build(*plan.inside, size)) : MakePlain(plan.kind);
  child->name = plan.name;
  child->SetPlaced(plan.placed);
  children.push_back(child);
  // The box is relative to the holder or parent, so the child joins both before it is applied.
  component.AddChild(child);
  if (holder) holder->Hold(*child);
  plan.box.Apply(*child);
}

void Builder::AddTransition(const TransitionPlan& plan) {
  Transition& transition = *component.transitions.emplace_back(std::make_unique<Transition>(plan.name));
  transition.SetDefaultTimes(plan.times);
  for (const auto& [child, track] : plan.parts)
    transition.AddTrack(child == kSelf ? &component : children[child], track);
}

/// Inner groups first: their bounds go into the outer ones'.
void Builder::SettleGroups() {
  // A holder's index is lower than those of what it holds, so counting down reaches the inner
  // groups first.
  for (int i = Count(children) - 1; i >= 0; --i) {
    const ChildPlan& plan = blueprint.children[i];
    if (plan.kind == Kind::List) static_cast<List*>(children[i])->EnsureLayout();
    if (plan.kind == Kind::Group) static_cast<Group*>(children[i])->EnsureLayout();
    if (plan.wrapsMembers) static_cast<Group*>(children[i])->WrapMembers();
  }
}

void Builder::ConnectController(const ControllerPlan& plan, Controller& controller) {
  if (plan.rules.empty()) return;
  std::vector<Ref<Widget>> targets;
  for (const PageRule& rule : plan.rules) targets.emplace_back(rule.child == kSelf ? &component : children[rule.child]);
  // Targets run parallel to the plan's rules. They are weak, as a child may be gone when the page
  // changes; its rule is then skipped.
  const auto apply = [&plan, &controller, &owner = component, targets = std::move(targets)] {
    for (size_t i = 0; i < targets.size(); ++i) {
      if (targets[i].IsAlive()) plan.rules[i].apply(controller, owner, *targets[i]);
    }
  };
  apply();
  controller.onApply.Add(&component, apply);
}

void Builder::BindMembers() {
  std::vector<Object*> members;
  // Members lead the controller and transition lists, so a count is enough; children need their
  // indices.
  for (int i = 0; i < blueprint.controllerMembers; ++i) members.push_back(component.controllers[i].get());
  for (const int child : blueprint.childMembers) members.push_back(children[child]);
  for (int i = 0; i < blueprint.transitionMembers; ++i) members.push_back(component.transitions[i].get());
  component.ConstructFromXML(Members(std::move(members)));
}

}  // namespace ui
