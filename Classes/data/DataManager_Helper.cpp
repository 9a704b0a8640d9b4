/*
 * Keeps helper, rise order and reach records in keyed lists through the shared list templates.
 * Adding a record whose key is already stored updates the stored copy in place, so pointers handed
 * out earlier see the new values. Lookups return pointers to records the lists own, so such a
 * pointer must not be used after the matching remove call has emptied the list.
 */
#include "data/DataManager.h"
#include "data/DataManagerLists.h"
#include "data/Helper/HelperData.h"

using namespace datalists;

void DataManager::addHelperProAData(HelperProA_DB* row) {
    mergeById(m_pHelperProAData.get(), row);
}

void DataManager::addHelperProBData(HelperProB_DB* row) {
    mergeById(m_pHelperProBData.get(), row);
}

void DataManager::addHelperProCData(HelperProC_DB* row) {
    mergeById(m_pHelperProCData.get(), row);
}

HelperProA_DB* DataManager::getHelperProAData(int id) const {
    return findById<HelperProA_DB>(m_pHelperProAData.get(), id);
}

HelperProB_DB* DataManager::getHelperProBData(int id) const {
    return findById<HelperProB_DB>(m_pHelperProBData.get(), id);
}

HelperProC_DB* DataManager::getHelperProCData(int id) const {
    return findById<HelperProC_DB>(m_pHelperProCData.get(), id);
}

void DataManager::removeAllHelperProData() {
    emptyList(m_pHelperProAData.get());
    emptyList(m_pHelperProBData.get());
    emptyList(m_pHelperProCData.get());
}

void DataManager::addHelperNeedData(HelperNeedDB* need) {
    mergeById(m_pHelperNeedData.get(), need);
}

HelperNeedDB* DataManager::getHelperNeedData(int id) const {
    return findById<HelperNeedDB>(m_pHelperNeedData.get(), id);
}

void DataManager::removeAllHelperNeedData() {
    emptyList(m_pHelperNeedData.get());
}

// Counts the page's records whose m_nDone is 0: values 0, 1, 0 on one page give 2. It walks the
// list itself because findIn stops at the first match.
int DataManager::getHelperNeedDataCount(int page) const {
    int count = 0;
    if (m_pHelperNeedData)
        for (engine::Ref* object : m_pHelperNeedData->data())
            if (auto* need = dynamic_cast<HelperNeedDB*>(object);
                need && need->m_nPage == page && need->m_nDone == 0)
                ++count;
    return count;
}

// Goals are grouped on two levels: the list holds chapters, and each chapter takes its own goals.
// The first goal of a chapter creates its record, so goals of chapters 2, 2 and 3 leave two
// entries in the list.
void DataManager::addRiseOrderData(RiseOrder_DB* goal) {
    if (!m_pRiseOrderData || !goal)
        return;
    if (RiseOrderChapter_DB* chapter = getRiseOrderDataForChapter(goal->m_nChapter)) {
        chapter->addRiseOrderData(goal);
        return;
    }
    auto chapter = engine::RefPtr<RiseOrderChapter_DB>::adopt(new RiseOrderChapter_DB());
    // Without this number getRiseOrderDataForChapter would not find the record, and the chapter's
    // next goal would start a second one.
    chapter->m_nChapter = goal->m_nChapter;
    chapter->addRiseOrderData(goal);
    m_pRiseOrderData->addObject(chapter.get());
}

RiseOrderChapter_DB* DataManager::getRiseOrderDataForChapter(int chapter) const {
    return findIn<RiseOrderChapter_DB>(m_pRiseOrderData.get(), [chapter](const RiseOrderChapter_DB& stored) {
        return stored.m_nChapter == chapter;
    });
}

bool DataManager::IsRiseOrderDataChapter(int chapter) const {
    return getRiseOrderDataForChapter(chapter) != nullptr;
}

RiseOrder_DB* DataManager::getRiseOrderData(int id) const {
    // The id doesn't tell the chapter, so the chapters are asked in list order, and the first that
    // claims the id then supplies the goal.
    const RiseOrderChapter_DB* chapter =
        findIn<RiseOrderChapter_DB>(m_pRiseOrderData.get(), [id](const RiseOrderChapter_DB& stored) {
            return stored.IsRiseOrderData(id);
        });
    return chapter ? chapter->getRiseOrderData(id) : nullptr;
}

void DataManager::removeAllRiseOrderData() {
    emptyList(m_pRiseOrderData.get());
}

void DataManager::AddReachData(Reach_DB* reach) {
    // The key here is the kind, not an id. The lambda reads reach only after mergeCopy has ruled
    // out null, so a null record is simply ignored.
    mergeCopy(m_pReachData.get(), reach,
              [reach](const Reach_DB& stored) { return stored.m_nKind == reach->m_nKind; });
}

Reach_DB* DataManager::getReachData(int kind) const {
    return findIn<Reach_DB>(m_pReachData.get(),
                            [kind](const Reach_DB& stored) { return stored.m_nKind == kind; });
}

int DataManager::getReachDataCount(int kind) const {
    const Reach_DB* reach = getReachData(kind);
    return reach ? reach->m_nCount : 0;
}

void DataManager::removeAllReachData() {
    emptyList(m_pReachData.get());
}
