/*
 * Raises the goods popup through the event system and offers null-tolerant label and node helpers
 * for the mall windows.
 */
#include "manager/ui/uimain/mall/MallGoodsTip.h"

#include "common/Event/EventInterface.h"
#include "engine/graphics/LabelTTF.h"

namespace mallwindows {

namespace {
constexpr int kGoodsTipEvent = 198;
} // namespace

// The parameters live on this stack frame, so the pointer handed to the event is valid only until
// this function returns.
void raiseGoodsTip(int goodsId) {
    Events::EVENTPARAM tip;
    tip.nParam1[0] = 1;
    tip.nParam1[1] = goodsId;
    tip.nParam1[2] = 0;
    tip.nParam1[4] = 0;
    tip.nParam1[5] = -1;
    tip.pParam[3] = nullptr;
    tip.pParam[6] = nullptr;
    Events::EventInterface::ExecuteCallbackEvent(kGoodsTipEvent, &tip);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

void setNumber(engine::LabelTTF* label, int value) {
    setText(label, std::to_string(value));
}

void setShown(engine::Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}

} // namespace mallwindows
