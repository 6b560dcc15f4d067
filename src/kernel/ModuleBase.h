// The base of the long-lived services that the kernel starts in order and updates every frame.
#pragma once

#include <string>

#include "engine/core/Object.h"

class ModuleBase : public Object {
 public:
  explicit ModuleBase(std::string name = "Base") : ModuleName(std::move(name)) {}

  /// Starts the module. It must end, now or later, with InitOver(): the next module waits for that.
  virtual void Init() {}
  /// Runs every frame, also before Init.
  virtual void ModuleUpdate() {}
  void InitOver();

  const std::string ModuleName;
  bool isInitOver = false;

 private:
  friend class KernelContr;
  virtual void Publish() {}
};

/// A module that everybody can reach: `class AudioModule : public Module<AudioModule>`.
template <class Self>
class Module : public ModuleBase {
 public:
  using ModuleBase::ModuleBase;

  /// Null until the kernel starts this module, and again once the kernel is gone.
  static Ptr<Self> Instance() { return static_cast<Self*>(instance); }

  ~Module() override {
    if (instance == this) instance = nullptr;
  }

 private:
  void Publish() final { instance = this; }

  static inline Module* instance = nullptr;
};
