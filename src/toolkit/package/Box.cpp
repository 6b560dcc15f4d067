/*
 * Turns position and size attributes into shares of a frame plus fixed amounts, and lays widgets
 * out with them. Read splits an attribute into words and fills in the anchors, shift and extra
 * size axis by axis. Apply resolves these against the box of the widget's holder or parent, and
 * leaves the anchors on the widget for later resizes.
 */
#include "toolkit/package/Box.h"

#include "toolkit/Component.h"
#include "toolkit/Group.h"
#include "toolkit/package/Markup.h"

namespace ui {
namespace {

// Stands for share * length + extra: "50%-12" in a length of 200 is 100 - 12 = 88.
struct Measure {
  float share = 0;
  float extra = 0;
};

float NumberOrZero(const Attribute& word, size_t from) {
  return from < word.value.size() ? word.With(word.value.substr(from)).Number() : 0;
}

/// "50%-12"
std::optional<Measure> ReadShare(const Attribute& word) {
  const size_t percent = word.value.find('%');
  if (percent == std::string::npos) return std::nullopt;
  return Measure{word.With(word.value.substr(0, percent)).Number() / 100, NumberOrZero(word, percent + 1)};
}

void ReadPosition(Box& box, int axis, const Attribute& word) {
  const std::optional<Measure> share = ReadShare(word);
  Measure measure;
  if (share) {
    measure = *share;
  } else if (word.value[0] == "rb"[axis]) {
    // "r10" puts the right edge 10 inside the frame's, hence the minus; a lone "r" is flush with
    // it.
    measure = {1, -NumberOrZero(word, 1)};
  } else if (word.value[0] == 'c') {
    measure = {0.5f, NumberOrZero(word, 1)};
  } else {
    measure = {0, word.Number()};
  }
  box.anchors.position[axis] = measure.share;
  // A percentage places the widget's centre. The other forms pin the same point of widget and
  // frame, such as right edge to right edge.
  box.anchors.own[axis] = share ? 0.5f : measure.share;
  box.shift[axis] = measure.extra;
  box.hasPosition = true;
}

void ReadLength(Box& box, int axis, const Attribute& word) {
  const std::optional<Measure> share = ReadShare(word);
  // A leading minus means the full length less that much: "-20" becomes a share of 1 and an extra
  // of -20.
  const Measure measure = share ? *share : Measure{word.value[0] == '-' ? 1.f : 0.f, word.Number()};
  box.anchors.size[axis] = measure.share;
  box.extraSize[axis] = measure.extra;
  box.hasSize = true;
}

}  // namespace

void Box::Read(const Attribute& attribute) {
  const std::vector<std::string> words =
      attribute.With(attribute.value == "fill" ? "0 0 100% 100%" : attribute.value).Words();
  const bool isSize = attribute.name.starts_with("size");
  if (isSize && words.size() != 1 && words.size() != 2) attribute.Fail("expected a width and a height");
  if (!isSize && words.size() != 2 && words.size() != 4) attribute.Fail("expected x y, or x y width height");
  for (int axis = 0; axis < 2; ++axis) {
    // A single size word serves both axes.
    if (isSize) ReadLength(*this, axis, attribute.With(axis == 0 ? words.front() : words.back()));
    if (!isSize) ReadPosition(*this, axis, attribute.With(words[axis]));
    if (words.size() == 4) ReadLength(*this, axis, attribute.With(words[2 + axis]));
  }
}

Rect Box::Frame(const Widget* holder, const Widget& parent) {
  // A group that only wraps its members has no box to offer them.
  while (As<const Group>(holder) && As<const Group>(holder)->WrapsMembers()) holder = holder->Holder();
  if (!holder) return {0, 0, parent.Width(), parent.Height()};
  return {holder->TopLeft().x, holder->TopLeft().y, holder->Width(), holder->Height()};
}

void Box::Apply(Widget& widget) const {
  const Rect frame = Frame(widget.Holder(), *widget.Parent());
  widget.SetAnchors(anchors);
  // The size comes first because the position below depends on it. The holder must have its own
  // box by now, since the frame is read from it.
  widget.SetSize(SizeIn(frame.Size()));
  const Ptr<Group> group = As<Group>(widget.Holder());
  // In a group with a flow only the size is set here, not the position.
  if (group && group->flow.kind != Flow::Kind::None) return;
  // "r10" with a width of 50 in a frame 300 wide gives 300 - 50 - 10 = 240.
  widget.SetTopLeft(frame.Min() + anchors.position * frame.Size() - anchors.own * widget.Size() + shift);
}

}  // namespace ui
