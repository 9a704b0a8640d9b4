#pragma once
// The shapes of the client state's keyed lists: find the first match, keep a
// copy, merge a copy by key, empty a list. Only the client state's own files
// include this.
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"

namespace datalists {

// The first record of the list that matches, or null (also for a missing
// list).
template <class Record, class Match> Record* findIn(const engine::Array* list, Match match) {
    if (!list)
        return nullptr;
    for (engine::Ref* object : list->data())
        if (auto* record = dynamic_cast<Record*>(object); record && match(*record))
            return record;
    return nullptr;
}

// Appends a copy of the record; the list is then the copy's only owner.
template <class Record> void appendCopy(engine::Array* list, const Record* source) {
    auto copy = engine::RefPtr<Record>::adopt(new Record());
    copy->updateData(source);
    list->addObject(copy.get());
}

// Updates the stored record of the same key in place, else appends a copy.
template <class Record, class Match>
void mergeCopy(engine::Array* list, const Record* source, Match sameKey) {
    if (!list || !source)
        return;
    if (Record* stored = findIn<Record>(list, sameKey))
        stored->updateData(source);
    else
        appendCopy(list, source);
}

// False when there is no list or nothing in it.
inline bool emptyList(engine::Array* list) {
    if (!list || list->count() == 0)
        return false;
    list->removeAllObjects();
    return true;
}

// The rows of a table whose key is their id.
template <class Record> void mergeById(engine::Array* list, const Record* row) {
    mergeCopy(list, row, [row](const Record& stored) { return stored.m_nID == row->m_nID; });
}

template <class Record> Record* findById(const engine::Array* list, int id) {
    return findIn<Record>(list, [id](const Record& stored) { return stored.m_nID == id; });
}

} // namespace datalists
