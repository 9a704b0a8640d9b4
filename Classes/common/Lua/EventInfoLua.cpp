#include "common/Lua/EventInfoLua.h"

EventInfoLua* EventInfoLua::create() {
    auto* info = new EventInfoLua();
    info->autorelease();
    return info;
}

void EventInfoLua::setEVENTPARAM(int k, const Events::EVENTPARAM& param) {
    (k == 1 ? m_registerParam : m_executeParam) = param;
}

Events::EVENTPARAM EventInfoLua::getEVENTPARAM(int k) const {
    return k == 1 ? m_registerParam : m_executeParam;
}
