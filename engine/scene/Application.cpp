/*
 * Keeps a global pointer to the current application; run() passes on the launch hook's answer.
 */
#include "engine/scene/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
Application* g_application = nullptr;
}

Application::Application() {
    engineAssert(g_application == nullptr, "one application at a time");
    g_application = this;
}

Application::~Application() {
    // An instance that is no longer the registered one leaves the pointer alone.
    if (g_application == this)
        g_application = nullptr;
}

Application* Application::getInstance() {
    return g_application;
}

bool Application::run() {
    return onLaunch();
}

} // namespace engine
