/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the game's input.
 * PollEvents drains the queue into Handle, which keeps the close and focus flags and sends mouse,
 * finger and key events on to their handlers. Pointer positions pass through ToScreen, which uses
 * the same centred scale as ScreenViewport; if the two differed, touches would miss what is drawn.
 * The constructor depends on its order: hints before video starts, attributes before the window,
 * the window before its context.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include "engine/core/Console.h"
#include "engine/core/MutedStandardError.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/window/Application.h"
#include "engine/window/DialogCopy.h"
#include "engine/window/Engine.h"

namespace {

// The id that a lone first touch gets in HandleFinger, so a click looks like a tap with one
// finger.
constexpr int kMouseFinger = 0;

/// The screen's size, shrunk if need be to leave room on the desktop.
Vec2i StartingSize() {
  constexpr float kShareOfDesktop = 0.9f;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size();
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Screen::Size();
  // The tighter side decides, and the 1 keeps the window from growing. A screen of 1080x1920 on a
  // usable area of 1920x1080 has room of 1.6 by 0.50625, which gives 547x972.
  return glm::round(Screen::Size() * std::min({room.x, room.y, 1.0f}));
}

// The guard lives until the return value is known, so it covers the whole of SDL's start.
bool StartVideo() {
  const MutedStandardError muted;
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Without a display, SDL falls back on a driver that shows nothing, and the game would run unseen.
bool FellBackOnNoDisplay() {
  // To be asked only once video has started: before that SDL returns null, from which no
  // string_view can be made. A driver named in the environment was chosen on purpose and is
  // accepted.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

void HandleKey(const SDL_Keysym& key) {
  if (key.sym == SDLK_BACKSPACE) Input::Post(Key::Backspace);
  if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) Input::Post(Key::Enter);
  if (key.sym == SDLK_ESCAPE) Input::Post(Key::Escape);
  // Pasted text arrives as one text event, like typing, which comes through SDL_TEXTINPUT in
  // Handle.
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) Input::Post(TextEvent{Application::Clipboard()});
}

}  // namespace

Window::Window(const std::string& title, Kind kind) {
  const bool visible = kind == Kind::Visible;
  if (!visible) {
    // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain hint
    // would yield to.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise turn an interrupt or a termination signal into a quit event instead of
    // letting it end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Otherwise SDL would also report touches as mouse events, and one touch would be posted twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that gives the window focus also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!StartVideo() || (visible && FellBackOnNoDisplay()))
    Fail("There is no display to open a window on. Start the game from a desktop session.");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const Vec2i size = StartingSize();
  const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | flags);
  // Without a window the context stays null, so both failures end in the same check. The error
  // text is read before Fail calls Close, whose SDL calls could replace it.
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) Fail(std::string("The graphics driver does not offer OpenGL ES 3: ") + SDL_GetError());
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

void Window::ShowMessage(const std::string& title, const std::string& message) {
  const DialogCopyGuard guard;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

// A constructor that throws gets no destructor call, so what was opened so far has to be released
// here.
void Window::Fail(const std::string& problem) {
  Close();
  throw StartError(problem);
}

// Copes with a half-finished start, where the window or context is still null. The context goes
// before the window it was made for. The pointers are not reset, so this may run only once per
// window.
void Window::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED; }

// 0 means unknown: SDL could not tell the mode, or the mode itself gives no rate.
int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 ? mode.refresh_rate : 0;
}

std::optional<bool> Window::Ask(const std::string& title, const std::string& message, const std::string& yes,
                                const std::string& no) {
  enum Answer { kNo, kYes };
  // SDL writes the id of the chosen button into the answer. Escape chooses no, and Return chooses
  // yes.
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, no.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, yes.c_str()},
  };
  const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                               .window = window,
                               .title = title.c_str(),
                               .message = message.c_str(),
                               .numbuttons = SDL_arraysize(buttons),
                               .buttons = buttons,
                               .colorScheme = nullptr};
  int answer = kNo;
  const DialogCopyGuard guard;
  if (SDL_ShowMessageBox(&box, &answer) != 0) {
    Console::Warning("The dialog \"{}\" cannot be shown: {}", title, SDL_GetError());
    return std::nullopt;
  }
  return answer == kYes;  // Closing the dialog answers -1, as no.
}

// Measured in pixels, of which a high-density display has more than window units. With a 1080x1920
// screen and 1600x960 pixels, the scale is 0.5: 540x960 is shown, with bars of 530 on the left and
// right.
Viewport Window::ScreenViewport() const {
  Vec2i pixels;
  SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
  const Vec2 room = Vec2(pixels) / Screen::Size();
  const Vec2i shown = glm::round(Screen::Size() * std::min(room.x, room.y));
  return {(pixels.x - shown.x) / 2, (pixels.y - shown.y) / 2, shown.x, shown.y};
}

void Window::Present() { SDL_GL_SwapWindow(window); }

// In window units, as mouse events are, not in the pixels of ScreenViewport.
Vec2 Window::Size() const {
  Vec2i size;
  SDL_GetWindowSize(window, &size.x, &size.y);
  return size;
}

// Measures from the window's centre, undoes the scale, and starts again from the screen's centre.
// With a 1080x1920 screen in an 800x480 window the scale is 0.25, so (265, 0) becomes (0, 0).
// Points on the bars come out beyond the screen's edges and are not clamped.
Vec2 Window::ToScreen(Vec2 windowPoint) const {
  const Vec2 room = Size() / Screen::Size();
  return (windowPoint - Size() / 2.0f) / std::min(room.x, room.y) + Screen::Size() / 2.0f;
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    // Stays set until TakeCloseRequest reads and clears it.
    case SDL_QUIT: closeRequested = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: HandleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: HandleFinger(event); break;
    case SDL_TEXTINPUT: Input::Post(TextEvent{event.text.text}); break;
    case SDL_KEYDOWN: HandleKey(event.key.keysym); break;
  }
}

void Window::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEWHEEL) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    // SDL counts scrolling away from the player as positive; the minus sign turns that round.
    Input::Post(WheelEvent{ToScreen(Vec2(wheel.mouseX, wheel.mouseY)), {wheel.preciseX, -wheel.preciseY}});
  } else if (event.type == SDL_MOUSEMOTION) {
    // Movement without the left button is hovering, which a touch does not have.
    if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
    Input::Post(PointerEvent{TouchPhase::Moved, kMouseFinger, ToScreen(Vec2(event.motion.x, event.motion.y))});
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
    Input::Post(PointerEvent{phase, kMouseFinger, ToScreen(Vec2(event.button.x, event.button.y))});
  }
}

void Window::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad moves the mouse.

  // The system's ids are arbitrary; the game's count up from 0, reusing those that are free.
  auto slot = std::ranges::find(fingers, std::optional(finger.fingerId));
  // Only a press may take a free slot. Fingers 71 and 72 become 0 and 1; once 71 lifts, a new
  // finger 90 becomes 0 while 72 stays 1.
  if (slot == fingers.end() && event.type == SDL_FINGERDOWN)
    slot = std::ranges::find(fingers, std::optional<int64_t>());
  // With all ten slots taken, a further finger is ignored, and so are its later moves and its
  // lifting.
  if (slot == fingers.end()) return;
  *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(finger.fingerId);

  const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
  // SDL gives finger positions as fractions of the window, from 0 to 1, so they are scaled to
  // window units first.
  Input::Post(
      PointerEvent{phase, static_cast<int>(slot - fingers.begin()), ToScreen(Vec2(finger.x, finger.y) * Size())});
}
