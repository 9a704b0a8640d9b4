/*
 * Keeps the one callback in a function-local static, built on first use, so installing or
 * notifying works even during another file's static initialisation.
 */
#include "engine/graphics/GpuRelease.h"

#include <utility>

namespace engine {

namespace {
std::function<void(GpuObject, unsigned int)>& listener() {
    static std::function<void(GpuObject, unsigned int)> instance;
    return instance;
}
} // namespace

void setGpuReleaseListener(std::function<void(GpuObject kind, unsigned int id)> l) {
    listener() = std::move(l);
}

void notifyGpuRelease(GpuObject kind, unsigned int id) {
    if (listener())
        listener()(kind, id);
}

} // namespace engine
