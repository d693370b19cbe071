#pragma once

#include <dlfcn.h>

namespace engine {

/// A shared library opened when it is first needed rather than linked with the program; null when it is missing.
inline void* openLibrary(const char* soname) {
    return dlopen(soname, RTLD_NOW | RTLD_LOCAL);
}

/// Points `function` at the library's function called `name`; false when the library has none.
template <typename Function>
bool findFunction(void* library, Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

} // namespace engine
