#include "engine/core/Json.h"

namespace json {

namespace {

thread_local Salvage* activeSalvage = nullptr;

}  // namespace

Salvage::Salvage() : outer(std::exchange(activeSalvage, this)) {}
Salvage::~Salvage() { activeSalvage = outer; }
Salvage* Salvage::Active() { return activeSalvage; }

void Salvage::Skip(Error error) {
  for (auto place = path.rbegin(); place != path.rend(); ++place)
    std::visit([&](auto at) { error.Within(at); }, *place);
  skipped.emplace_back(error.what());
}

FieldReader::FieldReader(const Value& source, Unknown unknown) : source(source), unknown(unknown) {
  source.Expect(Value::Kind::Object);
  if (unknown == Unknown::Reject) taken.resize(source.size());
}

const Value* FieldReader::Take(std::string_view name) {
  // Members mostly stand in the order of the fields, so the search starts behind the last match.
  const size_t count = source.size();
  for (size_t tried = 0; tried < count; ++tried, ++next) {
    if (next >= count) next = 0;
    if (source.Keys()[next] != name) continue;
    if (!taken.empty()) taken[next] = true;
    return &source.Items()[next++];
  }
  return nullptr;
}

void FieldReader::Finish() const {
  const auto left = std::find(taken.begin(), taken.end(), false);
  if (left == taken.end()) return;
  Error error("unknown field");
  error.Within(source.Keys()[left - taken.begin()]);
  throw error;
}

void Codec<Color>::Read(const Value& source, Color& target, Unknown unknown) {
  if (source.IsString()) {
    const std::optional<Color> parsed = Color::Parse(source.AsString());
    if (!parsed) throw Error(fmt::format("\"{}\" is not a colour", source.AsString()));
    target = *parsed;
    return;
  }
  FieldReader fields(source, unknown);
  VisitNamed(fields, "r, g, b, a", target.r, target.g, target.b, target.a);
  fields.Finish();
}

void Codec<Color>::Write(Writer& out, const Color& value) {
  FieldWriter fields{out};
  out.BeginObject();
  VisitNamed(fields, "r, g, b, a", value.r, value.g, value.b, value.a);
  out.EndObject();
}

}  // namespace json
