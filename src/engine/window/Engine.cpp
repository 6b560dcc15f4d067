/*
 * Starts the game's services, runs its frames and takes everything down again. Run paces calls of
 * Step by the clock. Each Step reads the window, simulates, draws if there is something to draw
 * to, and ends the frame by committing the store and freeing destroyed objects. The order in the
 * constructor, the destructor and Simulate matters, because later parts rely on what earlier ones
 * did. Much of the state lives in process-wide services, which the destructor therefore has to
 * empty itself.
 */
#include "engine/window/Engine.h"

#include <chrono>
#include <thread>

#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/MainThread.h"
#include "engine/core/Resettable.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/scene/BehaviourSchedule.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/Templates.h"
#include "engine/scene/visuals/Camera.h"
#include "engine/scene/visuals/SceneDrawing.h"
#include "engine/store/KeyValueStore.h"
#include "engine/text/Fonts.h"
#include "engine/window/Application.h"
#include "engine/window/Window.h"

namespace {

Engine* currentEngine = nullptr;

void OpenAssets() {
  // Stops at the first part that is missing, so the fonts are opened only after the sprites.
  const bool opened = std::filesystem::is_directory(Assets::Root()) && SpriteCatalog::Open(Assets::Root()) &&
                      Fonts::Open(Assets::Root());
  if (!opened) throw StartError("The game's files in " + Assets::Root().string() + " are missing. ./run builds them.");
}

void ForgetDefinitions() {
  Templates::Forget();
  Rig::Library().Forget();
  ClipSet::Library().Forget();
}

}  // namespace

Engine::Engine(EngineOptions engineOptions) : options(std::move(engineOptions)) {
  OpenAssets();
  Screen::SetSize(options.width, options.height);
  if (!options.headless) window = std::make_unique<Window>(options.title, Window::Kind::Visible);
  if (const auto problem = KeyValueStore::Instance().Open(options.dataFolder)) throw StartError(*problem);
  if (!options.headless) audio::Open();
  Time::Reset();
  // Set last: if a step above throws, no pointer to a half-built engine is left behind, and the
  // destructor does not run.
  currentEngine = this;
}

Engine::~Engine() {
  // Handlers still find the scene and an open store, and the flush commits what they wrote. The
  // store stays open through onShutdown as well.
  Application::onQuit.Emit();
  KeyValueStore::Instance().Flush();
  Scene::Clear();
  Application::onShutdown.Emit();
  http::Shutdown();
  KeyValueStore::Instance().Close();

  // None of these belong to the engine object, so they would outlive it with whatever they hold.
  OnResetStatics().Emit();
  StopAllRoutines();
  Tween::KillEverything();
  MainThread::DropPosted();
  Input::Reset();
  ForgetDefinitions();
  FreeDestroyedObjects();

  audio::Close();
  // Graphics exist only if there was a window, visible or offscreen. They must go while it still
  // stands, and as a member it is destroyed after this body.
  if (window) batcher.ReleaseGraphics();
  currentEngine = nullptr;
}

Engine* Engine::Current() { return currentEngine; }

void Engine::Run() {
  using Clock = std::chrono::steady_clock;
  using Duration = std::chrono::duration<double>;

  Clock::time_point lastStart = Clock::now();
  Clock::time_point due = lastStart;
  while (!quitting) {
    const Clock::time_point start = Clock::now();
    // The time between the starts of two frames, sleep included.
    Step(Duration(start - std::exchange(lastStart, start)).count());

    // A late frame is not made up for by hurrying the next ones.
    const auto period = std::chrono::duration_cast<Clock::duration>(Duration(1.0 / Application::TargetFrameRate()));
    // Counted from the last due time, not from waking up, so small delays in waking do not add up.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void Engine::Step(double seconds) {
  Window* const visible = VisibleWindow();
  // Input and focus come before the simulation, so the frame acts on them at once. A minimised
  // window is still simulated, only not drawn.
  if (visible) {
    visible->PollEvents();
    SetPaused(!visible->HasFocus());
    if (visible->TakeCloseRequest()) Application::Close();
  }
  Simulate(seconds);
  if (visible && !visible->IsMinimised()) {
    Draw(FrameSetup::Output::Window);
    visible->Present();
  }
  EndFrame();
}

int Engine::FramesIn(double seconds) {
  constexpr double kRoundingSlack = 1e-4;
  // Rounds up to whole frames, but forgives rounding errors: 6.00001 frames make 6, and 6.01 make
  // 7.
  return CeilToInt(seconds / kFrameSeconds - kRoundingSlack);
}

void Engine::RunFor(double seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Engine::Simulate(double seconds) {
  Time::Advance(static_cast<float>(seconds));
  Input::BeginFrame();
  MainThread::RunPosted();

  // Runs no fixed step or several, and carries the rest over: if the step were 0.02, a frame of
  // 0.05 would run two and keep 0.01.
  for (unsteppedSeconds += Time::Delta(); unsteppedSeconds >= Time::kFixedStep; unsteppedSeconds -= Time::kFixedStep)
    BehaviourSchedule::FixedUpdate();

  BehaviourSchedule::Update();
  Application::onUpdate.Emit();
  UpdateRoutines();
  Tween::UpdateAll(Time::Delta(), Time::UnscaledDelta());
  BehaviourSchedule::LateUpdate();
  Application::onLateUpdate.Emit();
}

// Serves the window, captures and counting alike, so the handlers of onDraw run for each of them.
FrameStats Engine::Draw(FrameSetup::Output output) {
  FrameSetup setup{.output = output, .size = Screen::Size()};
  if (output == FrameSetup::Output::Window) setup.viewport = window->ScreenViewport();
  if (const Ptr<Camera> camera = Camera::Main()) setup.background = camera->background;

  batcher.BeginFrame(setup);
  Guarded([this] { SceneDrawing::DrawCameras(batcher); });
  Application::onDraw.Emit(batcher);
  Application::onDrawOverlay.Emit(batcher);
  lastFrame = batcher.EndFrame();
  return lastFrame;
}

void Engine::EndFrame() {
  // Handlers run first, so what they store is committed with this frame and what they destroy is
  // freed with it.
  Application::onFrameEnd.Emit();
  Guarded([] { KeyValueStore::Instance().Flush(); });
  FreeDestroyedObjects();
}

Image Engine::Capture() {
  // A headless run gets its offscreen window with the first capture and keeps it for later ones.
  if (!window) window = std::make_unique<Window>(options.title, Window::Kind::Offscreen);
  Draw(FrameSetup::Output::Picture);
  return batcher.ReadPicture();
}

FrameStats Engine::CountDrawing() { return Draw(FrameSetup::Output::Nowhere); }

void Engine::SetPaused(bool pause) {
  // Step calls this each frame, and only a change goes further.
  if (std::exchange(paused, pause) == pause) return;
  if (pause) Input::CancelTouches();
  Application::onPause.Emit(pause);
  // After the handlers, so that what they save on a pause is committed even if the game never
  // comes back.
  Guarded([] { KeyValueStore::Instance().Flush(); });
}
