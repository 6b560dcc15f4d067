/*
 * Translates the text of motions into keys on the tracks of a TransitionPlan. AddMotions splits a
 * `play` attribute into motion names and delays, looks each one up and hands it to AddTracks,
 * which reads every remaining attribute as one track. Motions that move the same property of the
 * same child share a track, so they are appended in the order written and must follow each other
 * in time.
 */
#include "toolkit/package/Motions.h"

#include "engine/core/List.h"
#include "engine/core/Text.h"
#include "toolkit/Image.h"
#include "toolkit/Transition.h"

namespace ui {
namespace {

// Rotation, alpha, visible and amount read only the first number of a key. The same name yields
// the same property each time, which is what TrackFor compares.
Track::Property PropertyNamed(const Attribute& keys) {
  constexpr std::pair<std::string_view, Track::Property> kProperties[] = {
      {"move", [](Widget& widget, Vec2 value) { widget.SetMotionOffset(value); }},
      {"position", [](Widget& widget, Vec2 value) { widget.SetPosition(value); }},
      {"size", [](Widget& widget, Vec2 value) { widget.SetSize(value); }},
      {"scale", [](Widget& widget, Vec2 value) { widget.SetScale(value); }},
      {"rotation", [](Widget& widget, Vec2 value) { widget.SetRotation(value.x); }},
      {"alpha", [](Widget& widget, Vec2 value) { widget.SetAlpha(value.x); }},
      {"visible", [](Widget& widget, Vec2 value) { widget.SetVisible(value.x > 0); }},
      {"amount", [](Widget& widget, Vec2 value) { Cast<Image>(&widget)->SetFillAmount(value.x); }},
  };
  for (const auto& [name, property] : kProperties) {
    if (name == keys.name) return property;
  }
  keys.Fail("there is no such track");
}

/// "0.25 1 1 backOut #label"
Track::Key ReadKey(const Attribute& text) {
  Track::Key key{.jumps = text.name == "visible"};
  std::vector<float> numbers;
  // Words are told apart by their form, so only the numbers depend on order: time first, then the
  // value.
  for (const std::string& word : text.Words()) {
    if (const std::optional<float> number = TryParseFloat(word)) {
      numbers.push_back(*number);
    } else if (word.starts_with('#')) {
      key.label = word.substr(1);
    } else if (word == "step") {
      key.jumps = true;
    } else if (const std::optional<Ease> ease = ParseEase(word == "sine" ? "SineInOut" : word)) {
      key.ease = *ease;
    } else {
      text.Fail(word + " is no ease");
    }
  }
  if (numbers.size() != 2 && numbers.size() != 3) text.Fail("expected a time and one or two numbers");
  key.time = numbers[0];
  // With two numbers the last one serves for both parts: "0.5 2" is the value (2, 2) at 0.5
  // seconds.
  key.value = {numbers[1], numbers.back()};
  return key;
}

Track& TrackFor(TransitionPlan& transition, int child, Track::Property property) {
  for (const TransitionPlan::Part& part : transition.parts) {
    if (part.child == child && part.track->property == property) return *part.track;
  }
  // The reference is to the shared Track and not to the part, so it stays good when more parts are
  // added.
  return *transition.parts.emplace_back(child, std::make_shared<Track>(property)).track;
}

}  // namespace

void AddTracks(TransitionPlan& transition, int child, const Markup& motion, float delay) {
  for (const Attribute& keys : motion.attributes) {
    // One looping motion makes the whole transition repeat. A false `loop` leaves the count as it
    // was.
    if (keys.name == "loop" && keys.Flag()) transition.times = Transition::kForever;
    if (keys.name == "name" || keys.name == "target" || keys.name == "loop") continue;
    Track& track = TrackFor(transition, child, PropertyNamed(keys));
    const size_t first = track.keys.size();
    for (const std::string& text : Split(keys.value, ',')) {
      Track::Key key = ReadKey(keys.With(Trim(text)));
      // With a delay of 1, "0 0, 0.5 1" becomes keys at 1 and 1.5 seconds. The order check below
      // comes after this shift, so it also catches a motion that starts before the last key of an
      // earlier one. Equal times pass.
      key.time += delay;
      if (track.keys.size() == first) key.jumps = true;  // An earlier motion's last value holds until this one starts.
      if (!track.keys.empty() && key.time < track.keys.back().time) keys.Fail("the keys are not in time order");
      track.keys.push_back(std::move(key));
    }
  }
}

void AddMotions(TransitionPlan& transition, int child, const Attribute& play, const LayoutScope& scope) {
  for (const std::string& entry : SplitNonEmpty(play.value, ',')) {
    const std::vector<std::string> words = play.With(entry).Words();
    if (words.empty() || words.size() > 2) play.Fail("expected a motion and perhaps a delay");
    const float delay = words.size() == 2 ? play.With(words[1]).Number() : 0;
    AddTracks(transition, child, scope.FindShared("motion", play.With(words[0])), delay);
  }
}

}  // namespace ui
