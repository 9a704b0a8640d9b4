/*
 * Drives the game frame by frame and owns the running scene, the scheduler, the action manager and
 * the input dispatchers. A frame runs posted work, then the scheduler, which steps the actions,
 * then a pending scene change, then the visit, and drains the autorelease pool last. Scene changes
 * and end() are only noted when asked for and carried out at fixed points of drawScene(). After
 * the purge no frame runs until reset().
 */
#include "engine/scene/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/PostQueue.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <utility>

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes alive at exit still reach its scheduler.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : m_clock(std::make_shared<RealClock>()), m_renderer(std::make_shared<Renderer>()),
      m_scheduler(RefPtr<Scheduler>::adopt(new Scheduler())),
      m_actionManager(RefPtr<ActionManager>::adopt(new ActionManager())),
      m_touchDispatcher(RefPtr<TouchDispatcher>::adopt(new TouchDispatcher())),
      m_keypadDispatcher(RefPtr<KeypadDispatcher>::adopt(new KeypadDispatcher())),
      m_glThread(std::this_thread::get_id()) {
    bindActionManager();
}

Director::~Director() {
    m_runningScene.reset();
    m_nextScene.reset();
    m_actionManager.reset();
    m_scheduler.reset();
    m_touchDispatcher.reset();
    m_keypadDispatcher.reset();
}

void Director::bindActionManager() {
    if (!m_scheduler || !m_actionManager)
        return;
    // The callback holds a plain pointer, so the setters below unschedule the old manager before
    // they let go of it.
    ActionManager* manager = m_actionManager.get();
    m_scheduler->scheduleUpdate(manager, kPrioritySystem, false,
                                [manager](float dt) { manager->update(dt); });
}

void Director::setOpenGLView(GLView* view) {
    m_glView = view;
}

Size Director::getWinSize() const {
    return m_glView ? m_glView->getDesignResolutionSize() : Size();
}

Size Director::getVisibleSize() const {
    return m_glView ? m_glView->getVisibleSize() : Size();
}

Point Director::getVisibleOrigin() const {
    return m_glView ? m_glView->getVisibleOrigin() : Point();
}

void Director::runWithScene(Scene* scene) {
    if (!engineAssert(
            scene != nullptr,
            "This command can only be used to start the Director. There is already a scene present."))
        return;
    engineAssert(m_runningScene == nullptr, "a scene is already running; use replaceScene");
    replaceScene(scene);
}

// Only notes the scene; drawScene() makes the change once the scheduler is through, so callbacks
// of the running scene are not cut off midway. Of several calls before that point, the last one
// wins.
void Director::replaceScene(Scene* scene) {
    if (!engineAssert(scene != nullptr, "the scene should not be null"))
        return;
    m_nextScene.reset(scene);
}

void Director::setNextScene() {
    // Emptied before any hook runs, so a replaceScene() made from onExit or onEnter stays pending
    // for the next frame.
    RefPtr<Scene> next = std::move(m_nextScene); // the pending reference becomes the running one
    if (m_runningScene) {
        m_runningScene->onExitTransitionDidStart();
        m_runningScene->onExit();
        m_runningScene->cleanup();
    }
    // The old scene has left and been cleaned up by now, so the two are never entered at the same
    // time.
    m_runningScene = std::move(next);
    if (Scene* entering = m_runningScene.get()) {
        entering->onEnter();
        entering->onEnterTransitionDidFinish();
    }
}

void Director::startAnimation() {
    m_animating = true;
    if (m_clock)
        m_clock->restart();
}

void Director::end() {
    if (!isGLThread()) {
        // Off the GL thread the call is posted and runs in a later drain. That drain is itself
        // inside a frame, which still completes; the purge comes with the frame after it.
        PostQueue::instance().post([] { Director::getInstance()->end(); });
        return;
    }
    m_purgeNextFrame = true;
}

void Director::mainLoop() {
    if (!m_animating || m_ended)
        return;
    drawScene(m_clock ? m_clock->nextDelta() : 0.0f);
}

