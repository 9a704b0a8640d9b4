/*
 * Creates the mount records and keeps the player's mounts in four dictionaries, one per place,
 * keyed by mount id. Adding, looking up and removing all find their dictionary through
 * placeDictionary, so an unknown place is turned away in one spot. The dictionaries exist only
 * once init has succeeded.
 */
#include <initializer_list>

#include "data/HeldContainer.h"
#include "data/RecordCreate.h"
#include "data/horse/HorseData.h"
#include "data/horse/HorseDataItem.h"
#include "data/horse/NetHorseData.h"

HorseDataItem* HorseDataItem::create() {
    return createRecord<HorseDataItem>();
}

NetHorseJJData* NetHorseJJData::create() {
    return createRecord<NetHorseJJData>();
}

NetHorseTSData* NetHorseTSData::create() {
    return createRecord<NetHorseTSData>();
}

NetHorseData* NetHorseData::create() {
    return createRecord<NetHorseData>();
}

NetHorseData::~NetHorseData() {
    for (engine::RefPtr<engine::Array>* slot :
         {&m_arrEquipID, &m_arrEquipValue, &m_arrEquipQuality, &m_arrEquipLast, &m_arrSkillID})
        releaseHeld(*slot);
}

bool NetHorseData::init() {
    // The loop runs over the members' addresses, so createHeld works on the members themselves;
    // the first failure ends init with the later arrays not created.
    for (engine::RefPtr<engine::Array>* slot :
         {&m_arrEquipID, &m_arrEquipValue, &m_arrEquipQuality, &m_arrEquipLast, &m_arrSkillID})
        if (!createHeld(*slot))
            return false;
    return true;
}

HorseData* HorseData::create() {
    return createRecord<HorseData>();
}

HorseData::~HorseData() {
    for (engine::RefPtr<engine::IntDictionary>* slot :
         {&m_dicBody, &m_dicBooth, &m_dicPackage, &m_dicStorage})
        releaseHeld(*slot);
}

bool HorseData::init() {
    for (engine::RefPtr<engine::IntDictionary>* slot :
         {&m_dicBody, &m_dicBooth, &m_dicPackage, &m_dicStorage})
        if (!createHeld(*slot))
            return false;
    return true;
}

engine::IntDictionary* HorseData::getHorseData(GoodsType place) const {
    return placeDictionary(place);
}

// The dictionary stays owned by this object; callers get a plain pointer.
engine::IntDictionary* HorseData::placeDictionary(int place) const {
    switch (place) {
    case GOODS_TYPE_BODY:
        return m_dicBody.get();
    case GOODS_TYPE_PACKAGE:
        return m_dicPackage.get();
    case GOODS_TYPE_STORAGE:
        return m_dicStorage.get();
    case GOODS_TYPE_BOOTH:
        return m_dicBooth.get();
    default:
        return nullptr;
    }
}

// The key is the item's m_nHorseID at this moment, so the id must be set before filing. A mount
// filed as 7 stays under 7 even if its id changes later.
void HorseData::addHorseDataItem(HorseDataItem* item, int place) {
    engine::IntDictionary* mounts = placeDictionary(place);
    if (item && mounts)
        mounts->setObject(item, item->m_nHorseID);
}

// Removal goes by id, not by object: another item with the same m_nHorseID removes the filed one.
// A null item in a valid place removes nothing and still returns true.
bool HorseData::removeHorseDataItem(HorseDataItem* item, GoodsType place) {
    engine::IntDictionary* mounts = getHorseData(place);
    if (!mounts)
        return false;
    if (item)
        mounts->removeObjectForKey(item->m_nHorseID);
    return true;
}

bool HorseData::removeHorseData(int place) {
    engine::IntDictionary* mounts = placeDictionary(place);
    if (!mounts)
        return false;
    // Only the contents go; the dictionary itself stays, so a pointer from getHorseData now shows
    // an empty place.
    mounts->removeAllObjects();
    return true;
}
