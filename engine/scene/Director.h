#pragma once
// The director: the running scene, scene changes, the frame loop and the
// engine's shared scheduler and action manager.
//
// One frame, in this order: (1) drain posted functions; (2) tick the scheduler
// (actions first); (3) apply a pending scene change; (4) visit and draw the
// running scene; (5) drain the auto-release pool. While the animation is
// stopped a frame does nothing at all. A frame that is not drawn still visits
// the scene (the visit sorts children and sets the draw transforms that game
// code reads), with a back end that draws nothing.
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {

class ActionManager;
class FrameClock;
class GLView;
class KeypadDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class Projection { TwoD, ThreeD };

class Director {
public:
    static Director* getInstance();

    // --- GL view ---
    GLView* getOpenGLView() const { return m_glView; }
    bool hasOpenGLView() const { return m_glView != nullptr; }
    void setOpenGLView(GLView* view);
    void setProjection(Projection projection) { m_projection = projection; }
    Projection getProjection() const { return m_projection; }

    // Design size; the frame size until a design resolution is set; zero without a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;

    // --- frame rate ---
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    void setDisplayStats(bool display) { m_displayStats = display; }
    bool isDisplayStats() const { return m_displayStats; }

    // --- scenes ---
    // The first scene; it enters at the next frame's scene step.
    void runWithScene(Scene* scene);
    // Applied at the next frame's scene step; the last of several replacements wins.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene.get(); }
    Scene* getPendingScene() const { return m_nextScene.get(); }

    // --- animation ---
    void stopAnimation() { m_animating = false; }
    // The clock restarts, so the first frame after it has no time step (on a real clock).
    void startAnimation();
    bool isAnimating() const { return m_animating; }

    // Ends at the next frame: the running scene exits and is cleaned up, timers
    // and actions stop, the purge hooks run and the end callback tells the host.
    // From another thread the request is posted to the GL thread.
    void end();
    bool isEnded() const { return m_ended; }
    // Told once the director has ended (the launcher stops then).
    void setEndCallback(std::function<void()> callback) { m_endCallback = std::move(callback); }
    // Caches register their purge here once; kept across resets.
    void addPurgeHook(std::function<void()> hook) { m_purgeHooks.push_back(std::move(hook)); }

    // --- frame loop ---
    // One frame with the time step from the clock.
    void mainLoop();
    // One frame with the given time step (the clock is not asked).
    void drawScene(float dt);
    unsigned long getTotalFrames() const { return m_totalFrames; }
    // Whether frames from now on are drawn by the back end (on at the start);
    // an offscreen run draws only the frames it looks at.
    void setDrawing(bool drawing) { m_drawing = drawing; }
    bool isDrawing() const { return m_drawing; }
    float getDeltaTime() const { return m_deltaTime; }

    // Null restores the real clock.
    void setFrameClock(std::shared_ptr<FrameClock> clock);
    FrameClock* getFrameClock() const { return m_clock.get(); }

    // Null restores the default back end, which draws nothing.
    void setRenderer(std::shared_ptr<Renderer> renderer);
    Renderer* getRenderer() const { return m_renderer.get(); }

    // --- engine services ---
    Scheduler* getScheduler() const { return m_scheduler.get(); }
    void setScheduler(Scheduler* scheduler);
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    void setActionManager(ActionManager* manager);

    // --- input dispatchers ---
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher.get(); }
    // Layers with keys on register with the dispatcher installed when they enter.
    KeypadDispatcher* getKeypadDispatcher() const { return m_keypadDispatcher.get(); }
    // Retained; null is refused.
    void setKeypadDispatcher(KeypadDispatcher* dispatcher);

    // Back to the start state for tests: scenes released (the running one exits
    // and is cleaned up), timers and actions removed, no touch handlers, a new
    // key dispatcher, animation on, interval 1/60 s, real clock, default
    // renderer, no view, not ended.
    void reset();

    bool isGLThread() const { return std::this_thread::get_id() == m_glThread; }

private:
    Director();
    ~Director();
    void setNextScene();
    void purgeDirector();
    void bindActionManager();

    GLView* m_glView = nullptr;
    Projection m_projection = Projection::TwoD;
    double m_animationInterval = 1.0 / 60;
    bool m_displayStats = false;
    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;
    bool m_animating = true;
    bool m_purgeNextFrame = false;
    bool m_ended = false;
    bool m_drawing = true;
    unsigned long m_totalFrames = 0;
    float m_deltaTime = 0;
    std::function<void()> m_endCallback;
    std::vector<std::function<void()>> m_purgeHooks;
    std::shared_ptr<FrameClock> m_clock;
    std::shared_ptr<Renderer> m_renderer;
    RefPtr<Scheduler> m_scheduler;
    RefPtr<ActionManager> m_actionManager;
    RefPtr<TouchDispatcher> m_touchDispatcher;
    RefPtr<KeypadDispatcher> m_keypadDispatcher;
    std::thread::id m_glThread;
};

} // namespace engine
