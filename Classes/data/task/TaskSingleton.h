#pragma once
// The one instance of a quest-engine listener: made (and initialised) on
// first use and kept with one reference; destroying it first ends every
// listener registration it holds, so that no event reaches it afterwards.
#include "common/Event/EventInterface.h"
#include "data/RecordCreate.h"

template <class T> class TaskSingleton {
public:
    static T* get() {
        T*& instance = slot();
        if (!instance) {
            instance = createRecord<T>();
            if (instance)
                instance->retain();
        }
        return instance;
    }
    static void destroy() {
        T*& instance = slot();
        T* gone = instance;
        instance = nullptr;
        if (!gone)
            return;
        Events::EventInterface::DelCallbackEventByObject(gone);
        gone->release();
    }
    static bool exists() { return slot() != nullptr; }

private:
    static T*& slot() {
        static T* instance = nullptr;
        return instance;
    }
};
