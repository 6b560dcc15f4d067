/*
 * Compiles and builds the items of a library one by one and gathers what goes wrong. An item that
 * fails with a PackageError adds its message and the loop goes on to the next.
 */
#include "toolkit/package/Check.h"

#include <fmt/format.h>

#include "engine/core/List.h"
#include "toolkit/Component.h"
#include "toolkit/package/Builder.h"

namespace ui {
namespace {

// Variants hold flaws of their own, at any depth, hence the recursion.
void CollectNotes(const Blueprint& blueprint, CheckResult& result) {
  for (const std::string& flaw : blueprint.flaws) AddUnique(result.errors, flaw);
  for (const auto& variant : blueprint.variants) CollectNotes(*variant, result);
}

}  // namespace

CheckResult CheckPackages(Library& library) {
  CheckResult result{.errors = library.Errors()};
  for (const auto& [packageName, package] : library.Packages()) {
    for (const auto& [name, item] : package.items) {
      try {
        const Blueprint& blueprint = library.BlueprintOf(item);
        CollectNotes(blueprint, result);
        if (!blueprint.laidOut && item.view) {
          AddUnique(result.errors, item.view->place.Describe(fmt::format("{}/{} has no layout", packageName, name)));
        }
        // Some mistakes show up only while building; the component itself is not kept.
        Builder::Build(blueprint, blueprint.size)->Dispose();
      } catch (const PackageError& error) {
        AddUnique(result.errors, std::string(error.what()));
      }
    }
  }
  return result;
}

}  // namespace ui
