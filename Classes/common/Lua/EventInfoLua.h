#pragma once
// What a Lua listener of a callback event receives: the event id and the two
// payloads, each as the address in element 0 of pParam.
#include "common/Event/EventDefine.h"
#include "engine/base/Ref.h"

class EventInfoLua : public engine::Ref {
public:
    static EventInfoLua* create();

    // k 1 is the registration payload, any other k the raise payload.
    void setEVENTPARAM(int k, const Events::EVENTPARAM& param);
    Events::EVENTPARAM getEVENTPARAM(int k) const;
    int getCallBackID() const { return m_nCallBackID; }
    void setCallBackID(int id) { m_nCallBackID = id; }

private:
    Events::EVENTPARAM m_registerParam;
    Events::EVENTPARAM m_executeParam;
    int m_nCallBackID = 0;
};
