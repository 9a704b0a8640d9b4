#pragma once
// The one way client-state records are made: allocate, construct, run init and
// hand the record back auto-released. Null when the allocation fails, or after
// the record was destroyed because init refused.
#include <new>

#include "engine/base/Create.h"

// The same through another initialiser: `init(record)` answers whether it worked.
template <class Record, class Init> Record* createRecordWith(Init init) {
    return engine::createRefWith<Record>(init);
}

// Allocated here rather than in the engine's template, so that a record may
// befriend this function and keep its constructor to itself.
template <class Record> Record* createRecord() {
    return engine::adoptCreated(new (std::nothrow) Record(), [](Record* record) { return record->init(); });
}
