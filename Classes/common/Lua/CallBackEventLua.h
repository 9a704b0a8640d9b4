#pragma once
// A callback-event listener whose handler is a Lua function.
#include <string>

#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"

class CallBackEventLua : public engine::Ref {
public:
    static CallBackEventLua* create(const std::string& name);
    // The bus does not own its listeners: a dying listener takes its
    // registrations with it.
    ~CallBackEventLua() override;

    // `handler` is a handler id of the Lua engine.
    void registerCallBackEvent(int handler, Events::CallbackEventID eventID, Events::EVENTPARAM* param);
    void unregisterCallBackEvent(Events::CallbackEventID eventID);
    void setLuaName(const std::string& name) { m_strLuaName = name; }
    const std::string& getLuaName() const { return m_strLuaName; }
    int getHandler() const { return m_nHandler; }

    // Hands the event to the Lua function as ("", EventInfoLua); the
    // registration stays.
    int onEvent(Events::EventInfo& info);

private:
    int m_nHandler = -1;
    std::string m_strLuaName;
};
