/*
 * Keeps a route as two parallel lists, columns and rows, whose entries at the same index form one
 * step. Numbers are stored as engine strings and parsed back on reading. Reading counts locations
 * from 1, while removal counts from 0.
 */
#include "manager/map/RouteSet.h"

#include <string>

#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Value.h"

RouteSet* RouteSet::create() {
    return engine::adoptCreated(new (std::nothrow) RouteSet(), [](RouteSet* route) { return route->init(); });
}

RouteSet::~RouteSet() = default;

bool RouteSet::init() {
    m_pPathX = engine::Array::create();
    m_pPathY = engine::Array::create();
    return m_pPathX && m_pPathY;
}

// Adds only half a step; a matching addPathY has to follow, or later entries of the two lists no
// longer pair up.
void RouteSet::addPathX(int column) {
    m_pPathX->addObject(engine::String::create(std::to_string(column)));
}

void RouteSet::addPathY(int row) {
    m_pPathY->addObject(engine::String::create(std::to_string(row)));
}

// With columns 4, 7 and 9, location 1 gives 4 and location 3 gives 9. Locations 0 and 4 give 0,
// which can't be told apart from a stored 0.
int RouteSet::valueAt(const engine::Array* list, int location) {
    if (location < 1 || static_cast<std::size_t>(location) > list->count())
        return 0;
    const auto* text =
        static_cast<const engine::String*>(list->objectAtIndex(static_cast<std::size_t>(location) - 1));
    return text->intValue();
}

int RouteSet::getX() const {
    return valueAt(m_pPathX.get(), m_nLocation);
}

int RouteSet::getY() const {
    return valueAt(m_pPathY.get(), m_nLocation);
}

std::size_t RouteSet::pathXCount() const {
    return m_pPathX->count();
}

std::size_t RouteSet::pathYCount() const {
    return m_pPathY->count();
}

int RouteSet::pathXAt(int location) const {
    return valueAt(m_pPathX.get(), location);
}

int RouteSet::pathYAt(int location) const {
    return valueAt(m_pPathY.get(), location);
}

void RouteSet::removeAllPath() {
    m_pPathX->removeAllObjects();
    m_pPathY->removeAllObjects();
}

// Index 0 is the step that pathXAt(1) reads. Nothing is removed unless both lists hold the index,
// which keeps them paired.
void RouteSet::removeForIndex(int index) {
    if (index < 0)
        return;
    const auto i = static_cast<std::size_t>(index);
    if (i < m_pPathX->count() && i < m_pPathY->count()) {
        m_pPathX->removeObjectAtIndex(i);
        m_pPathY->removeObjectAtIndex(i);
    }
}

namespace {

void reverse(engine::Array* list) {
    const std::size_t n = list->count();
    // Stops at the middle: five entries swap 0 with 4 and 1 with 3, and entry 2 stays put.
    for (std::size_t i = 0; i < n / 2; ++i) {
        // Held across the swap: the array releases what it replaces.
        const engine::RefPtr<engine::Ref> heldFront(list->objectAtIndex(i));
        const engine::RefPtr<engine::Ref> heldBack(list->objectAtIndex(n - 1 - i));
        list->replaceObjectAtIndex(i, heldBack.get());
        list->replaceObjectAtIndex(n - 1 - i, heldFront.get());
    }
}

} // namespace

// Both lists are turned together so that steps stay paired. m_nLocation isn't changed, so getX and
// getY may then read a different step.
void RouteSet::reorder() {
    reverse(m_pPathX.get());
    reverse(m_pPathY.get());
}
