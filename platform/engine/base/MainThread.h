#pragma once

namespace engine {

/// Whether this is the thread that started the program, on which the game runs.
bool isMainThread();

/// Ends the program, naming `what`, when a build that checks threads calls it on another thread: the scene is the
/// main thread's alone.
[[noreturn]] void failOffMainThread(const char* what);

inline void expectMainThread([[maybe_unused]] const char* what) {
#ifdef SWEETSPOT_CHECK_THREADS
    if (!isMainThread()) failOffMainThread(what);
#endif
}

} // namespace engine
