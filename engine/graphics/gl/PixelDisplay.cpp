/*
 * Keeps one GL surface and one renderer for the process and ties them to the director. open()
 * makes the surface first, then the renderer, and installs it; close() undoes this in the opposite
 * order. recreate() replaces only the surface and tells the same renderer that its context is new.
 * When no surface can be made, both pointers stay empty and the other methods return early.
 */
#include "engine/graphics/gl/PixelDisplay.h"

#include "engine/base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/gl/GLRenderer.h"
#include "engine/scene/Director.h"

namespace engine {

PixelDisplay& PixelDisplay::getInstance() {
    // Never destroyed: at process exit the GL may be gone already, so only close() frees the surface.
    static PixelDisplay* instance = new PixelDisplay();
    return *instance;
}

bool PixelDisplay::makeSurface(std::string* error) {
    // The old surface goes before the new one is made. Its destructor can leave the thread without
    // a current context, which would otherwise hit the new surface's context.
    m_surface.reset();
    if (m_window) {
        m_surface = createWindowSurface(m_width, m_height, m_title, error);
        if (m_surface)
            return true;
        log("display: no window (%s); drawing offscreen", error->c_str());
        // Remembered, so that a later recreate() goes straight to offscreen.
        m_window = false;
    }
    m_surface = createOffscreenSurface(m_width, m_height, error);
    return m_surface != nullptr;
}

std::string PixelDisplay::open(Mode mode, int width, int height, const std::string& title) {
    close();
    m_mode = mode;
    m_width = width;
    m_height = height;
    m_title = title;
    m_window = mode == Mode::Auto && displayAvailable();
    std::string error;
    if (!makeSurface(&error)) {
        log("display: no OpenGL ES (%s); nothing is drawn and the run goes on", error.c_str());
        return "none";
    }
    m_renderer = std::make_shared<GLRenderer>();
    Director::getInstance()->setRenderer(m_renderer);
    log("display: %s", m_surface->describe().c_str());
    return m_surface->isWindow() ? "window" : "offscreen";
}

bool PixelDisplay::recreate() {
    if (!m_surface)
        return false;
    std::string error;
    if (!makeSurface(&error)) {
        log("display: the surface cannot be made again (%s); nothing is drawn", error.c_str());
        // With the surface already gone, the renderer is dropped too and the display counts as
        // closed.
        m_renderer.reset();
        Director::getInstance()->setRenderer(nullptr);
        return false;
    }
    // Called only now, when the new context is current.
    m_renderer->contextRecreated();
    return true;
}

bool PixelDisplay::screenshot(const std::string& path) {
    Image image;
    if (!m_renderer || !m_renderer->readScreen(&image)) {
        errorLog("screenshot: nothing drawn to save to '%s' (no OpenGL ES)", path.c_str());
        return false;
    }
    std::string error;
    if (!saveImage(image, ImageFormat::PNG, path, &error)) {
        errorLog("screenshot: %s", error.c_str());
        return false;
    }
    log("screenshot: %s", path.c_str());
    return true;
}

std::vector<SurfaceEvent> PixelDisplay::present() {
    if (!m_surface)
        return {};
    m_surface->present();
    return m_surface->pollEvents();
}

void PixelDisplay::close() {
    // A renderer that someone else has installed since then is left in place.
    if (m_renderer && Director::getInstance()->getRenderer() == m_renderer.get())
        Director::getInstance()->setRenderer(nullptr);
    // The renderer is let go while the surface and its context still exist.
    m_renderer.reset();
    m_surface.reset();
}

} // namespace engine
