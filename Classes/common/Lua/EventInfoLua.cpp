/*
 * Stores both payloads by value; setter and getter use the same test on `k`, so 0 or 7 reads what
 * 2 wrote.
 */
#include "common/Lua/EventInfoLua.h"

#include "engine/base/Create.h"

EventInfoLua* EventInfoLua::create() {
    return engine::createRefWith<EventInfoLua>(engine::noInit);
}

void EventInfoLua::setEVENTPARAM(int k, const Events::EVENTPARAM& param) {
    (k == 1 ? m_registerParam : m_executeParam) = param;
}

Events::EVENTPARAM EventInfoLua::getEVENTPARAM(int k) const {
    return k == 1 ? m_registerParam : m_executeParam;
}
