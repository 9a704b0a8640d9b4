#pragma once
// The host's pixel output: a GL surface (a desktop window or offscreen) with
// the GL back end installed as the director's renderer, screenshots of the
// frame just drawn, and the surface made again as a phone does after its GL
// context was lost.
//
// Without any GL the display stays closed, says so in one log line, and the
// director keeps its renderer that draws nothing: the run goes on.
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/gl/GLSurface.h"

namespace engine {

class GLRenderer;

class PixelDisplay {
public:
    enum class Mode {
        Auto,      // a window when a display exists, else offscreen
        Offscreen, // never a window
    };

    static PixelDisplay& getInstance();

    // Opens the surface and installs the renderer; "window", "offscreen" or
    // "none" (no GL: nothing is drawn). A window that cannot be made falls
    // back to offscreen.
    std::string open(Mode mode, int width, int height, const std::string& title);
    bool isOpen() const { return m_surface != nullptr; }
    GLSurface* surface() const { return m_surface.get(); }
    GLRenderer* renderer() const { return m_renderer.get(); }

    // The surface is made again with a new context; every texture, label and
    // program is uploaded again when next drawn.
    bool recreate();
    // Writes the frame just drawn as a PNG at `path`; false, with an error
    // line, when there is nothing to read or the file cannot be written.
    bool screenshot(const std::string& path);
    // Shows the frame and returns what the window's user did meanwhile.
    std::vector<SurfaceEvent> present();
    // Puts the director's default renderer back and closes the surface.
    void close();

private:
    PixelDisplay() = default;
    bool makeSurface(std::string* error);

    Mode m_mode = Mode::Offscreen;
    int m_width = 0, m_height = 0;
    std::string m_title;
    bool m_window = false;
    std::unique_ptr<GLSurface> m_surface;
    std::shared_ptr<GLRenderer> m_renderer;
};

} // namespace engine
