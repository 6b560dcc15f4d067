#include "engine/window/Application.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <cstdlib>

#include "engine/core/Console.h"
#include "engine/window/Engine.h"
#include "engine/window/Window.h"

namespace {

int targetFrameRate = 0;
std::function<bool()> closeQuestion;
std::string headlessClipboard;

// Null without an engine as well as in a headless run.
Window* CurrentWindow() { return Engine::Current() ? Engine::Current()->VisibleWindow() : nullptr; }

// Owns memory that SDL allocated, which must go back through SDL_free.
template <class T>
std::unique_ptr<T, void (*)(void*)> FreedBySdl(T* memory) {
  return {memory, SDL_free};
}

}  // namespace

void Application::Quit() { Ptr(Engine::Current())->Quit(); }

void Application::Close() {
  // Without a question, or when it returns false, the program quits.
  if (!closeQuestion || !closeQuestion()) Quit();
}

void Application::SetCloseQuestion(std::function<bool()> keepRunning) { closeQuestion = std::move(keepRunning); }
bool Application::IsHeadless() { return !CurrentWindow(); }
const std::filesystem::path& Application::DataFolder() { return Ptr(Engine::Current())->Options().dataFolder; }

int Application::RefreshRate() {
  constexpr int kUsualRate = 60;
  const int reported = IsHeadless() ? 0 : CurrentWindow()->RefreshRate();
  return reported > 0 ? reported : kUsualRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
// Worked out on each call, so a window whose display reports another rate is followed.
int Application::TargetFrameRate() { return targetFrameRate > 0 ? targetFrameRate : RefreshRate(); }

std::string Application::Clipboard() {
  // The text is copied into the result before SDL's memory is freed at the end of the statement.
  return IsHeadless() ? headlessClipboard : FreedBySdl(SDL_GetClipboardText()).get();
}

void Application::SetClipboard(std::string_view text) {
  if (IsHeadless()) {
    headlessClipboard = text;
  } else if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    Console::Warning("The clipboard did not take the text: {}", SDL_GetError());
  }
}

std::optional<bool> Application::Ask(const std::string& title, const std::string& message, const std::string& yes,
                                     const std::string& no) {
  return IsHeadless() ? std::nullopt : CurrentWindow()->Ask(title, message, yes, no);
}

bool Application::OpenLink(std::string_view url) {
  // Checked before the headless case, so a refused link gives false there too.
  if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
  Console::Debug("Opening {}", url);
  return IsHeadless() || SDL_OpenURL(std::string(url).c_str()) == 0;
}

std::string Application::SystemName() { return SDL_GetPlatform(); }

std::string Application::SystemLanguage() {
  if (IsHeadless()) return Engine::Current() ? Engine::Current()->Options().systemLanguage : "en_US";
  const auto locales = FreedBySdl(SDL_GetPreferredLocales());
  // SDL lists the preferred language first and ends the list with an entry that has no language,
  // so an empty list shows up here.
  if (!locales || !locales->language) return "en_US";
  return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

std::string Application::WithHomeAsTilde(std::string_view text) {
  const char* variable = std::getenv("HOME");
  std::string_view home = variable ? variable : "";
  while (home.ends_with('/')) home.remove_suffix(1);
  // A home of "/" is empty by now. Searching for an empty text would match at once and for ever.
  if (home.empty()) return std::string(text);

  std::string out;
  // Each round copies up to and including one match and cuts it off the text. With a home of
  // "/home/al", "/home/al/a /home/alice" becomes "~/a /home/alice".
  for (size_t found = text.find(home); found != std::string_view::npos; found = text.find(home)) {
    const size_t end = found + home.size();
    const bool wholeFolder = end == text.size() || text[end] == '/';  // Not "/home/al" of "/home/alice".
    out += text.substr(0, found);
    out += wholeFolder ? std::string_view("~") : home;
    text.remove_prefix(end);
  }
  return out += text;
}

bool Application::HasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next)
    found = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(interfaces);
  return found;
}
