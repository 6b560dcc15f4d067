/*
 * Runs the life of a screen's view: Show builds it if needed, Hide disposes it, and the screen
 * object stays. Being shown and having a view are separate states, since Load and UnLoad change
 * only the view.
 */
#include "kernel/ui/UILogicBase.h"

#include <utility>

#include "kernel/ui/MasterUI.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "toolkit/Root.h"

namespace {

constexpr int kTopSortingOrder = 10000;

void CollectCloseHints(const ui::Widget& widget, std::vector<Ref<ui::Widget>>& hints) {
  const Ptr<const ui::Component> component = As<const ui::Component>(&widget);
  if (!component) return;
  for (const Ptr<ui::Widget> child : component->Children()) {
    if (child->IsCloseHint() && child->IsPlaced()) hints.emplace_back(child);
    CollectCloseHints(*child, hints);
  }
}

}  // namespace

void UILogicBase::Show() {
  // Set before Load, so that a Hide called from OnLoad has the last word.
  isShow = true;
  Load();
  if (page) OnShow();  // OnLoad may have hidden the screen again.
  MasterUI::Instance().ShowTopCloseHintsOnly();
}

void UILogicBase::Hide() {
  isShow = false;
  UnLoad();
  MasterUI::Instance().ShowTopCloseHintsOnly();
}

void UILogicBase::Load() {
  // Containers have no createView, so loading them does nothing.
  if (page || !createView) return;
  page = CreatUIViewByView(createView(*this));
  closeHints.clear();
  // Runs before OnLoad, so hints that OnLoad adds to the view are not among those collected.
  CollectCloseHints(*page, closeHints);
  OnLoad();
}

void UILogicBase::UnLoad() {
  // Taken first, so that an OnUnLoad which hides this screen again finds nothing left to do.
  const Ptr<ui::Component> leaving = std::exchange(page, nullptr);
  if (!leaving) return;
  Guarded([this] { OnUnLoad(); });
  leaving->Dispose();
  if (page) return;  // Shown again meanwhile.
  // These two belong to whichever view is loaded now; clearing them after a reload would cut the
  // new view's listeners and reference.
  whileLoaded.Reset();
  ForgetView();
}

void UILogicBase::PopIn(bool dealBg) { UIModule::Instance()->AddShowUIAnimation(page, dealBg); }

void UILogicBase::OnClick(Ptr<ui::Widget> button, Action action) {
  UI_Utility::OnClick(button, whileLoaded, std::move(action));
}

void UILogicBase::HideOnClick(Ptr<ui::Widget> button) {
  OnClick(button, [this] { Hide(); });
}

void UILogicBase::PlaceOnRoot(Ptr<ui::Component> view) const {
  ui::Root& root = ui::Root::Instance();
  view->name = uiName;
  // Turns depth into sorting order: the screen with order 0 gets 10000, the one with order 3 gets
  // 9997 and is drawn below it.
  view->SetSortingOrder(kTopSortingOrder - order);
  view->SetSize(root.Size());
  root.AddChild(view);
}
