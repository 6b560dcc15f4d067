// The routines behind ResModule::StartLoad.
#include "engine/assets/AssetBatch.h"
#include "engine/core/Console.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"
#include "kernel/resources/DownloadJsonHelper.h"
#include "kernel/resources/ResModule.h"

namespace {

/// Names every path that does not exist.
bool AllExist(const std::vector<std::string>& paths) {
  std::vector<std::string> missing = paths;
  std::erase_if(missing, Assets::Exists);
  if (missing.empty()) return true;
  // Found against requested: with 2 of 5 paths missing it reads 3|5.
  Console::Warning("加载失败{}|{}", paths.size() - missing.size(), paths.size());
  for (const std::string& path : missing) Console::Warning("不存在资源{}", path);
  return false;
}

Routine LoadScene(const std::string& path, const ResModule::Progress& report, bool& succeeded) {
  // The caller passes succeeded as false, so a scene that does not exist goes straight to the
  // failure branch below.
  if (Scene::Exists(path)) {
    report(0);
    co_await NextFrame();  // Whoever asked may be running in the scene that is about to go.
    Guarded([&] { succeeded = Scene::Load(path); });
  }
  if (succeeded) {
    Console::Debug("场景加载完毕");
  } else {
    Console::Warning("场景加载失败{}", path);
  }
}

}  // namespace

void ResModule::StartLoad(Owner owner, ResDataCreator res, Action onComplete, Action onFailed, Progress onLoadChanged) {
  ResDataGroup group;
  // A single batch runs as a group of one, so both overloads share the same progress and failure
  // handling.
  group.Add(std::move(res));
  StartLoad(owner, std::move(group), std::move(onComplete), std::move(onFailed), std::move(onLoadChanged));
}

void ResModule::StartLoad(Owner owner, ResDataGroup group, Action onComplete, Action onFailed, Progress onLoadChanged) {
  // The group and the callbacks are moved into the routine's own parameters, because it can go on
  // after this call has returned.
  StartRoutine(owner,
               LoadGroup(std::move(group), std::move(onComplete), std::move(onFailed), std::move(onLoadChanged)));
}

Routine ResModule::LoadGroup(ResDataGroup group, Action onComplete, Action onFailed, Progress onLoadChanged) {
  const int count = Count(group.creators);
  for (int index = 0; index < count; ++index) {
    const ResDataCreator& batch = group.creators[index];
    // Gives each batch an equal share of the whole: the second of four at 50 percent reports (100
    // + 50) / 4 = 37. The lambda refers to locals of this routine, which stay alive while it
    // awaits the batch.
    const Progress report = [&](int percent) { CallIfSet(onLoadChanged, (index * 100 + percent) / count); };
    bool succeeded = false;
    if (batch.IsSceneRes()) {
      co_await LoadScene(batch.resList.front().path, report, succeeded);
    } else {
      co_await LoadAssets(batch, report, succeeded);
    }
    // Later batches are not started, and neither the final 100 nor onComplete follows.
    if (!succeeded) {
      CallIfSet(onFailed);
      co_return;
    }
  }
  // Reported here because the loop need not reach 100 by itself; an empty group gets here at once
  // and counts as complete.
  CallIfSet(onLoadChanged, 100);
  CallIfSet(onComplete);
}

Routine ResModule::LoadAssets(const ResDataCreator& batch, const Progress& report, bool& succeeded) {
  const std::vector<std::string> paths = PathsToLoad(batch);
  // Checked before loading starts, so one missing path stops the whole batch. Returning early
  // leaves succeeded false.
  if (!AllExist(paths)) co_return;

  AssetBatch loading(paths);
  while (!loading.Step()) {
    report(ToInt(loading.Progress() * 100));
    co_await NextFrame();
  }
  // These paths exist but did not load. Nothing has entered the library yet, so a failed batch
  // adds none of its assets.
  if (const std::vector<std::string> broken = loading.Missing(); !broken.empty()) {
    Console::Error("加载异常: {}", Join(broken, ", "));
    co_return;
  }

  // Loaded() runs parallel to paths. If someone else added a path during the wait, that earlier
  // entry and its tag stay.
  for (int index = 0; index < Count(paths); ++index) AddResToLib(paths[index], loading.Loaded()[index], batch.creatTag);
  // A batch whose assets were all in the library downloads no tables. Failed downloads do not fail
  // the batch, as succeeded is set either way.
  if (!paths.empty()) co_await DownloadTables(batch.jsonPathList);
  succeeded = true;
}

/// A copy that does not arrive, or is no JSON object, leaves the packaged table in use.
Routine ResModule::DownloadTables(const std::vector<std::string>& urls) {
  std::vector<DownloadJsonResult> results;
  co_await DownloadJsonHelper::DownloadMultipleJson(urls, results);
  // Copies are stored only after the last download has ended, so until then lookups find what was
  // there before.
  for (DownloadJsonResult& result : results) {
    if (result.error.empty()) {
      Console::Debug("成功加载 {}", result.url);
      AddHttpJson(result.url, std::move(result.json));
    } else {
      Console::Warning("无法加载 {}: {}", result.url, result.error);
    }
  }
}

std::vector<std::string> ResModule::PathsToLoad(const ResDataCreator& batch) const {
  std::vector<std::string> paths;
  std::unordered_set<std::string_view> seen;
  for (const ResData& request : batch.resList) {
    // Leaves out what is loaded and what was already listed: A, B, A with B in the library gives
    // just A. The views in seen point into the batch, which must not change during the loop.
    if (!allResList.contains(request.path) && seen.insert(request.path).second) paths.push_back(request.path);
  }
  return paths;
}
