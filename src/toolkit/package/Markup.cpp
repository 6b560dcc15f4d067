/*
 * Turns XML text into a tree of plain Markup values and reads typed values out of their
 * attributes. Parse walks the document once, parents before children, and stamps each element and
 * its attributes with a file and line. Number, Choice and the other readers fail through that
 * stamp, so a bad value is reported where it was written, as a thrown PackageError.
 */
#include "toolkit/package/Markup.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "engine/core/Text.h"

namespace ui {
namespace {

/// Turns offsets into lines. Offsets come in rising order.
struct LineCounter {
  Place At(ptrdiff_t offset) {
    for (; counted < std::min<size_t>(offset, text.size()); ++counted) place.line += text[counted] == '\n';
    return place;
  }

  std::string_view text;
  Place place;
  size_t counted = 0;
};

Markup ReadElement(pugi::xml_node node, LineCounter& lines) {
  Markup markup{.tag = node.name(), .place = lines.At(node.offset_debug())};
  if (node.type() != pugi::node_element) markup.place.Fail("stray text between elements");
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // An attribute takes the line of its element's name, even if it is written on a line further
    // down.
    markup.attributes.Set({attribute.name(), attribute.value(), markup.place});
  }
  for (const pugi::xml_node child : node.children()) markup.children.push_back(ReadElement(child, lines));
  return markup;
}

}  // namespace

std::string Place::Describe(std::string_view reason) const { return fmt::format("{}:{}: {}", file, line, reason); }

void Place::Fail(std::string_view reason) const { throw PackageError(Describe(reason)); }

void Attribute::Fail(std::string_view reason) const { place.Fail(fmt::format("{}=\"{}\": {}", name, value, reason)); }

std::vector<std::string> Attribute::Words() const { return SplitNonEmpty(value, ' '); }

float Attribute::Number() const {
  // The plus is dropped before parsing, so the delay in "fade +1" reads as 1.
  const std::optional<float> number = TryParseFloat(value.starts_with('+') ? value.substr(1) : value);
  if (!number) Fail("expected a number");
  return *number;
}

Vec2 Attribute::Pair() const {
  const std::vector<std::string> words = Words();
  if (words.empty() || words.size() > 2) Fail("expected one or two numbers");
  // A single word is both the front and the back, so "3" gives (3, 3).
  return {With(words.front()).Number(), With(words.back()).Number()};
}

bool Attribute::Flag() const { return Choice({"false", "true"}) == 1; }

int Attribute::Choice(std::initializer_list<std::string_view> choices) const {
  const auto found = std::ranges::find(choices, value);
  if (found == choices.end()) Fail(fmt::format("expected one of {}", fmt::join(choices, ", ")));
  // The order of the list carries meaning: Flag puts "false" first, so that "true" is 1.
  return static_cast<int>(found - choices.begin());
}

void Attributes::Set(Attribute attribute) {
  std::erase_if(list, [&](const Attribute& other) { return other.name == attribute.name; });
  list.push_back(std::move(attribute));
}

void Attributes::SetAll(const Attributes& others) {
  for (const Attribute& attribute : others) Set(attribute);
}

// The pointer leads into the list and holds only until the next Set.
const Attribute* Attributes::Find(std::string_view name) const {
  const auto found = std::ranges::find(list, name, &Attribute::name);
  return found == list.end() ? nullptr : &*found;
}

std::string_view Attributes::Value(std::string_view name) const {
  const Attribute* const attribute = Find(name);
  return attribute ? std::string_view(attribute->value) : "";
}

Markup Markup::Parse(std::string_view file, std::string_view text) {
  LineCounter lines{text, {file, 1}};
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) lines.At(result.offset).Fail(result.description());
  return ReadElement(document.document_element(), lines);
}

const Attribute& Markup::Require(std::string_view name) const {
  const Attribute* const attribute = attributes.Find(name);
  if (!attribute) place.Fail(fmt::format("<{}> needs a {}", tag, name));
  return *attribute;
}

}  // namespace ui
