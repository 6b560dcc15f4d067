// The panel's buttons that show a state: stored switches, parts of the battle's display, and the language.
#include "battle/presentation/board/FomationInfoUI.h"
#include "battle/presentation/systems/HudSystem.h"
#include "config/ConfigModule.h"
#include "config/vocabulary/KVkeyType.h"
#include "engine/scene/Node.h"
#include "engine/scene/visuals/LabelView.h"
#include "engine/store/KeyValueStore.h"
#include "kernel/Debuger.h"
#include "kernel/KernelContr.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "ui/screens/battle/board/FormationUI.h"
#include "ui/screens/battle/hud/InGameMainUI.h"
#include "ui/screens/profile/debug/GMBattle.h"
#include "ui/screens/profile/debug/GMUI.h"
#include "views/UI_FormationUI.h"
#include "views/UI_GMUI.h"
#include "views/UI_InGameMainUI.h"

namespace {

// The code is what the settings store; the name is what the panel shows.
struct GMLanguage {
  std::string_view code, name;
};
// The position in this array is also the index in the panel's box, which BindLanguages fills in
// the same order.
constexpr GMLanguage kGMLanguages[] = {
    {"ZH_CN", "中文"}, {"ZH_TW", "繁体中文"}, {"EN", "英文"},     {"JP", "日文"},  {"KR", "韩文"},     {"DE", "德文"},
    {"FR", "法文"},    {"ES", "西班牙文"},    {"PT", "葡萄牙文"}, {"RU", "俄文"},  {"IT", "意大利文"}, {"ID", "印尼文"},
    {"VN", "越南语"},  {"TH", "泰语"},        {"HI", "印地语"},   {"MS", "马来语"}};

/// Swaps a stored "a" (or nothing) and "b", and says whether it is "b" now. Any other value stays.
std::optional<bool> FlipStored(std::string_view key) {
  const std::string stored = KeyValueStore::Instance().GetText(key);
  if (!stored.empty() && stored != "a" && stored != "b") return std::nullopt;
  KeyValueStore::Instance().SetText(key, stored == "b" ? "a" : "b");
  // This still holds the value from before the flip, so "not b then" means "b now". Starting from
  // nothing stored, the first call returns true and the second false.
  return stored != "b";
}

std::string HudCaption(std::string_view name, bool isOn) {
  return "UI:" + std::string(name) + (isOn ? "(开)" : "(关)");
}

Ptr<ui::Widget> PageOf(std::string_view screen) { return UIModule::Instance()->GetUI(screen)->Page(); }

// Takes a pointer to a member of the screen's view, so parts of different widget types can share
// one lookup. Null while the screen is not shown.
template <class Screen, class Member>
Ptr<ui::Widget> PartOf(Member Screen::View::*member) {
  const Ptr<Screen> screen = ShownUI<Screen>();
  if (!screen) return nullptr;
  return (*screen->view).*member;
}

}  // namespace

// The caption is computed afresh at binding, at each click and after the toggle, so it follows the
// real state. An empty caption means that there is nothing to switch: the button then keeps its
// own text.
void GMUI::BindToggle(Ptr<ui::Widget> button, std::function<std::string()> caption, Action toggle) {
  if (const std::string text = caption(); !text.empty()) button->SetText(text);
  Bind(button, [=] {
    // Must come before the toggle, which may dereference a part that has gone since the button was
    // bound.
    if (caption().empty()) return;
    toggle();
    button->SetText(caption());
  });
}

void GMUI::BindSwitches() {
  const auto bindTest = [this](Ptr<ui::Widget> button, std::string name, std::string key, bool* isB) {
    // Changes the stored value and the live flag together. If the store holds some other value,
    // FlipStored gives nothing and the flag keeps its state.
    BindToggle(
        button, [=] { return name + (*isB ? "AB:B" : "AB:A"); }, [=] { *isB = FlipStored(key).value_or(*isB); });
  };
  bindTest(view->m_AbText1Btn, "人口", KVkeyType::Abtest1, &MyGameConfig::abtest1_b);
  bindTest(view->m_AbText2Btn, "加速", KVkeyType::Abtest2, &MyGameConfig::abtest2_b);
  bindTest(view->m_AbText3Btn, "换6个", "Abtest5", &MyGameConfig::abtest5_b);
  Bind(view->m_AbText4Btn, [] { UI_Utility::ShowTip("已弃用"); });
  // There is no live flag here: the caption reads the store each time, and anything but "b" counts
  // as off.
  BindToggle(
      view->m_timeChangerBtn,
      [] { return KeyValueStore::Instance().GetText("timeChanger") == "b" ? "可改时间:开" : "可改时间:关"; },
      [] { FlipStored("timeChanger"); });
}

