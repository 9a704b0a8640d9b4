#pragma once
// How a pixel back end hears that a texture or shader program it may have
// uploaded is gone, so it can free the GL object. Objects are named by their
// unique ids; with no listener installed nothing happens.
#include <functional>

namespace engine {

enum class GpuObject { Texture, Program };

// One listener at a time; an empty function removes it.
void setGpuReleaseListener(std::function<void(GpuObject kind, unsigned int id)> listener);
void notifyGpuRelease(GpuObject kind, unsigned int id);

} // namespace engine
