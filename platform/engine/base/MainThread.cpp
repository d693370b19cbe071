#include "engine/base/MainThread.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

/// Set as the program loads, on the thread that loads it.
const std::thread::id mainThread = std::this_thread::get_id();

} // namespace

bool isMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void failOffMainThread(const char* what) {
    std::fprintf(stderr, "%s off the main thread\n", what);
    std::abort();
}

} // namespace engine