void GMUI::BindHudToggles() {
  constexpr float kOffScreenX = 100000;
  // A pair of test and setter. The state is read from the widget itself, so nothing here can drift
  // from what is on screen.
  struct Way {
    std::function<bool(const ui::Widget&)> isOn;
    std::function<void(ui::Widget&, bool)> set;
  };
  // Any alpha above 0 counts as on, and switching on restores full opacity, since the bool becomes
  // 0 or 1.
  const Way fading{[](auto& part) { return part.Alpha() != 0; }, [](auto& part, bool on) { part.SetAlpha(on); }};
  const Way hiding{&ui::Widget::IsVisible, &ui::Widget::SetVisible};
  // The far position doubles as the mark for "off".
  const Way moving{[](auto& part) { return part.X() != kOffScreenX; },
                   [this](auto& part, bool on) {
                     // The place must be saved before it is overwritten: from X 40, switching off
                     // stores 40 and moves the part to 100000, and switching on returns it to 40.
                     if (!on) m_heroInfoX = part.X();
                     part.SetX(on ? m_heroInfoX : kOffScreenX);
                   }};
  const auto bind = [this](Ptr<ui::Widget> button, std::string name, Way way, std::function<Ptr<ui::Widget>()> part) {
    // The part is looked up at each use and not held, because its screen can open or close between
    // clicks. The empty caption for a missing part makes BindToggle stop before the toggle
    // dereferences it.
    BindToggle(
        button, [=] { return part() ? HudCaption(name, way.isOn(*part())) : ""; },
        [=] { way.set(*part(), !way.isOn(*part())); });
  };
  bind(view->m_UI1Btn, "齿轮介绍", moving, [] { return PartOf<FormationUI>(&UI_FormationUI::m_heroInfo); });
  bind(view->m_UI2Btn, "战斗", fading, [] { return PartOf<FormationUI>(&UI_FormationUI::m_FightBtn); });
  bind(view->m_UI4Btn, "换一批", fading, [] { return PartOf<FormationUI>(&UI_FormationUI::m_ReRollBtn); });
  bind(view->m_UI6Btn, "波次", hiding, [] { return PartOf<InGameMainUI>(&UI_InGameMainUI::m_WaveBar); });
  bind(view->m_UI5Btn, "克制", hiding, [] { return PageOf("InGameRestraintInfoUI"); });
  bind(view->m_UI7Btn, "暂停", fading, [] { return PageOf("InGameTopUI"); });

  // The flag means "hidden", so the caption inverts it. It is static and needs no screen, so this
  // button works outside a battle too.
  BindToggle(
      view->m_UI3Btn, [] { return HudCaption("血条", !HudSystem::banAll); }, [] { HudSystem::banAll ^= true; });
  // Dereferences the plate unchecked. Both uses are guarded: the caption tests the plate first,
  // and BindToggle skips the toggle when the caption is empty.
  const auto coins = [] { return GMBattle::InfoPlate()->coinText->GetNode(); };
  BindToggle(
      view->m_UI8Btn, [=] { return GMBattle::InfoPlate() ? HudCaption("银币", coins()->IsActive()) : ""; },
      [=] { coins()->SetActive(!coins()->IsActive()); });
}

void GMUI::BindLanguages() {
  ui::ComboBox& box = *view->m_languageType;
  std::vector<std::string> names;
  for (const GMLanguage& language : kGMLanguages) names.emplace_back(language.name);
  box.SetItems(std::move(names));
  const auto current = std::ranges::find(kGMLanguages, Settings().language, &GMLanguage::code);
  // A stored language that is not in the table leaves the box without a preset choice.
  if (current != std::end(kGMLanguages)) {
    box.SetSelectedIndex(current - kGMLanguages);
    box.SetText("语言:" + std::string(current->name));
  }
  // Bound after the current language is selected above, so that presetting the box does not run
  // this handler and restart the game.
  box.onChanged.Set(this, [this] {
    const GMLanguage& chosen = kGMLanguages[view->m_languageType->SelectedIndex()];
    // Set before the fonts are loaded and the game restarts, so that both work with the new
    // language.
    Settings().language = chosen.code;
    UIModule::Instance()->FontLoad();
    Debuger::Log("选择语言:" + std::string(chosen.name) + " | " + Settings().language);
    KernelContr::Restart();
  });
}
