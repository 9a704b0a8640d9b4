#pragma once
// The one way client-state records are made: allocate, construct, run init and
// hand the record back auto-released. Null when the allocation fails, or after
// the record was destroyed because init refused.
#include <new>

template <class Record> Record* createRecord() {
    Record* record = new (std::nothrow) Record();
    if (!record)
        return nullptr;
    if (!record->init()) {
        record->release();
        return nullptr;
    }
    record->autorelease();
    return record;
}
