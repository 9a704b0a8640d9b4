/*
 * Keeps one chapter's goals as the chapter's own copies, found by a front-to-back search for the
 * id. Adding searches first, so a repeated id updates the stored goal and keeps its place in the
 * list.
 */
#include "data/Helper/HelperData.h"

// Kind 0 is also the rise-order badge's kind, so the zero count is what marks a cleared record as
// having nothing to show.
void Reach_DB::clear() {
    m_nKind = 0;
    m_nChapter = 0;
    m_nCount = 0;
}

RiseOrderChapter_DB::RiseOrderChapter_DB() : m_arrRiseOrder(engine::Array::create()) {}

RiseOrderChapter_DB::~RiseOrderChapter_DB() {
    // Whoever else holds the array finds it empty.
    if (m_arrRiseOrder)
        m_arrRiseOrder->removeAllObjects();
}

RiseOrder_DB* RiseOrderChapter_DB::getRiseOrderData(int id) const {
    if (!m_arrRiseOrder)
        return nullptr;
    for (engine::Ref* object : m_arrRiseOrder->data()) {
        // The unchecked cast relies on the array holding RiseOrder_DB objects only; code that gets
        // it from getRiseOrderList must add nothing else.
        auto* goal = static_cast<RiseOrder_DB*>(object);
        if (goal->m_nID == id)
            return goal;
    }
    return nullptr;
}

bool RiseOrderChapter_DB::IsRiseOrderData(int id) const {
    return getRiseOrderData(id) != nullptr;
}

void RiseOrderChapter_DB::addRiseOrderData(const RiseOrder_DB* goal) {
    if (!goal || !m_arrRiseOrder)
        return;
    if (RiseOrder_DB* stored = getRiseOrderData(goal->m_nID)) {
        stored->updateData(goal);
        return;
    }
    // adopt takes over the reference that new gives; the copy lives on through the array after
    // this local pointer is gone.
    auto copy = engine::RefPtr<RiseOrder_DB>::adopt(new RiseOrder_DB());
    copy->updateData(goal);
    m_arrRiseOrder->addObject(copy.get());
}

RiseOrder_DB* RiseOrderChapter_DB::getRiseOrderDataByChapter() const {
    if (!m_arrRiseOrder)
        return nullptr;
    for (engine::Ref* object : m_arrRiseOrder->data()) {
        auto* goal = static_cast<RiseOrder_DB*>(object);
        if (goal->m_nKind == 2)
            return goal;
    }
    return nullptr;
}

void RiseOrderChapter_DB::removeAllRiseOrderData() {
    if (m_arrRiseOrder)
        m_arrRiseOrder->removeAllObjects();
}
