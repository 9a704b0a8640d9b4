/*
 * Makes a Lua function a callback-event listener: registering stores the handler id and pushes
 * onEvent to the bus, and each delivery wraps the event in an EventInfoLua for the script.
 */
#include "common/Lua/CallBackEventLua.h"

#include "common/Event/EventInterface.h"
#include "common/Lua/EventInfoLua.h"
#include "engine/base/Create.h"
#include "engine/script/LuaEngine.h"

namespace {
Events::EVENT_EXE onEventFunc() {
    return static_cast<Events::EVENT_EXE>(&CallBackEventLua::onEvent);
}
} // namespace

CallBackEventLua* CallBackEventLua::create(const std::string& name) {
    return engine::createRefWith<CallBackEventLua>([&](CallBackEventLua* listener) {
        listener->m_strLuaName = name;
        return true;
    });
}

CallBackEventLua::~CallBackEventLua() {
    Events::EventInterface::DelCallbackEventByObject(this);
}

void CallBackEventLua::registerCallBackEvent(int handler, Events::CallbackEventID eventID,
                                             Events::EVENTPARAM* param) {
    // One handler per object: registering a second id also redirects deliveries of the first to
    // the new function.
    m_nHandler = handler;
    Events::EventInterface::PushCallbackEvent(eventID, this, onEventFunc(), param);
}

void CallBackEventLua::unregisterCallBackEvent(Events::CallbackEventID eventID) {
    Events::EventInterface::DelCallbackEventByMemberFunc(eventID, this, onEventFunc());
}

int CallBackEventLua::onEvent(Events::EventInfo& info) {
    if (m_nHandler == -1)
        return 1;
    EventInfoLua* lua = EventInfoLua::create();
    // Only addresses are wrapped: pParam[0] holds the payload pointer, which for 2 is null when
    // the raiser passed nothing and otherwise good for this call only, as raisers keep payloads on
    // their stack.
    lua->setEVENTPARAM(1, Events::EVENTPARAM(info.pushParam));
    lua->setEVENTPARAM(2, Events::EVENTPARAM(info.executeParam));
    lua->setCallBackID(info.eventID);
    engine::LuaEngine::defaultEngine()->executeEvent(m_nHandler, "", lua);
    return 1;
}
