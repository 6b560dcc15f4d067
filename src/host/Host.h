// The desktop's stand-in for all that lies outside the game on a phone: its native plugin, the notification system and
// the cloud. Nothing leaves the machine. A port to a real device replaces this folder.
#pragma once

#include <filesystem>
#include <memory>

#include "host/CloudService.h"
#include "host/Mishaps.h"
#include "host/NativePlugin.h"
#include "host/NotificationBridge.h"

class Host {
 public:
  /// Null on a platform without a native side.
  static Ptr<Host> Instance();

  /// An empty `cloudFile` means "cloud.db" in the data folder. Without a data folder, no file is made there.
  Host(const std::filesystem::path& dataFolder, const std::filesystem::path& cloudFile);
  ~Host();

  /// To be called once a frame.
  void Update();

  Mishaps mishaps;

 private:
  std::unique_ptr<HostThread> thread;

 public:
  NativePlugin plugin;
  NotificationBridge notifications;
  CloudService cloud;
};
