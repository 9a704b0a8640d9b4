#pragma once
// The one way client-state records are made: allocate, construct, run init and
// hand the record back auto-released. Null when the allocation fails, or after
// the record was destroyed because init refused.
#include <new>

// The same through another initialiser: `init(record)` answers whether it worked.
template <class Record, class Init> Record* createRecordWith(Init init) {
    Record* record = new (std::nothrow) Record();
    if (!record)
        return nullptr;
    if (!init(record)) {
        record->release();
        return nullptr;
    }
    record->autorelease();
    return record;
}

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
