/*
 * Fills the containers in drawing order: GlobleUI is added after GameUI, so everything in it lies
 * above the game screens.
 */
#include "kernel/ui/RootUI.h"

#include "kernel/ui/ScreenRegistry.h"

void ScreenContainer::AddScreens(std::span<const ScreenSlot> slots) {
  for (const ScreenSlot& slot : slots) {
    std::unique_ptr<UILogicBase> screen = ScreenRegistry::Create(slot.name);
    // A slot without a registered class is skipped; the others keep their order.
    if (!screen) continue;
    screen->jointOrder = slot.jointOrder;
    AddSubUI(std::move(screen));
  }
}

void RootUI::InitSubUI() {
  AddSubUI(ScreenRegistry::CreatUINode<GameUI>());
  AddSubUI(ScreenRegistry::CreatUINode<GlobleUI>());
}
