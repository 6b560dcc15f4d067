// Keeps what the graphics driver and SDL never free out of the leak checker's reports.
#ifdef __SANITIZE_ADDRESS__

/// Libraries stay loaded: what an unloaded driver held in its globals would look lost, and belong to nobody.
extern "C" int dlclose(void*) noexcept { return 0; }

extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL_mesa\nleak:libSDL2-2\n"; }

#endif
