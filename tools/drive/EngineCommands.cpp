// Time, input, pictures and figures: the commands that need nothing of the game.
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/animation/Tween.h"
#include "engine/core/Date.h"
#include "engine/core/JsonValue.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/window/Engine.h"
#include "kernel/MyTime.h"
#include "tools/drive/Driver.h"

namespace {

// Reads two neighbouring words, so a second point starts at index 2, as in drag.
Vec2 PointAt(const Words& words, size_t index) { return Vec2(words.Number(index), words.Number(index + 1)); }

// Runs one frame after posting, so that the engine gets to handle the event within the same
// command and an error it logs is reported against that line.
void PostAndStep(Driver& driver, InputEvent event) {
  Input::Post(std::move(event));
  driver.Step();
}

void PressKey(Driver& driver, const Words& words) {
  const std::map<std::string_view, Key> keys{
      {"backspace", Key::Backspace}, {"enter", Key::Enter}, {"escape", Key::Escape}};
  // Checked first so that a wrong name gives a message listing the choices, and not the plain
  // out-of-range error of at().
  if (!keys.contains(words.Text(0))) throw DriveError("the keys are backspace, enter and escape");
  PostAndStep(driver, keys.at(words.Text(0)));
}

void SaveShot(Driver& driver, const Words& words) {
  const std::filesystem::path file = words.Text(0);
  // A bare file name has an empty parent path, and there is then no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!driver.GetEngine().Capture().SavePng(file)) throw DriveError("the picture was not saved");
}

double ResidentMegabytes() {
  size_t allPages = 0, residentPages = 0;
  // The second figure in statm is the resident size, counted in pages and not in bytes; the first
  // has to be read to get past it.
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  // With pages of 4096 bytes, 25600 resident pages give 100 MB.
  return Round(residentPages * getpagesize() / 1048576.0, 1);
}

void PrintStats(Driver& driver, const Words&) {
  // Taking the times also empties the driver's list, so each call covers the frames since the one
  // before. They must be sorted before the percentiles can be picked by index.
  std::vector<float> times = driver.TakeFrameTimes();
  std::ranges::sort(times);
  const auto percentile = [&times](size_t percent) {
    // The index is rounded down by integer division. With 200 frames the median is at 199 * 50 /
    // 100 = 99, the 99th percentile at 197 and the longest at 199. Without frames the result is 0,
    // which also keeps size() - 1 from wrapping round.
    return times.empty() ? 0 : Round(times[(times.size() - 1) * percent / 100], 3);
  };
  const FrameStats drawing = driver.GetEngine().CountDrawing();
  driver.Print(json::Value::Object({{"frames", times.size()},
                                    {"medianMs", percentile(50)},
                                    {"p99Ms", percentile(99)},
                                    {"longestMs", percentile(100)},
                                    {"drawCalls", drawing.drawCalls},
                                    {"triangles", drawing.triangles},
                                    {"objects", Object::LiveCount()},
                                    {"nodes", Node::LiveCount()},
                                    {"tweens", Tween::LiveCount()},
                                    {"residentMb", ResidentMegabytes()}})
                   .Dump());
}

// The elements are built in place and register themselves under their own addresses. The two
// "clock" entries share a name and are told apart by their word count. FILE... and TEXT... take
// the rest of the line, so paths and texts may contain spaces.
const DriveCommand kEngineCommands[] = {
    {"wait SECONDS", "runs frames", [](Driver& driver, const Words& words) { driver.Wait(words.Number(0)); }},
    {"tap X Y", "taps a point, in pixels from the top left",
     [](Driver& driver, const Words& words) { driver.Tap(PointAt(words, 0)); }},
    {"drag X1 Y1 X2 Y2", "drags a finger",
     [](Driver& driver, const Words& words) { driver.Drag(PointAt(words, 0), PointAt(words, 2)); }},
    {"press X Y", "puts a finger down, and keeps it there",
     [](Driver& driver, const Words& words) { driver.Touch(TouchPhase::Began, PointAt(words, 0)); }},
    {"release X Y", "lifts it",
     [](Driver& driver, const Words& words) { driver.Touch(TouchPhase::Ended, PointAt(words, 0)); }},
    {"wheel X Y NOTCHES", "turns the wheel over a point",
     [](Driver& driver, const Words& words) {
       // The notches go into the vertical part; the horizontal one stays 0.
       PostAndStep(driver, WheelEvent{PointAt(words, 0), Vec2(0, words.Number(2))});
     }},
    {"type TEXT...", "types a text",
     [](Driver& driver, const Words& words) { PostAndStep(driver, TextEvent{words.Text(0)}); }},
    {"key NAME", "presses backspace, enter or escape", PressKey},
    {"pause", "gives the notice that the window lost focus",
     [](Driver& driver, const Words&) { driver.GetEngine().SetPaused(true); }},
    {"resume", "gives the notice that it has it again",
     [](Driver& driver, const Words&) { driver.GetEngine().SetPaused(false); }},
    {"clock", "prints the date and time in UTC",
     [](Driver& driver, const Words&) { driver.Print(Date::Format(ToInt64(Time::WallClock()), Date::kIso8601)); }},
    {"clock SECONDS", "moves the clock on",
     [](Driver& driver, const Words& words) {
       // The engine's wall clock and the game's MyTime are set separately, so both must move by
       // the same amount or they drift apart. MyTime gets the step converted to an integer, so
       // whole seconds keep them together.
       Time::SetVirtualWallClock(Time::WallClock() + words.Number(0));
       MyTime::SetSystemTime(MyTime::SystemTime() + ToInt64(words.Number(0)));
       // Lets the game see the new time before the next command.
       driver.Step();
     }},
    {"shot FILE...", "saves the frame as a PNG", SaveShot},
    {"stats", "prints frame times since the last stats, draw calls, live objects and memory", PrintStats},
};

}  // namespace
