// The fixture of the toolkit's tests: layouts written inline, shown on the root of a headless engine.
#pragma once

#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"
#include "toolkit/Packages.h"
#include "toolkit/Root.h"
#include "toolkit/package/Library.h"
#include "tools/drive/ui/WidgetPaths.h"

class LayoutTest : public EngineTest {
 protected:
  /// Makes a package of the layouts and shows its item "V".
  Ptr<ui::Component> Show(std::string_view layouts) {
    static int count = 0;
    package = fmt::format("Test{}", ++count);
    ui::Library::Instance().Add(package, "test.xml", fmt::format("<layouts>{}</layouts>", layouts));
    ui::AddPackage(package);
    const Ptr<ui::Component> view = ui::CreateObject(package, "V");
    if (!view) throw std::runtime_error(TakeErrors().at(0));
    ui::Root::Instance().AddChild(view);
    return view;
  }

  template <class T = ui::Widget>
  static Ptr<T> At(const std::string& path) {
    return Cast<T>(WidgetAtPath("V." + path));
  }

  static Rect BoxOf(const std::string& path) { return At(path)->GlobalBounds(); }

  void Touch(TouchPhase phase, Vec2 position, int finger = 0) {
    Input::Post(PointerEvent{phase, finger, position});
    Step();
  }

  /// Writes a word into `heard` whenever the event fires.
  template <class Event>
  void Listen(Event& event, std::string word) {
    event.Add(scope, std::function<void()>([this, word] { heard += word + " "; }));
  }
  std::string TakeHeard() { return std::exchange(heard, ""); }

  std::string package;
  std::string heard;
};

inline void PrintTo(const Rect& box, std::ostream* out) {
  *out << box.x << " " << box.y << " " << box.width << " " << box.height;
}
