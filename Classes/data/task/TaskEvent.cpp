#include "data/task/TaskEvent.h"

#include "Packets/analogyanimation/CGAnalogyAnimation.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "data/RecordCreate.h"

namespace {

TaskEvent* s_pTaskEvent = nullptr;
constexpr int kHandInEvent = 162;

struct SequenceHandIn {
    int task;
    int kind;
    int event;
};
constexpr SequenceHandIn kSequenceHandIns[] = {
    {TaskEvent::kAssistantTask, 4, 413},
    {TaskEvent::kSitTask, 2, 414},
};

} // namespace

TaskEvent* TaskEvent::getInstance() {
    if (!s_pTaskEvent) {
        s_pTaskEvent = createRecord<TaskEvent>();
        if (s_pTaskEvent)
            s_pTaskEvent->retain();
    }
    return s_pTaskEvent;
}

void TaskEvent::destroyInstance() {
    TaskEvent* service = s_pTaskEvent;
    s_pTaskEvent = nullptr;
    if (!service)
        return;
    Events::EventInterface::DelCallbackEventByObject(service);
    service->release();
}

void TaskEvent::registerEvent() {
    Events::EventInterface::PushCallbackEvent(kHandInEvent, this,
                                              static_cast<Events::EVENT_EXE>(&TaskEvent::onEvent));
}

int TaskEvent::onEvent(Events::EventInfo& info) {
    const Events::EVENTPARAM* param = info.executeParam;
    if (!param || param->nParam1[0] != 1)
        return 1;
    for (const SequenceHandIn& row : kSequenceHandIns) {
        if (row.task != param->nParam1[1])
            continue;
        Packets::CGAnalogyAnimation request;
        request.m_nKind = row.kind;
        SocketOutputStream::SendPacket(&request);
        Events::EventInterface::ExecuteCallbackEvent(row.event);
    }
    return 1;
}
