#include "support/EngineReset.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/PostQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace testsupport {

void resetEngine() {
    engine::Director::getInstance()->reset();
    engine::GLView::sharedOpenGLView()->reset();
    engine::PostQueue::instance().clear();
    engine::AutoreleasePool::instance().drain();
}

void EngineTest::useWindow(float width, float height) {
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    view->setFrameSize(width, height);
    engine::Director::getInstance()->setOpenGLView(view);
}

} // namespace testsupport
