#include "engine/core/Fault.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "engine/core/Console.h"

namespace {

std::string Demangle(const char* symbol) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : symbol;
}

bool IsPlumbing(std::string_view function) {
  return function.starts_with("Fault::") || function.starts_with("Throw") || function.find('<') != function.npos;
}

/// The nearest few exported functions on the call stack, one to a line.
std::string NearestCallers() {
  constexpr int kMostCallers = 5;
  std::array<void*, 32> frames{};
  const int depth = backtrace(frames.data(), frames.size());

  std::string callers;
  for (int i = 0, listed = 0; i < depth && listed < kMostCallers; ++i) {
    Dl_info info{};
    if (!dladdr(frames[i], &info) || !info.dli_sname) continue;
    const std::string signature = Demangle(info.dli_sname);
    const std::string function = signature.substr(0, signature.find_first_of("(["));
    if (IsPlumbing(function)) continue;
    callers += "\n    in " + function;
    ++listed;
  }
  return callers;
}

}  // namespace

Fault::Fault(const std::string& message) : std::runtime_error(message + NearestCallers()) {}

std::string TypeName(const std::type_info& type) { return Demangle(type.name()); }

void ThrowNullAccess(const std::type_info& type) { throw Fault("followed a null " + TypeName(type)); }

void ThrowBadCast(const std::type_info& wanted) { throw Fault("the object is not a " + TypeName(wanted)); }

void ReportFault(const std::exception& fault, const std::source_location& caughtAt) {
  Console::Error("Fault: {}\n    caught at {}:{}", fault.what(), caughtAt.file_name(), caughtAt.line());
}
