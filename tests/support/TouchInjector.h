#pragma once
// Touches, keys and typed text as the host would deliver them.
//
// Points are in design points (y up) unless the name says "InView" (frame
// pixels, y down); design points are mapped to frame pixels through the GL
// view, so the whole path the host's touches take is exercised.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/input/KeypadDispatcher.h"

namespace testsupport {

struct TouchPoint {
    int id;
    engine::Point point;
};

// Several touches in one event.
void touchesBegan(const std::vector<TouchPoint>& touches);
void touchesMoved(const std::vector<TouchPoint>& touches);
void touchesEnded(const std::vector<TouchPoint>& touches);
void touchesCancelled(const std::vector<TouchPoint>& touches);
void touchesBeganInView(const std::vector<TouchPoint>& pixels);
void touchesMovedInView(const std::vector<TouchPoint>& pixels);
void touchesEndedInView(const std::vector<TouchPoint>& pixels);
void touchesCancelledInView(const std::vector<TouchPoint>& pixels);

// One touch per event.
inline void touchBegan(int id, engine::Point p) {
    touchesBegan({{id, p}});
}
inline void touchMoved(int id, engine::Point p) {
    touchesMoved({{id, p}});
}
inline void touchEnded(int id, engine::Point p) {
    touchesEnded({{id, p}});
}
inline void touchCancelled(int id, engine::Point p) {
    touchesCancelled({{id, p}});
}

// Down and up at one point.
void tap(engine::Point p, int id = 0);
// Down at `from`, `steps` moves evenly to `to`, up at `to`.
void drag(engine::Point from, engine::Point to, int steps = 4, int id = 0);

// To the director's current key dispatcher.
void pressKey(engine::KeypadMsgType key);

// The simulated keyboard.
void setKeyboardRect(const engine::Rect& rect);
void typeText(const std::string& text);
void typeDeleteBackward();
void commitText();
void cancelText();

// The touch handlers in dispatch order (targeted first), for tests that check priorities.
struct TouchHandlerInfo {
    const void* delegate; // the whole object's address
    int priority;
    bool targeted;
    bool swallows;
};
std::vector<TouchHandlerInfo> touchHandlers();
// True when the object behind `delegate` has a touch registration.
template <class D> bool hasTouchHandler(const D* delegate) {
    const void* key = dynamic_cast<const void*>(delegate);
    for (const TouchHandlerInfo& info : touchHandlers())
        if (info.delegate == key)
            return true;
    return false;
}

} // namespace testsupport
