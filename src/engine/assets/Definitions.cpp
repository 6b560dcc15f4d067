/*
 * Keeps a table of named JSON definitions and works out their inheritance and variables. Entries
 * reads the folder on first use, and Add unfolds path shorthands before storing each member. What
 * is stored still has its "extends" and its variables: Inherit lays a definition on its bases
 * through MergeInto, and Variables::Fill puts in values, looking from the inner scope outwards.
 */
#include "engine/assets/Definitions.h"

#include "engine/assets/Assets.h"
#include "engine/core/Console.h"

namespace {

/// "/Root/Bar": {...} is short for "/Root": {"/Bar": {...}}, and "/Root": "Name" for "/Root": {"extends": "Name"}.
json::Value NestPaths(const json::Value& value) {
  if (!value.IsObject()) return value;
  json::Value nested = json::Value::Object();
  for (size_t i = 0; i < value.size(); ++i) {
    const std::string_view key = value.Keys()[i];
    // The search skips the leading slash: "/Root/Bar" splits at 5 into "/Root" and "/Bar". Further
    // slashes are split by the recursive call below.
    const size_t slash = key.starts_with('/') ? key.find('/', 1) : key.npos;
    json::Value member = value.Items()[i];
    if (key.starts_with('/') && member.IsString()) member = json::Value::Object({{"extends", member}});
    const json::Value below = slash == key.npos ? member : json::Value::Object({{key.substr(slash), member}});
    // Merged and not set, so that "/Root" and "/Root/Bar" side by side end up in one "/Root".
    // Where they clash, the later wins.
    MergeInto(nested, json::Value::Object({{key.substr(0, slash), NestPaths(below)}}));
  }
  return nested;
}

json::Value InheritWithin(const json::Value& definition, const DefinitionLookup& lookup, int generationsLeft) {
  if (definition.IsString()) {
    const Ptr<const json::Value> named = lookup(definition.AsString());
    if (!named) throw json::Error("there is no \"" + definition.AsString() + "\" to extend");
    // Only following a name uses up a generation, so a circle of names ends here after 32 steps
    // instead of recursing without end.
    if (generationsLeft == 0) throw json::Error("\"" + definition.AsString() + "\" extends itself");
    return InheritWithin(*named, lookup, generationsLeft - 1);
  }
  definition.Expect(json::Value::Kind::Object);

  json::Value result = json::Value::Object();
  const json::Value& bases = definition["extends"];
  if (bases.IsString()) result = InheritWithin(bases, lookup, generationsLeft);
  // Later bases lie on earlier ones: with ["A", "B"] a member that both set comes from B, unless
  // the definition sets it itself.
  for (const json::Value& base : bases.Items()) MergeInto(result, InheritWithin(base, lookup, generationsLeft));
  MergeInto(result, definition);
  result.Remove("extends");
  return result;
}

}  // namespace

Ptr<const json::Value> Definitions::Find(std::string_view name) {
  const auto found = Entries().find(name);
  // Points into the map, whose entries stay in place when others are added. Defining this name
  // again or calling Forget ends its life.
  return found == entries.end() ? nullptr : &found->second.value;
}

std::vector<std::string> Definitions::Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Entries()) names.push_back(name);
  return names;
}

void Definitions::Report(std::string_view name, std::string_view mistake) {
  const auto found = Entries().find(name);
  Console::Error("content/{}: {}: {}", found == entries.end() ? folder : found->second.file, name, mistake);
}

void Definitions::Define(std::string_view jsonText) {
  const json::Value file = json::Value::Parse(jsonText);
  // Erasing goes through Entries, which reads the folder first. Otherwise a later read would find
  // these names taken and report them as defined twice.
  for (const std::string& name : file.Keys()) Entries().erase(name);
  Add(jsonText, folder);
}

void Definitions::Forget() {
  entries.clear();
  isRead = false;
}

std::map<std::string, Definitions::Entry, std::less<>>& Definitions::Entries() {
  // The flag is set before reading, because Add may call Report, which comes back in here and
  // would start the reading again.
  if (std::exchange(isRead, true)) return entries;
  for (const std::string& file : Assets::WithLabel(folder)) {
    try {
      Add(Assets::ReadText(file), file);
    } catch (const json::Error& error) {
      // A broken file costs only its own definitions; the loop goes on with the next.
      Console::Error("content/{}: {}", file, error.what());
    }
  }
  return entries;
}

void Definitions::Add(std::string_view jsonText, const std::string& file) {
  const json::Value members = json::Value::Parse(jsonText);
  members.Expect(json::Value::Kind::Object);
  for (size_t i = 0; i < members.size(); ++i) {
    const std::string& name = members.Keys()[i];
    // The first definition of a name stays. Files come sorted by address, so which one that is
    // does not vary.
    const bool isNew = entries.emplace(name, Entry{NestPaths(members.Items()[i]), file}).second;
    if (!isNew) Report(name, "it is defined again in " + file);
  }
}

void MergeInto(json::Value& base, const json::Value& over) {
  if (!base.IsObject() || !over.IsObject()) {
    base = over;
    return;
  }
  for (size_t i = 0; i < over.size(); ++i) {
    if (const Ptr<json::Value> inherited = base.Find(over.Keys()[i])) {
      MergeInto(*inherited, over.Items()[i]);
    } else {
      base.Set(over.Keys()[i], over.Items()[i]);
    }
  }
}

json::Value Inherit(const json::Value& definition, const DefinitionLookup& lookup) {
  constexpr int kMostGenerations = 32;
  return InheritWithin(definition, lookup, kMostGenerations);
}

json::Value Variables::Fill(const json::Value& value) const {
  // A text that is just "$n" becomes the value with its kind, so a number stays a number. "${n}"
  // within a text always gives text.
  if (value.IsString()) return IsName(value.AsString()) ? ValueOf(value.AsString()) : FillText(value.AsString());
  // This also keeps an empty list or object what it is; the loop below would leave a default value
  // in its place.
  if (value.size() == 0) return value;

  json::Value filled;
  for (size_t i = 0; i < value.size(); ++i) {
    json::Value item = Fill(value.Items()[i]);
    value.IsObject() ? filled.Set(value.Keys()[i], std::move(item)) : filled.Push(std::move(item));
  }
  return filled;
}

json::Value Variables::ValueOf(const std::string& name) const {
  constexpr int kLongestChain = 32;
  // With "$size": "$size" the inner name is hidden while its value is filled, so the outer "$size"
  // is used. Only the latest name is hidden, so "$a" and "$b" naming each other go round until the
  // chain limit throws.
  const Ptr<const json::Value> own = name == hidden ? nullptr : definition.Find(name);
  if (!own && outer) return outer->ValueOf(name);
  if (!own) throw json::Error("there is no variable " + name);
  if (chainLength == kLongestChain) throw json::Error("the variable " + name + " depends on itself");

  Variables inner = *this;
  inner.hidden = name;
  ++inner.chainLength;
  return inner.Fill(*own);
}

std::string Variables::FillText(std::string text) const {
  for (size_t start = text.find("${"); start != text.npos; start = text.find("${", start)) {
    const size_t end = text.find('}', start);
    if (end == text.npos) break;
    // In "x${n}y" start is 1 and end is 4, which cuts out "n" and looks up "$n".
    const json::Value value = ValueOf("$" + text.substr(start + 2, end - start - 2));
    const std::string part = value.IsString() ? value.AsString() : value.Dump();
    text.replace(start, end + 1 - start, part);
    // Steps over the inserted part, which ValueOf has already filled, so it is not searched again.
    start += part.size();
  }
  return text;
}
