/*
 * Opens the shared libraries and finds each function by name, once for the process. If that
 * throws, the next Get tries again.
 */
#include "engine/video/VideoLibraries.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

const VideoLibraries& VideoLibraries::Get() {
  static const VideoLibraries libraries;
  return libraries;
}

std::array<void*, 2> VideoLibraries::Load() {
  const auto open = [](const char* file) {
    void* handle = dlopen(file, RTLD_LAZY);
    if (!handle) throw std::runtime_error(dlerror());
    return handle;
  };
  return {open("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)),
          open("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR))};
}

void* VideoLibraries::Find(const char* name) const {
  for (void* handle : handles) {
    // dlsym also searches the libraries that a handle depends on, which is how libavcodec's
    // functions are found.
    if (void* function = dlsym(handle, name)) return function;
  }
  throw std::runtime_error(std::string("The video libraries lack ") + name);
}
