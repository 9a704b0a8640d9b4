/*
 * Provides the two GL ES 2 drawing surfaces, one in memory through EGL and one in a desktop window
 * through SDL, behind a common base class. The factory functions at the end build an object, run
 * its open() and return it only if every step succeeded; otherwise the half-built object is
 * destroyed and its destructor frees what had been made. After a successful open() the context is
 * current on the calling thread, which drawing and describe() depend on. For each frame present()
 * counts and then calls the surface's own show(). User input comes only from the window surface,
 * through pollEvents().
 */
#include "engine/graphics/gl/GLSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

// The counter belongs to the surface object, so it starts again from 0 when a surface is replaced
// by a new one.
void GLSurface::present() {
    ++m_nPresented;
    show();
}

// Asks the current context, so it belongs on the GL thread. glGetString returns null when it
// cannot answer, and "?" then stands in, as a null must not reach %s. A 640x960 pbuffer gives
// "offscreen 640x960, " followed by renderer and version; anything beyond 255 characters is cut
// off.
std::string GLSurface::describe() const {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    char text[256];
    std::snprintf(text, sizeof text, "%s %dx%d, %s, %s", isWindow() ? "window" : "offscreen", width(),
                  height(), renderer ? renderer : "?", version ? version : "?");
    return text;
}

// Looks only at the environment and connects to nothing, so a true result does not promise that a
// window can be made. A variable that is set but empty counts as no display.
bool displayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

namespace {

// eglGetError reports the last EGL call of this thread and resets the code, so this has to run
// straight after the failing call, before any other EGL call. A failed allocation, for instance,
// ends in "(EGL error 0x3003)".
std::string eglError(const char* step) {
    char text[96];
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04X)", step, unsigned(eglGetError()));
    return text;
}

// A pbuffer on the surfaceless platform: a colour and stencil buffer in
// memory, drawn by Mesa's software rasteriser when there is no GPU.
//
// Nothing on this surface waits for the rasteriser's threads, so without a
// limit the GL thread runs ahead of them and every frame it flushes queues a
// scene of its own (tens of them under load, each holding its binned vertices
// and commands: hundreds of megabytes). Each present therefore finishes its
// frame, as a window's swap waits for the frame it shows.
class OffscreenSurface : public GLSurface {
public:
    // Also runs after an open() that stopped half way, hence a test for each handle. The context
    // is released from the thread first, because EGL puts off destroying a context or surface
    // while it is current.
    ~OffscreenSurface() override {
        if (m_display == EGL_NO_DISPLAY)
            return;
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_context != EGL_NO_CONTEXT)
            eglDestroyContext(m_display, m_context);
        if (m_surface != EGL_NO_SURFACE)
            eglDestroySurface(m_display, m_surface);
        // The display is shared by every surface of the process; it stays initialised.
    }

    bool open(int width, int height, std::string* error) {
        // This entry point belongs to an EGL extension, so it is looked up at run time and may be
        // absent.
        auto getDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getDisplay) {
            *error = "EGL has no platform displays";
            return false;
        }
        m_display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // Initialising a display that is already initialised is allowed in EGL, so each further
        // surface can go through here again.
        if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, nullptr, nullptr)) {
            // Forgetting the display makes the destructor return early, with no EGL calls on a
            // display that was not initialised.
            m_display = EGL_NO_DISPLAY;
            *error = eglError("opening the surfaceless EGL display");
            return false;
        }
        // Name and value pairs, closed by EGL_NONE. The sizes are minimums: a configuration with
        // more bits per channel also matches.
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                           EGL_PBUFFER_BIT,
                                           EGL_RENDERABLE_TYPE,
                                           EGL_OPENGL_ES2_BIT,
                                           EGL_RED_SIZE,
                                           8,
                                           EGL_GREEN_SIZE,
                                           8,
                                           EGL_BLUE_SIZE,
                                           8,
                                           EGL_ALPHA_SIZE,
                                           8,
                                           EGL_STENCIL_SIZE,
                                           8,
                                           EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        // The call succeeds even when no configuration matches, so the count is tested too. In
        // that case the message carries EGL's success code, 0x3000.
        if (!eglChooseConfig(m_display, configAttributes, &config, 1, &count) || count < 1) {
            *error = eglError("choosing an RGBA pbuffer configuration with stencil");
            return false;
        }
        // Selects the API for which eglCreateContext makes contexts on this thread, so it has to
        // come before that call.
        if (!eglBindAPI(EGL_OPENGL_ES_API)) {
            *error = eglError("binding OpenGL ES");
            return false;
        }
        // Without the version attribute EGL would make an OpenGL ES 1 context.
        const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, contextAttributes);
        if (m_context == EGL_NO_CONTEXT) {
            *error = eglError("creating an OpenGL ES 2 context");
            return false;
        }
        const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        m_surface = eglCreatePbufferSurface(m_display, config, surfaceAttributes);
        if (m_surface == EGL_NO_SURFACE) {
            *error = eglError("creating the pbuffer");
            return false;
        }
        // The pbuffer becomes both the draw and the read surface, so pixels are read back from the
        // same buffer that was drawn.
        if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context)) {
            *error = eglError("making the context current");
            return false;
        }
        m_width = width;
        m_height = height;
        return true;
    }

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    bool isWindow() const override { return false; }

