// The desktop window with its graphics context. It turns what happens to it into input.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Batcher.h"

struct SDL_Window;
union SDL_Event;

class Window {
 public:
  enum class Kind { Visible, Offscreen };

  /// Throws StartError if there is no display or no graphics driver.
  Window(const std::string& title, Kind kind);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// A box with the message and an OK button, for when the game cannot start. Does nothing without a desktop.
  static void ShowMessage(const std::string& title, const std::string& message);

  void PollEvents();
  /// Whether the player has asked to close the window since the last call.
  bool TakeCloseRequest() { return std::exchange(closeRequested, false); }
  bool HasFocus() const { return focused; }
  bool IsMinimised() const;
  int RefreshRate() const;
  /// Asks in a dialog of the desktop's, and waits for the answer: true for `yes`. Null if no dialog can be shown.
  std::optional<bool> Ask(const std::string& title, const std::string& message, const std::string& yes,
                          const std::string& no);

  /// The largest part of the window that has the screen's proportions.
  Viewport ScreenViewport() const;
  void Present();

 private:
  [[noreturn]] void Fail(const std::string& problem);
  void Close();
  void Handle(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  Vec2 Size() const;
  Vec2 ToScreen(Vec2 windowPoint) const;

  SDL_Window* window = nullptr;
  void* context = nullptr;
  std::array<std::optional<int64_t>, 10> fingers;
  bool closeRequested = false;
  bool focused = true;
};
