// Keeps what the graphics driver and SDL never free out of the leak checker's reports.
#ifdef __SANITIZE_ADDRESS__

/// Libraries stay loaded: what an unloaded driver held in its globals would look lost, and belong to nobody.
extern "C" int dlclose(void*) noexcept { return 0; }

/// Thread-local storage is not searched for pointers: with the many libraries that the graphics driver and the video
/// decoders load, reading it at exit now and then crashed the checker itself. What libraries hold only there (the
/// loader's own lists, glib's and the crypto library's thread data) would look lost, and belongs to nobody either.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }

extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa\nleak:libSDL2-2\nleak:libglib-2.0\nleak:libcrypto\nleak:_dl_map_object_deps\n"
         "leak:add_to_global_resize\nleak:_dl_resize_dtv\n";
}

#endif
