/*
 * Sends a pressed slot's goods id to the callback system, twice, with a zero and the window; the
 * dynamic_cast makes a null or non-Integer object return without an event.
 */
#include "manager/ui/GoodsLookUp.h"

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace goodslookup {

void raise(engine::Ref* goods, engine::Node* over) {
    auto* id = dynamic_cast<engine::Integer*>(goods);
    if (!id)
        return;
    Events::EVENTPARAM param;
    param.nParam1[0] = id->getValue();
    param.nParam1[1] = id->getValue();
    param.nParam1[2] = 0;
    param.pParam[4] = over;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_LOOKEQUIP, &param);
}

} // namespace goodslookup