protected:
    void show() override { glFinish(); }

private:
    // The EGL_NO_* starting values mean "never made"; the destructor relies on them to know what
    // to free.
    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLContext m_context = EGL_NO_CONTEXT;
    EGLSurface m_surface = EGL_NO_SURFACE;
    int m_width = 0, m_height = 0;
};

// A desktop window with its own GL context. The reported size is the one asked for in open();
// nothing here updates it later. The left mouse button plays the part of a single finger.
class WindowSurface : public GLSurface {
public:
    // Undoes open() in reverse order: the context needs its window, and the window needs the video
    // subsystem. Each part is tested because open() may have stopped before making it.
    ~WindowSurface() override {
        if (m_context)
            SDL_GL_DeleteContext(m_context);
        if (m_window)
            SDL_DestroyWindow(m_window);
        if (m_started)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool open(int width, int height, const std::string& title, std::string* error) {
        // The same GL ES entry points serve both kinds of surface, so the window's context comes through EGL
        // too.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        // SIGINT and SIGTERM stay with the host, which stops the game cleanly on them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The hints are set before this call because SDL decides about its signal handlers while
        // it initialises.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            *error = std::string("SDL video: ") + SDL_GetError();
            return false;
        }
        // SDL counts the starts of a subsystem, so the destructor may quit only after a start that
        // succeeded.
        m_started = true;
        // The attributes have to be set before the window is created, since SDL picks the window's
        // pixel format from them at that moment.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (!m_window) {
            *error = std::string("SDL window: ") + SDL_GetError();
            return false;
        }
        m_context = SDL_GL_CreateContext(m_window);
        if (!m_context) {
            *error = std::string("SDL OpenGL ES 2 context: ") + SDL_GetError();
            return false;
        }
        // The swap interval applies to the current context, so the context is made current first.
        // With interval 0 a swap does not wait for the screen's refresh.
        SDL_GL_MakeCurrent(m_window, m_context);
        SDL_GL_SetSwapInterval(0); // the host paces frames itself
        m_width = width;
        m_height = height;
        return true;
    }

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    bool isWindow() const override { return true; }
    void show() override { SDL_GL_SwapWindow(m_window); }

    // Empties SDL's queue and translates what the host cares about. Inside the switch, "break"
    // leads to the push_back below while "continue" drops the event and fetches the next. Pressing
    // at (10, 20), dragging to (12, 20) and letting go gives TouchBegan, TouchMoved and
    // TouchEnded; moves without a press give nothing.
    std::vector<SurfaceEvent> pollEvents() override {
        std::vector<SurfaceEvent> events;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            SurfaceEvent out;
            switch (e.type) {
            case SDL_QUIT:
                out.kind = SurfaceEvent::Kind::Closed;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT)
                    continue;
                // Kept in a member because a drag usually spans several polls.
                m_pressed = e.type == SDL_MOUSEBUTTONDOWN;
                out.kind = m_pressed ? SurfaceEvent::Kind::TouchBegan : SurfaceEvent::Kind::TouchEnded;
                out.x = float(e.button.x), out.y = float(e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (!m_pressed)
                    continue;
                out.kind = SurfaceEvent::Kind::TouchMoved;
                out.x = float(e.motion.x), out.y = float(e.motion.y);
                break;
            // Only key presses are reported, not releases. A key held down sends repeated
            // SDL_KEYDOWN events, and each becomes an event of its own.
            case SDL_KEYDOWN:
                out.kind = SurfaceEvent::Kind::Key;
                // Desktop keys stand in for the phone's: Escape becomes back (4), F1 menu (82),
                // Page Up and Page Down the volume keys (24 and 25).
                switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    out.key = 4;
                    break;
                case SDLK_MENU:
                case SDLK_F1:
                    out.key = 82;
                    break;
                case SDLK_PAGEUP:
                    out.key = 24;
                    break;
                case SDLK_PAGEDOWN:
                    out.key = 25;
                    break;
                default:
                    // Leaves out keys without a mapping, which would otherwise be reported with
                    // key 0.
                    continue;
                }
                break;
            default:
                continue;
            }
            events.push_back(out);
        }
        return events;
    }

private:
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    // Whether this object started SDL's video subsystem and so has to quit it.
    bool m_started = false;
    bool m_pressed = false;
    int m_width = 0, m_height = 0;
};

} // namespace

// Returning null destroys the partly opened surface; the reason is already in `error`, which must
// not be null.
std::unique_ptr<GLSurface> createOffscreenSurface(int width, int height, std::string* error) {
    auto surface = std::make_unique<OffscreenSurface>();
    if (!surface->open(width, height, error))
        return nullptr;
    return surface;
}

std::unique_ptr<GLSurface> createWindowSurface(int width, int height, const std::string& title,
                                               std::string* error) {
    auto surface = std::make_unique<WindowSurface>();
    if (!surface->open(width, height, title, error))
        return nullptr;
    return surface;
}

} // namespace engine