void Director::drawScene(float dt) {
    if (!m_animating || m_ended)
        return;
    // Checked at the start of a frame, so the scene is not torn down under the code that called
    // end(). The purge takes the place of the whole frame.
    if (m_purgeNextFrame) {
        purgeDirector();
        return;
    }
    m_deltaTime = dt;
    // Posted and scheduled work comes before the scene change, so a scene requested by either is
    // entered and drawn in this same frame. Its own scheduled updates begin with the next one.
    PostQueue::instance().drain();
    m_scheduler->update(dt);
    if (m_nextScene)
        setNextScene();
    if (m_runningScene && m_drawing) {
        m_renderer->beginFrame();
        m_runningScene->visit();
        m_renderer->endFrame();
    } else if (m_runningScene) {
        // The back end sees none of the visit; it only lets go of what was released.
        static const std::shared_ptr<Renderer> idle = std::make_shared<Renderer>();
        std::shared_ptr<Renderer> drawing = std::exchange(m_renderer, idle);
        m_runningScene->visit();
        // Must be put back before the next call, which is meant for the real renderer and not the
        // idle one.
        m_renderer = std::move(drawing);
        m_renderer->frameNotDrawn();
    }
    // Drained after the visit, so autoreleased objects made during the frame last until it has
    // been drawn.
    AutoreleasePool::instance().drain();
    ++m_totalFrames;
}

void Director::purgeDirector() {
    m_purgeNextFrame = false;
    if (m_runningScene) {
        m_runningScene->onExitTransitionDidStart();
        m_runningScene->onExit();
        m_runningScene->cleanup();
        m_runningScene.reset();
    }
    m_nextScene.reset();
    // Comes after the scene's exit hooks, so whatever they schedule or start is cleared as well.
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    for (auto& hook : m_purgeHooks)
        hook();
    m_ended = true;
    m_animating = false;
    AutoreleasePool::instance().drain();
    // Runs last: the scene is gone, the hooks have run and m_ended is already set.
    if (m_endCallback)
        m_endCallback();
}

void Director::setFrameClock(std::shared_ptr<FrameClock> clock) {
    m_clock = clock ? std::move(clock) : std::make_shared<RealClock>();
}

// Null selects a plain Renderer, so drawScene() can use m_renderer without a check.
void Director::setRenderer(std::shared_ptr<Renderer> renderer) {
    m_renderer = renderer ? std::move(renderer) : std::make_shared<Renderer>();
}

void Director::setScheduler(Scheduler* scheduler) {
    if (!scheduler || scheduler == m_scheduler)
        return;
    // Taken off the old scheduler first; if something else kept that one running, the actions
    // would be stepped twice per tick.
    m_scheduler->unscheduleUpdate(m_actionManager.get());
    m_scheduler.reset(scheduler);
    bindActionManager();
}

void Director::setActionManager(ActionManager* manager) {
    if (!manager || manager == m_actionManager)
        return;
    m_scheduler->unscheduleUpdate(m_actionManager.get());
    m_actionManager.reset(manager);
    bindActionManager();
}

void Director::setKeypadDispatcher(KeypadDispatcher* dispatcher) {
    if (!engineAssert(dispatcher != nullptr, "the key dispatcher should not be null"))
        return;
    m_keypadDispatcher.reset(dispatcher);
}

// Brings the Director back to its starting state, also after a purge, with animation already on.
// The purge hooks are left registered.
void Director::reset() {
    m_purgeNextFrame = false;
    // Moved into a local, so m_runningScene is already empty while the exit hooks run, and the
    // scene is released before the scheduler is cleared.
    if (RefPtr<Scene> running = std::move(m_runningScene)) {
        // A scene that is not running skips the exit hooks but is still cleaned up.
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
    }
    m_nextScene.reset();
    m_scheduler->unscheduleAllWithSystem();
    m_actionManager->removeAllActions();
    // Clearing the system entries also removed the one that steps the actions; without this line
    // no action would advance.
    bindActionManager();
    m_touchDispatcher->reset();
    m_keypadDispatcher = RefPtr<KeypadDispatcher>::adopt(new KeypadDispatcher());
    m_glView = nullptr;
    m_projection = Projection::TwoD;
    m_animationInterval = 1.0 / 60;
    m_displayStats = false;
    m_animating = true;
    m_ended = false;
    m_drawing = true;
    m_totalFrames = 0;
    m_deltaTime = 0;
    m_endCallback = nullptr;
    m_clock = std::make_shared<RealClock>();
    m_renderer = std::make_shared<Renderer>();
    m_glThread = std::this_thread::get_id();
}

} // namespace engine
