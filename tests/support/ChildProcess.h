// Runs work in a process of its own that a test can stop part-way, so that another process is tried at a moment that
// timing would seldom hit: where the work stops itself, or, where the system lets a process be traced, at the entry of
// a chosen system call. Only the child's first thread is traced; threads that it starts run untraced.
#pragma once

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/ptrace.h>
#include <sys/syscall.h>
#endif

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#if defined(__linux__) && defined(PTRACE_GET_SYSCALL_INFO)
#define COGKEEP_TESTS_CAN_TRACE 1
#else
#define COGKEEP_TESTS_CAN_TRACE 0
#endif

/// A system call as a traced child enters it, told by the paths that it names, as it names them.
struct SystemCall {
  enum class Kind { Rename, Open, Other };
  Kind kind = Kind::Other;
  /// Where from and where to, for a rename; what it opens, for an open.
  std::vector<std::filesystem::path> paths;
};

class ChildProcess {
 public:
  enum class Tracing { None, Traced };

  /// Starts `work` in a child process, which is killed if it has not ended within `seconds`, and hands what `work`
  /// returns to Result. An untraced child runs at once and may stop itself (`raise(SIGSTOP)`); a traced one waits
  /// for RunUntil.
  explicit ChildProcess(const std::function<std::string()>& work, Tracing tracing = Tracing::None,
                        unsigned seconds = 20)
      : traced(tracing == Tracing::Traced) {
    if (traced && !COGKEEP_TESTS_CAN_TRACE) {
      refusal = "this system cannot trace a process";
      return;
    }
    int ends[2];
    if (::pipe(ends) != 0) {
      refusal = "no pipe";
      return;
    }
    pid = fork();
    if (pid == 0) RunInTheChild(work, ends[1], seconds);
    ::close(ends[1]);
    output = ends[0];
    if (pid < 0) refusal = "no process";
    if (pid > 0 && traced) AwaitTheTrace();
  }

  ~ChildProcess() {
    if (pid > 0 && !ended) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (output >= 0) ::close(output);
  }

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Why the child could not be started, or traced, as asked; empty where it was.
  const std::string& Refusal() const { return refusal; }

  /// Lets the traced child run until it enters a system call for which `stopsHere` holds, and holds it there.
  /// False where it ended first.
  bool RunUntil(const std::function<bool(const SystemCall&)>& stopsHere) {
#if COGKEEP_TESTS_CAN_TRACE
    if (!refusal.empty() || ended || !traced) return false;
    int signal = 0;
    for (;;) {
      if (ptrace(PTRACE_SYSCALL, pid, nullptr, Data(signal)) != 0) return false;
      int status = 0;
      if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return Ended(status);
      signal = 0;
      if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
        signal = WSTOPSIG(status);  // Delivered as it would be untraced: the alarm among them.
        continue;
      }
      __ptrace_syscall_info info{};
      if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, Data(sizeof info), &info) <= 0) {
        refusal = "this system does not tell a traced process's system calls";
        return false;
      }
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY && stopsHere(Decode(info))) return true;
    }
#else
    (void)stopsHere;
    return false;
#endif
  }

  /// Waits until the untraced child has stopped itself, all its threads with it. False where it ended first.
  bool WaitUntilItStops() {
    if (!refusal.empty() || ended || traced) return false;
    int status = 0;
    if (waitpid(pid, &status, WUNTRACED) != pid || !WIFSTOPPED(status)) return Ended(status);
    return true;
  }

  /// Lets a stopped child go on, untraced from here.
  void GoOn() {
    if (pid <= 0 || ended) return;
    if (traced) {
      ptrace(PTRACE_DETACH, pid, nullptr, nullptr);
      traced = false;
    } else {
      kill(pid, SIGCONT);
    }
  }

  /// Waits for the child to end: what its work returned, or in brackets how else it ended.
  std::string Result() {
    if (!refusal.empty()) return "(" + refusal + ")";
    if (traced) GoOn();
    std::string said;
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(output, buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    if (!ended) {
      int status = 0;
      waitpid(pid, &status, 0);
      Ended(status);
    }
    if (WIFSIGNALED(endedWith)) return fmt::format("(ended by signal {})", WTERMSIG(endedWith));
    if (WEXITSTATUS(endedWith) != 0) return fmt::format("(ended with {}: {})", WEXITSTATUS(endedWith), said);
    return said;
  }

 private:
  [[noreturn]] void RunInTheChild(const std::function<std::string()>& work, int input, unsigned seconds) {
    alarm(seconds);
#if COGKEEP_TESTS_CAN_TRACE
    if (traced) {
      if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(kNotTraced);
      raise(SIGSTOP);  // Until the parent has set the trace up.
    }
#endif
    int code = 0;
    std::string said;
    try {
      said = work();
    } catch (const std::exception& error) {
      said = error.what();
      code = 1;
    } catch (...) {
      code = 1;
    }
    for (size_t written = 0; written < said.size();) {
      const ssize_t wrote = ::write(input, said.data() + written, said.size() - written);
      if (wrote <= 0) _exit(1);
      written += wrote;
    }
    _exit(code);  // Never back into the test that forked it, nor into the leak check, which a traced process fails.
  }

#if COGKEEP_TESTS_CAN_TRACE
  void AwaitTheTrace() {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) {
      Ended(status);
      refusal = WIFEXITED(status) && WEXITSTATUS(status) == kNotTraced ? "the system refuses to trace a process"
                                                                       : "the child ended before it was traced";
      return;
    }
    if (ptrace(PTRACE_SETOPTIONS, pid, nullptr, Data(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL)) != 0) {
      refusal = "the system refuses to trace a process's system calls";
    }
  }

  SystemCall Decode(const __ptrace_syscall_info& info) const {
    const auto path = [&](int argument) { return std::filesystem::path(TextAt(info.entry.args[argument])); };
    switch (info.entry.nr) {
#ifdef SYS_rename
      case SYS_rename: return {SystemCall::Kind::Rename, {path(0), path(1)}};
#endif
      case SYS_renameat:
      case SYS_renameat2: return {SystemCall::Kind::Rename, {path(1), path(3)}};
#ifdef SYS_open
      case SYS_open: return {SystemCall::Kind::Open, {path(0)}};
#endif
#ifdef SYS_openat2
      case SYS_openat2:
#endif
      case SYS_openat: return {SystemCall::Kind::Open, {path(1)}};
      default: return {};
    }
  }

  /// The text at `address` in the child, up to its end or the longest path.
  std::string TextAt(uint64_t address) const {
    std::string text;
    while (text.size() < PATH_MAX) {
      errno = 0;
      const long word = ptrace(PTRACE_PEEKDATA, pid, Data(address + text.size()), nullptr);
      if (errno != 0) break;
      const auto* bytes = reinterpret_cast<const char*>(&word);
      for (size_t at = 0; at < sizeof word; ++at) {
        if (bytes[at] == '\0') return text;
        text += bytes[at];
      }
    }
    return text;
  }
#else
  void AwaitTheTrace() {}
#endif

  /// A number as the system takes it through `ptrace`'s pointers.
  static void* Data(uint64_t number) { return reinterpret_cast<void*>(static_cast<uintptr_t>(number)); }

  /// Notes how the child ended; false, for the callers that waited for a stop.
  bool Ended(int status) {
    ended = true;
    endedWith = status;
    return false;
  }

  static constexpr int kNotTraced = 77;

  pid_t pid = -1;
  int output = -1;
  bool traced;
  bool ended = false;
  int endedWith = 0;
  std::string refusal;
};
