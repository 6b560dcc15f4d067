// Starts the engine's parts, runs frames, and shuts them down again. There is one at a time: main, the driver or a
// test owns it. The game itself talks to Application.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/input/Screen.h"
#include "engine/render/Batcher.h"

class Window;

struct EngineOptions {
  std::string title;
  std::filesystem::path dataFolder;
  /// No window and no sound; frames are drawn only when asked for.
  bool headless = false;
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  /// The device's language in a headless run, which has no device to ask.
  std::string systemLanguage = "en_US";
};

/// Why the program cannot run, in words for the player.
struct StartError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Engine {
 public:
  /// The length of a frame on a virtual clock.
  static constexpr double kFrameSeconds = 1.0 / 60;

  /// How many such frames it takes for that much time to pass.
  static int FramesIn(double seconds);

  /// Throws StartError.
  explicit Engine(EngineOptions options);
  /// Gives the quit notice, destroys the scene and commits the store.
  ~Engine();
  /// Null while there is none.
  static Engine* Current();

  /// Runs paced frames on the real clock until the game quits or the window is closed.
  void Run();
  /// Runs one frame that lasts `seconds`.
  void Step(double seconds = kFrameSeconds);
  /// Runs frames until that much time has passed.
  void RunFor(double seconds);

  /// Draws the present state and reads it back. Throws StartError if there is no graphics driver.
  Image Capture();
  /// Batches the present state without rasterising it.
  FrameStats CountDrawing();
  /// What the last frame drawn, counted or captured took.
  const FrameStats& LastFrame() const { return lastFrame; }
  /// Rasterises the next frame whole, though only part of it changed: what a frame costs at most.
  void RedrawWhole() { batcher.RedrawWhole(); }
  /// What the graphics card holds of the game's textures.
  TextureMemory GraphicsMemory() const { return batcher.Memory(); }

  void SetPaused(bool pause);
  void Quit() { quitting = true; }
  bool IsQuitting() const { return quitting; }
  const EngineOptions& Options() const { return options; }
  /// Null in a headless run.
  Window* VisibleWindow() const { return options.headless ? nullptr : window.get(); }

 private:
  void Simulate(double seconds);
  FrameStats Draw(FrameSetup::Output output);
  void EndFrame();

  EngineOptions options;
  std::unique_ptr<Window> window;
  Batcher batcher;
  FrameStats lastFrame;
  double unsteppedSeconds = 0;
  bool paused = false;
  bool quitting = false;
};
