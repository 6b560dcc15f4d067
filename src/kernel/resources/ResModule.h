// Loads what the game ships, and keeps it in one library by address until its tag is released.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kernel/ModuleBase.h"
#include "kernel/resources/ResDataCreator.h"

class ResModule : public Module<ResModule> {
 public:
  using Progress = std::function<void(int percent)>;

  ResModule() : Module("资源管理模块") {}

  void Init() override { InitOver(); }

  /// Any callback may be empty, and none runs once `owner` is gone. What is loaded already completes inside the call.
  void StartLoad(Owner owner, ResDataCreator res, Action onComplete, Action onFailed, Progress onLoadChanged);
  void StartLoad(Owner owner, ResDataGroup group, Action onComplete, Action onFailed, Progress onLoadChanged);
  /// One asset on demand. Callers that ask while it loads share that load.
  void LoadOrGetSingleRes(Owner owner, std::string_view path, std::string_view tag, Action complete, Action failed);

  /// A table's text: the downloaded copy in a development build, else the packaged file. Warns if it is not loaded.
  std::string GetJsonText(std::string_view path) const;

  void ReleaseByTag(std::string_view tag);
};
