/*
 * Passes calls about tip icons, cimelia and timed activities on to three member objects and stores
 * nothing itself. Each method first tests that its object exists, so a call made while it is null
 * ends quietly: lookups give null, counts give 0, removals give false and additions are dropped. A
 * caller therefore can't tell from such a result whether the object is missing or answered that
 * way itself.
 */
#include "data/DataManager.h"
#include "data/activity/ActTimeDataMgr.h"
#include "data/cimelia/CimeliaData.h"
#include "data/tip/BaseTipItem.h"
#include "data/tip/TipIconFactory.h"

void DataManager::addTipIconItem(const BaseTipItem* item) {
    if (m_pTipIconFactory && item)
        m_pTipIconFactory->addTipIconToDict(item);
}

BaseTipItem* DataManager::getTipIconItem(int type, int id) const {
    return m_pTipIconFactory ? m_pTipIconFactory->getTipIcon(type, id) : nullptr;
}

int DataManager::getItemCountByTipType(int type) const {
    return m_pTipIconFactory ? m_pTipIconFactory->getItemCountByTipType(type) : 0;
}

engine::Array* DataManager::getTipIconItemList() const {
    return m_pTipIconFactory ? m_pTipIconFactory->getTipIconList() : nullptr;
}

// The && stops before the call when the factory is null, so false covers both that case and a
// false from the factory.
bool DataManager::removeTipIconItem(int type, int id) {
    return m_pTipIconFactory && m_pTipIconFactory->removeTipIcon(type, id);
}

bool DataManager::removeAllTipIconItem() {
    return m_pTipIconFactory && m_pTipIconFactory->removeAllTipIcon();
}

engine::Array* DataManager::getCimeliaList() const {
    return m_pCimeliaData ? m_pCimeliaData->getCimeliaList() : nullptr;
}

CimeliaItem* DataManager::getCimeliaItemByID(int id) const {
    return m_pCimeliaData ? m_pCimeliaData->getCimeliaByID(id) : nullptr;
}

CimeliaItem* DataManager::getCimeliaItemByType(int type) const {
    return m_pCimeliaData ? m_pCimeliaData->getCimeliaByType(type) : nullptr;
}

// A null record is dropped here, so this path never hands one to the manager.
void DataManager::addActivityData(ActivityTimeData* data) {
    if (m_pActTimeDataMgr && data)
        m_pActTimeDataMgr->addActivityData(data);
}

ActivityTimeData* DataManager::getActivityTimeData(int type) const {
    return m_pActTimeDataMgr ? m_pActTimeDataMgr->getActivityTimeData(type) : nullptr;
}

engine::Array* DataManager::getActivityList() const {
    return m_pActTimeDataMgr ? m_pActTimeDataMgr->getActivityList() : nullptr;
}

bool DataManager::removeAllActivityData() {
    return m_pActTimeDataMgr && m_pActTimeDataMgr->removeAllActivityData();
}
