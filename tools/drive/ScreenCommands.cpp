// The commands that open, await and list screens, and restart the game.
#include "tools/drive/ScreenCommands.h"
#include "engine/core/Text.h"
#include "kernel/KernelContr.h"
#include "kernel/ui/ScreenRegistry.h"
#include "kernel/ui/UIModule.h"
#include "tools/drive/Driver.h"

namespace {

// In seconds of frames run, not of real time. Serves both as the default for until and as the
// limit for start-up.
constexpr double kUsualScreenWait = 30;

// Turns an unknown name into an error, so callers can work with a reference.
UILogicBase& ScreenNamed(const std::string& name) {
  const Ptr<UILogicBase> screen = UIModule::Instance()->GetUI(name);
  if (!screen) throw DriveError("there is no screen " + name);
  return *screen;
}

std::string RegisteredScreens() {
  std::vector<std::string> names;
  for (const std::string_view name : ScreenRegistry::Names()) names.emplace_back(name);
  // Sorted so that the output does not depend on the order of registration.
  std::ranges::sort(names);
  return Join(names, " ");
}

const DriveCommand kScreens("screens", "prints the shown screens, topmost first",
                            [](Driver& driver, const Words&) { driver.Print(ShownScreens()); });

const DriveCommand kAllScreens("screens all", "prints every screen there is, shown or not",
                               [](Driver& driver, const Words& words) {
                                 // Any single word after "screens" leads here, because the plain
                                 // command takes none, so the word itself has to be checked.
                                 if (words.Text(0) != "all") throw DriveError("only \"all\" may follow");
                                 driver.Print(RegisteredScreens());
                               });

const DriveCommand kUntil("until SCREEN [SECONDS]", "runs frames until the screen is shown",
                          [](Driver& driver, const Words& words) {
                            // Looked up once, before the wait: a misspelt name fails at once and
                            // does not use up the whole time.
                            const UILogicBase& screen = ScreenNamed(words.Text(0));
                            const double seconds = words.Has(1) ? words.Number(1) : kUsualScreenWait;
                            if (driver.WaitUntil([&screen] { return screen.isShow; }, seconds)) return;
                            // Lists what is shown at the moment the time ran out, which often
                            // tells what stands in the way.
                            throw DriveError(screen.uiName + " has not come; shown: " + ShownScreens());
                          });

const DriveCommand kShow("show SCREEN", "opens a screen, once start-up is over",
                         [](Driver& driver, const Words& words) {
                           // The name is resolved before waiting for start-up, so a wrong one is
                           // reported first.
                           UILogicBase& screen = ScreenNamed(words.Text(0));
                           AwaitStartUp(driver);
                           screen.Show();
                           driver.Step();
                         });

const DriveCommand kRestart("restart", "restarts the game softly", [](Driver& driver, const Words&) {
  AwaitStartUp(driver);
  KernelContr::Restart();
  // Runs a single frame and does not wait for the game to come up again; a script that needs a
  // certain screen should follow with until.
  driver.Step();
});

}  // namespace

// The names come in the order in which MasterUI holds its screens. It also serves the error
// messages here, so it has to work before the UI exists.
std::string ShownScreens() {
  std::vector<std::string> names;
  if (!UIModule::Instance()) return {};  // A bare engine has no screens.
  for (const UILogicBase* screen : MasterUI::Instance().Screens()) {
    if (screen->isShow) names.push_back(screen->uiName);
  }
  return Join(names, " ");
}

// Returns without running a frame if start-up is already over, so commands can call it freely as
// their first step. Otherwise it runs frames until the kernel reports its modules ready, and
// throws if that takes too long.
void AwaitStartUp(Driver& driver) {
  const auto isOver = [] { return KernelContr::Instance()->IsModulesInitOver(); };
  if (!driver.WaitUntil(isOver, kUsualScreenWait))
    throw DriveError("start-up does not finish; shown: " + ShownScreens());
}
