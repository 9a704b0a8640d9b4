/*
 * Takes the engine's singletons back to their start state and can attach the shared GL view at a
 * chosen frame size. EngineTest calls resetEngine() before and after a test, so the calls must
 * work on an engine that is already reset.
 */
#include "support/EngineReset.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/PostQueue.h"
#include "engine/base/ReportThrottle.h"
#include "engine/graphics/GraphicsReset.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/io/IoReset.h"
#include "engine/layout/LayoutReader.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/script/LuaEngine.h"

namespace testsupport {

void resetEngine() {
    engine::Director::getInstance()->reset();
    engine::GLView::sharedOpenGLView()->reset();
    engine::resetGraphics();
    engine::LayoutReader::setResolutionScale(1);
    engine::LuaEngine::reset();
    engine::HttpClient::destroyInstance();
    engine::AudioEngine::reset();
    engine::IMEDispatcher::sharedDispatcher()->reset();
    engine::resetIo();
    engine::PostQueue::instance().clear();
    engine::ReportThrottle::resetAll();
    // Draining comes last so that objects put in the pool by the steps above are released too.
    engine::AutoreleasePool::instance().drain();
}

void EngineTest::useWindow(float width, float height) {
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    // The size is set first, so the director receives a view that already has it.
    view->setFrameSize(width, height);
    engine::Director::getInstance()->setOpenGLView(view);
}

} // namespace testsupport
