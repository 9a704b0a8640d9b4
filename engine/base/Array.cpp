/*
 * Holds one reference count on an object for each slot it fills, taken on entry and given up on
 * removal. Null is never stored, so a null from objectAtIndex() means the index was out of range.
 */
#include "engine/base/Array.h"

#include <algorithm>

#include "engine/base/Create.h"

namespace engine {

Array* Array::create() {
    return createRefWith<Array>(noInit);
}

Array* Array::createWithCapacity(std::size_t capacity) {
    return createRefWith<Array>([&](Array* a) {
        a->m_data.reserve(capacity);
        return true;
    });
}

Array::~Array() {
    removeAllObjects();
}

std::size_t Array::indexOfObject(const Ref* object) const {
    auto it = std::find(m_data.begin(), m_data.end(), object);
    return it == m_data.end() ? npos : static_cast<std::size_t>(it - m_data.begin());
}

void Array::addObject(Ref* object) {
    if (!object)
        return;
    object->retain();
    m_data.push_back(object);
}

void Array::insertObject(Ref* object, std::size_t index) {
    if (!object)
        return;
    object->retain();
    // An index past the end appends: 9 in an array of 3 becomes 3.
    if (index > m_data.size())
        index = m_data.size();
    m_data.insert(m_data.begin() + static_cast<std::ptrdiff_t>(index), object);
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index >= m_data.size())
        return;
    // The slot goes before the release, which may destroy the object and run code that looks at
    // this array.
    Ref* r = m_data[index];
    m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(index));
    r->release();
}

void Array::removeObject(Ref* object) {
    std::size_t i = indexOfObject(object);
    if (i != npos)
        removeObjectAtIndex(i);
}

void Array::removeLastObject() {
    if (!m_data.empty())
        removeObjectAtIndex(m_data.size() - 1);
}

void Array::removeAllObjects() {
    std::vector<Ref*> old;
    old.swap(m_data);
    for (Ref* r : old)
        r->release();
}

void Array::replaceObjectAtIndex(std::size_t index, Ref* object) {
    if (index >= m_data.size() || !object)
        return;
    // Retain first: the new object may be the old one, held only by this slot.
    object->retain();
    Ref* old = m_data[index];
    m_data[index] = object;
    old->release();
}

} // namespace engine
