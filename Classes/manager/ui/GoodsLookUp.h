#pragma once
// A goods slot's press: asks the main screen to show the goods' information
// (event 256) over the window that holds the slot.
namespace engine {
class Ref;
class Node;
} // namespace engine

namespace goodslookup {

// `goods` is the slot's user object (the goods id as an integer); a slot
// without one does nothing.
void raise(engine::Ref* goods, engine::Node* over);

} // namespace goodslookup
