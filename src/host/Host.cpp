/*
 * Builds the services around one shared host thread, and makes the latest Host the one that
 * Instance returns.
 */
#include "host/Host.h"

#include "host/HostThread.h"

namespace {

Host* runningHost = nullptr;

// An empty folder gives an empty path, which tells the services to keep no file.
std::filesystem::path InFolder(const std::filesystem::path& folder, const char* name) {
  return folder.empty() ? folder : folder / name;
}

}  // namespace

Ptr<Host> Host::Instance() { return runningHost; }

Host::Host(const std::filesystem::path& dataFolder, const std::filesystem::path& cloudFile)
    : thread(std::make_unique<HostThread>(mishaps)),
      plugin(*thread, InFolder(dataFolder, "analytics.jsonl")),
      notifications(plugin, mishaps),
      cloud(*thread, cloudFile.empty() ? InFolder(dataFolder, "cloud.db") : cloudFile) {
  runningHost = this;
}

Host::~Host() {
  // Members die in reverse order, so without this the services would go before the thread.
  thread.reset();  // Its last jobs still use the services.
  if (runningHost == this) runningHost = nullptr;
}

void Host::Update() { thread->Update(); }
