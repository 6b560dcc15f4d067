/*
 * Gives meaning to the names that layouts use. Items and pictures are searched for through the
 * scope's packages in order, while colours and styles come from the library's shared definitions.
 * Styled expands a `style` attribute: it reads the calls, binds their arguments to the style's
 * parameters, fills these into a copy of the definition and lays the results beneath the element's
 * own attributes and children.
 */
#include "toolkit/package/LayoutScope.h"

#include "engine/core/Text.h"
#include "engine/render/SpriteCatalog.h"
#include "toolkit/Packages.h"

namespace ui {
namespace {

constexpr int kDeepestStyle = 16;

struct StyleCall {
  std::string name;
  std::vector<std::string> arguments;
};

// No value means that the parameter has no default and the caller must give one. An empty value
// counts as given.
struct Parameter {
  std::string mark;  // "$name"
  std::optional<std::string> value{};
};

/// "button(green, 28) pulsing"
std::vector<StyleCall> ReadStyleCalls(const Attribute& style) {
  // The example above gives "button" with the arguments "green" and "28", then "pulsing" with
  // none. A bracket must follow its name without a space, and the first ")" closes it.
  std::vector<StyleCall> calls;
  for (std::string_view rest = Trim(style.value); !rest.empty(); rest = Trim(rest)) {
    // Without a space or bracket the search gives npos, and the minimum takes the whole rest as
    // the name.
    const size_t nameEnd = std::min(rest.find_first_of(" ("), rest.size());
    StyleCall& call = calls.emplace_back(std::string(rest.substr(0, nameEnd)));
    rest.remove_prefix(nameEnd);
    if (!rest.starts_with('(')) continue;
    const size_t close = rest.find(')');
    if (close == rest.npos) style.Fail("a bracket is not closed");
    for (const std::string& argument : Split(rest.substr(1, close - 1), ','))
      call.arguments.emplace_back(Trim(argument));
    rest.remove_prefix(close + 1);
  }
  return calls;
}

/// An argument goes to the parameter that it names ("tone=red"), else to the one at its position.
void Assign(std::vector<Parameter>& parameters, const std::string& argument, size_t position) {
  // If the part before "=" names no parameter, the whole argument, "=" included, goes by position.
  // An empty value leaves the default alone, so "button(, 28)" sets only the second parameter.
  // `position` must be below the number of parameters, which BindParameters checks first.
  const size_t equals = argument.find('=');
  const auto named = std::ranges::find(parameters, "$" + argument.substr(0, equals), &Parameter::mark);
  const bool byName = equals != argument.npos && named != parameters.end();
  const std::string value = byName ? argument.substr(equals + 1) : argument;
  if (!value.empty()) (byName ? *named : parameters[position]).value = value;
}

/// Longest names first, so that "$tone" does not eat into "$tone2".
std::vector<Parameter> BindParameters(const Markup& style, const StyleCall& call, const Attribute& caller) {
  std::vector<Parameter> parameters;
  // "tone=red size" declares `$tone` with the default "red" and `$size`, which has to be passed.
  for (const std::string& word : SplitNonEmpty(style.attributes.Value("params"), ' ')) {
    const size_t equals = word.find('=');
    Parameter& parameter = parameters.emplace_back("$" + word.substr(0, equals));
    if (equals != word.npos) parameter.value = word.substr(equals + 1);
  }
  if (call.arguments.size() > parameters.size()) caller.Fail(call.name + " takes fewer arguments");
  for (size_t i = 0; i < call.arguments.size(); ++i) Assign(parameters, call.arguments[i], i);
  for (const auto& [mark, value] : parameters) {
    if (!value) caller.Fail(fmt::format("{} needs a {}", call.name, mark.substr(1)));
  }
  std::ranges::sort(parameters, std::greater(), [](const Parameter& parameter) { return parameter.mark.size(); });
  return parameters;
}

/// Mistakes in what comes out are most often the caller's, so it takes the caller's place.
Markup Substituted(const Markup& markup, const std::vector<Parameter>& parameters, Place caller) {
  const auto filled = [&](std::string text) {
    for (const auto& [mark, value] : parameters) text = ReplaceAll(text, mark, *value);
    return text;
  };
  Markup result{.tag = markup.tag, .place = caller, .borrowed = true};
  for (const Attribute& attribute : markup.attributes) {
    // These describe the definition itself; left in, they would end up among the attributes of the
    // element that uses the style.
    if (markup.tag == "style" && (attribute.name == "name" || attribute.name == "params")) continue;
    if (attribute.name != "if") result.attributes.Set({attribute.name, filled(attribute.value), caller});
  }
  for (const Markup& child : markup.children) {
    const Attribute* const condition = child.attributes.Find("if");
    // A child whose `if` comes out empty is dropped with everything in it. With `if="$icon"` and
    // the parameter "icon=", it appears only when the caller passes an icon.
    if (condition && filled(condition->value).empty()) continue;
    result.children.push_back(Substituted(child, parameters, caller));
  }
  return result;
}

}  // namespace

const Item& LayoutScope::FindItem(const Attribute& name) const {
  // A full "package/name" is tried first, whatever packages are in scope.
  if (const Item* item = library->FindItem(fmt::format("{}{}", kScheme, name.value))) return *item;
  for (const Package* package : packages) {
    // The suffixed spelling goes first: with the suffix "Dark", "Close" finds "CloseDark" before
    // "Close" in the same package.
    for (const std::string& spelling : {name.value + package->suffix, name.value}) {
      if (const auto found = package->items.find(spelling); found != package->items.end()) return found->second;
    }
  }
  name.Fail("there is no such item");
}

std::string LayoutScope::PictureUrl(const Attribute& name) const {
  if (name.value.empty() || name.value.starts_with(kScheme)) return name.value;
  const auto owner = std::ranges::find_if(packages, [&](const Package* package) {
    return SpriteCatalog::Find(fmt::format("UI/{}/{}", package->name, name.value)) != nullptr;
  });
  // If no package has the picture, the address is made up from the first one, so `packages` must
  // not be empty here.
  std::string url = fmt::format("{}{}/{}", kScheme, (owner == packages.end() ? packages[0] : *owner)->name, name.value);
  // A missing picture is a flaw and no failure, and the address may also be that of an item.
  if (notes && !FindPicture(url) && !library->FindItem(url)) {
    notes->flaws.push_back(name.place.Describe("there is no picture " + name.value));
  }
  return url;
}

Color LayoutScope::FindColor(const Attribute& name) const {
  // A named colour is followed once: its value has to be a literal colour and not another name.
  const std::string& text = name.value.starts_with('#') ? name.value : FindShared("color", name).Require("value").value;
  const std::optional<Color> color = Color::Parse(text);
  if (!color) name.Fail("expected #rrggbb or #rrggbbaa");
  return *color;
}

const Markup& LayoutScope::FindShared(std::string_view tag, const Attribute& name) const {
  const Markup* const found = library->FindShared(tag, name.value);
  if (!found) name.Fail(fmt::format("there is no such {}", tag));
  return *found;
}

// Later layers win: with style="a b", b goes over a, and the element's own attributes go over
// both. Children are copied as they are, without expanding their styles.
Markup LayoutScope::Styled(const Markup& markup, int depth) const {
  const Attribute* const style = markup.attributes.Find("style");
  if (!style) return markup;
  if (depth > kDeepestStyle) style->Fail("the style uses itself");

  Markup result{.tag = markup.tag, .place = markup.place, .borrowed = markup.borrowed};
  const auto takeOn = [&result](const Markup& layer) {
    result.attributes.SetAll(layer.attributes);
    result.children.insert(result.children.end(), layer.children.begin(), layer.children.end());
  };
  for (const StyleCall& call : ReadStyleCalls(*style)) {
    const Markup& definition = FindShared("style", style->With(call.name));
    // Parameters are filled in before the style's own `style` is expanded, so a style can pass its
    // arguments on to the styles it builds on.
    takeOn(Styled(Substituted(definition, BindParameters(definition, call, *style), style->place), depth + 1));
  }
  takeOn(markup);
  return result;
}

}  // namespace ui
