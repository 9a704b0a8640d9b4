/*
 * Turns test input into calls on the shared GL view, the director's key dispatcher and the IME
 * dispatcher. Touches in design points pass through toView and then inject, while the "InView"
 * functions go straight to inject. Taps and drags are built from the single-touch calls, and
 * touchHandlers reads back what is registered with the touch dispatcher.
 */
#include "support/TouchInjector.h"

#include "engine/input/IMEDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace testsupport {

namespace {

enum class Step { Began, Moved, Ended, Cancelled };

// Splits the touches into parallel arrays, where index i of ids, xs and ys describes one touch.
// The view gets them all in a single call, so several fingers arrive as one event.
void inject(Step step, const std::vector<TouchPoint>& pixels) {
    std::vector<int> ids;
    std::vector<float> xs, ys;
    for (const TouchPoint& t : pixels) {
        ids.push_back(t.id);
        xs.push_back(t.point.x);
        ys.push_back(t.point.y);
    }
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    int n = static_cast<int>(ids.size());
    switch (step) {
    case Step::Began:
        view->handleTouchesBegin(n, ids.data(), xs.data(), ys.data());
        break;
    case Step::Moved:
        view->handleTouchesMove(n, ids.data(), xs.data(), ys.data());
        break;
    case Step::Ended:
        view->handleTouchesEnd(n, ids.data(), xs.data(), ys.data());
        break;
    case Step::Cancelled:
        view->handleTouchesCancel(n, ids.data(), xs.data(), ys.data());
        break;
    }
}

// Ids are kept and only the points change, so a touch can be followed from its begin to its end.
std::vector<TouchPoint> toView(const std::vector<TouchPoint>& design) {
    std::vector<TouchPoint> pixels;
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    for (const TouchPoint& t : design)
        pixels.push_back({t.id, view->convertDesignToView(t.point)});
    return pixels;
}

} // namespace

void touchesBegan(const std::vector<TouchPoint>& touches) {
    inject(Step::Began, toView(touches));
}
void touchesMoved(const std::vector<TouchPoint>& touches) {
    inject(Step::Moved, toView(touches));
}
void touchesEnded(const std::vector<TouchPoint>& touches) {
    inject(Step::Ended, toView(touches));
}
void touchesCancelled(const std::vector<TouchPoint>& touches) {
    inject(Step::Cancelled, toView(touches));
}
void touchesBeganInView(const std::vector<TouchPoint>& pixels) {
    inject(Step::Began, pixels);
}
void touchesMovedInView(const std::vector<TouchPoint>& pixels) {
    inject(Step::Moved, pixels);
}
void touchesEndedInView(const std::vector<TouchPoint>& pixels) {
    inject(Step::Ended, pixels);
}
void touchesCancelledInView(const std::vector<TouchPoint>& pixels) {
    inject(Step::Cancelled, pixels);
}

// Both events carry the same id, which makes them one finger's touch.
void tap(engine::Point p, int id) {
    touchBegan(id, p);
    touchEnded(id, p);
}

void drag(engine::Point from, engine::Point to, int steps, int id) {
    touchBegan(id, from);
    // Counting starts at 1 because the touch is already down at `from`. From x = 0 to x = 100 in 4
    // steps, the moves go to 25, 50, 75 and 100, and the touch then ends at 100. With 0 steps
    // there is no move and no division, just a down and an up.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMoved(id, from + (to - from) * t);
    }
    touchEnded(id, to);
}

void pressKey(engine::KeypadMsgType key) {
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchKeypadMSG(key);
}

void setKeyboardRect(const engine::Rect& rect) {
    engine::IMEDispatcher::sharedDispatcher()->setKeyboardRect(rect);
}
void typeText(const std::string& text) {
    engine::IMEDispatcher::sharedDispatcher()->typeText(text);
}
void typeDeleteBackward() {
    engine::IMEDispatcher::sharedDispatcher()->typeDeleteBackward();
}
void commitText() {
    engine::IMEDispatcher::sharedDispatcher()->commit();
}
void cancelText() {
    engine::IMEDispatcher::sharedDispatcher()->cancel();
}

std::vector<TouchHandlerInfo> touchHandlers() {
    std::vector<TouchHandlerInfo> out;
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    // The targeted list is walked before the standard one, and each keeps the dispatcher's own
    // order.
    for (const engine::Array* list : {dispatcher->getTargetedHandlers(), dispatcher->getStandardHandlers()})
        for (engine::Ref* object : list->data()) {
            // The lists hold plain Ref pointers; the unchecked cast relies on every element being
            // a TouchHandler.
            auto* handler = static_cast<engine::TouchHandler*>(object);
            // isTargeted is tested first because only a targeted handler may be cast down to ask
            // whether it swallows; a standard one reports false.
            bool swallows = handler->isTargeted() &&
                            static_cast<engine::TargetedTouchHandler*>(handler)->isSwallowsTouches();
            out.push_back(
                {handler->getDelegateKey(), handler->getPriority(), handler->isTargeted(), swallows});
        }
    return out;
}

} // namespace testsupport
