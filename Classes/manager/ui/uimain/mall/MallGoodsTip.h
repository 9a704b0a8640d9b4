#pragma once
// What the recharge, monthly card and gift windows share: the goods
// information popup of a slot and the number lines.
#include <string>

namespace engine {
class Node;
class LabelTTF;
} // namespace engine

namespace mallwindows {

// Raises the item information popup (198) for the goods.
void raiseGoodsTip(int goodsId);
// The label's text, when there is a label.
void setText(engine::LabelTTF* label, const std::string& text);
void setNumber(engine::LabelTTF* label, int value);
void setShown(engine::Node* node, bool shown);

} // namespace mallwindows
