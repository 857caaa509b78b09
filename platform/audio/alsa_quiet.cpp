#include "platform/audio/alsa_quiet.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace engine {

#if defined(__linux__) && !defined(__ANDROID__)

namespace {

// snd_lib_error_handler_t
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* fmt, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void dropAlsaDiagnostic(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAlsaDiagnostics() {
  // Looked up at run time: SDL may load libasound itself or not at all, and the handler
  // is kept by the one copy of the library in the process, whoever loaded it. The handle
  // is never closed, so the library and its handler stay.
  static const bool done = [] {
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return false;
    auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"));
    if (set) set(&dropAlsaDiagnostic);
    return set != nullptr;
  }();
  (void)done;
}

#else

void quietAlsaDiagnostics() {}

#endif

}  // namespace engine
