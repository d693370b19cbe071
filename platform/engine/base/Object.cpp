#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

/// The count of an object under destruction: a passing `Ref` to it, as in an event that its destructor sends, must
/// not destroy it again.
constexpr int kDying = 1 << 30;

std::vector<Ref<const Object>>& releasePool() {
    static auto* pool = new std::vector<Ref<const Object>>;
    return *pool;
}

} // namespace

void Object::release() const {
    if (--owners_ > 0) return;
    owners_ = kDying;
    delete this;
}

void keepUntilFrameEnd(const Object* object) {
    if (object && !object->isDying()) releasePool().emplace_back(object);
}

bool Object::isDying() const {
    return owners_ >= kDying;
}

void drainReleasePool() {
    // Destructors may make further objects.
    while (!releasePool().empty()) std::exchange(releasePool(), {}).clear();
}

} // namespace engine
