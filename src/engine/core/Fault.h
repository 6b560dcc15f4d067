// A fault costs one callback, not the run: a slip throws, and the edge of each update, handler and routine catches it.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <typeinfo>

/// A programming or content error. Never thrown on purpose to steer the game: tests fail on every one.
class Fault : public std::runtime_error {
 public:
  /// The message is followed by the names of the functions that led here.
  explicit Fault(const std::string& message);
};

/// The name of a type as the source spells it.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowNullAccess(const std::type_info& type);
[[noreturn]] void ThrowBadCast(const std::type_info& wanted);

/// Logs a caught exception as an error.
void ReportFault(const std::exception& fault, const std::source_location& caughtAt);

/// Runs `callback`, and logs whatever it throws. Returns whether it ran to its end.
template <class Callback>
bool Guarded(Callback&& callback, const std::source_location& place = std::source_location::current()) {
  try {
    callback();
    return true;
  } catch (const std::exception& fault) {
    ReportFault(fault, place);
    return false;
  }
}
