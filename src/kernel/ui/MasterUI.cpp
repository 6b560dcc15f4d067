/*
 * Flattens the screen tree into one list in which a screen's index is its depth, 0 on top, and
 * answers lookups, frames and the top-screen question from it. The list holds plain pointers, so
 * the tree must outlive it and be listed again when it changes. Showing and hiding are left to the
 * screen itself, which calls back to settle the close hints.
 */
#include "kernel/ui/MasterUI.h"

#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "kernel/ui/UILogicBase.h"
#include "kernel/ui/UIModule.h"
#include "toolkit/Widget.h"

MasterUI& MasterUI::Instance() { return UIModule::Instance()->GetMasterUI(); }

void MasterUI::CreatUIList(UILogicBase& rootUI) {
  *this = {};
  AddTopFirst(rootUI);
}

// Walks siblings backwards, as later ones are drawn higher, and lists a parent before its
// children. With children A and B, and C inside B, the orders are B 0, C 1, A 2; the starting node
// itself is not listed.
void MasterUI::AddTopFirst(UILogicBase& parent) {
  for (auto child = parent.subUIs.rbegin(); child != parent.subUIs.rend(); ++child) {
    AddItem(**child);
    AddTopFirst(**child);
  }
}

void MasterUI::AddItem(UILogicBase& item) {
  item.order = Count(uis);
  uis.push_back(&item);
  // The key is a view into the screen's own uiName, so that string must not change while it is
  // listed.
  byName.emplace(item.uiName, &item);
}

void MasterUI::UI_Show(std::string_view name) {
  if (const Ptr<UILogicBase> screen = GetUI(name)) {
    screen->Show();
  } else {
    Console::Warning("[UI无法显示{}]记得加入UICategory初始化", name);
  }
}

void MasterUI::UI_Hide(std::string_view name) {
  if (const Ptr<UILogicBase> screen = GetUI(name)) screen->Hide();
}

void MasterUI::UI_ALLHide() {
  const auto hideEach = [this](bool onlyShown) {
    for (UILogicBase* screen : uis) {
      if (screen->isShow || !onlyShown) Guarded([screen] { screen->Hide(); });
    }
  };
  // Hidden screens are included because UI_Load may have built a view for one, which its Hide lets
  // go of.
  hideEach(/*onlyShown=*/false);
  hideEach(/*onlyShown=*/true);  // Some screens bring another one back as they close.
}

void MasterUI::UI_Load(std::string_view name) {
  if (const Ptr<UILogicBase> screen = GetUI(name)) screen->Load();
  ShowTopCloseHintsOnly();
}

void MasterUI::UI_UnLoad(std::string_view name) {
  if (const Ptr<UILogicBase> screen = GetUI(name)) screen->UnLoad();
  ShowTopCloseHintsOnly();
}

Ptr<UILogicBase> MasterUI::GetUI(std::string_view name) const {
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second;
}

Ptr<UILogicBase> MasterUI::GetNowTopUI() const {
  const auto top = std::ranges::find_if(uis, [](UILogicBase* screen) { return screen->isShow && screen->jointOrder; });
  return top == uis.end() ? nullptr : *top;
}

std::string MasterUI::GetNowTopUIName() const {
  const Ptr<UILogicBase> top = GetNowTopUI();
  return top ? top->uiName : "";
}

void MasterUI::Update() {
  for (int index = Count(uis) - 1; index >= 0; --index) {
    UILogicBase& screen = *uis[index];
    // A shown screen without a view, such as a container or one after UI_UnLoad, counts as hidden
    // here.
    Guarded([&screen] { screen.isShow&& screen.page ? screen.Update() : screen.UpdateHidden(); });
  }
}

void MasterUI::ShowTopCloseHintsOnly() {
  bool coveredByHints = false;
  for (UILogicBase* screen : uis) {
    if (!screen->isShow || !screen->page) continue;
    // Dead hints go first, or a screen whose hints are all gone would still cover those below.
    std::erase_if(screen->closeHints, [](const Ref<ui::Widget>& hint) { return !hint.IsAlive(); });
    for (const Ref<ui::Widget>& hint : screen->closeHints) hint->SetCovered(coveredByHints);
    coveredByHints = coveredByHints || !screen->closeHints.empty();
  }
}
