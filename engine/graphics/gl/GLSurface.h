#pragma once
// Where the GL back end draws: an offscreen surface (EGL on Mesa's
// surfaceless platform, no display needed) or a desktop window (SDL2 with an
// OpenGL ES 2.0 context). Making a surface makes its context current on the
// calling thread, which then is the GL thread.
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What the window's user did since the last poll, in frame pixels (y down).
struct SurfaceEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, Key, Closed };
    Kind kind = Kind::Closed;
    float x = 0, y = 0;
    // Key: the host's key code (4 back, 82 menu, 24 and 25 volume up and down).
    int key = 0;
};

class GLSurface {
public:
    virtual ~GLSurface() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool isWindow() const = 0;
    // Shows the frame just drawn: a window swaps; offscreen the frame is
    // finished, so that a software rasteriser draws each frame in its own
    // time and no frames pile up queued behind it.
    void present();
    // Frames presented since the surface was made.
    unsigned long presented() const { return m_nPresented; }
    virtual std::vector<SurfaceEvent> pollEvents() { return {}; }
    // What GL says it is, for the log.
    std::string describe() const;

protected:
    virtual void show() = 0;

private:
    unsigned long m_nPresented = 0;
};

// Null, with the reason in `error`, when no GL ES 2 context can be made.
std::unique_ptr<GLSurface> createOffscreenSurface(int width, int height, std::string* error);
std::unique_ptr<GLSurface> createWindowSurface(int width, int height, const std::string& title,
                                               std::string* error);

// Whether a desktop display is there to open a window on.
bool displayAvailable();

} // namespace engine
