#pragma once
// The activity windows' goods slots: a press asks the main screen to show the
// goods' information (event 256) over the window.
namespace engine {
class Ref;
class Node;
} // namespace engine

namespace activitywindows {

// `goods` is the slot's user object (the goods id as an integer); a slot
// without one does nothing.
void lookGoods(engine::Ref* goods, engine::Node* parent);

} // namespace activitywindows
