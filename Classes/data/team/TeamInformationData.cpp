/*
 * Keeps the same TeamItem objects in a dictionary, for lookup by role id, and in an array, for
 * order, so adding and removing must touch both. init makes the two containers, and the member
 * methods use them without a null test, so it must have succeeded first. TeamServerDuelData has no
 * init and makes its lists in the constructor.
 */
#include "data/team/TeamInformationData.h"

#include "data/HeldContainer.h"
#include "data/RecordCreate.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"

TeamItem* TeamItem::create() {
    return createRecord<TeamItem>();
}

bool TeamItem::init() {
    return true;
}

TeamInformationData* TeamInformationData::create() {
    return createRecord<TeamInformationData>();
}

TeamInformationData::~TeamInformationData() {
    releaseHeld(m_dicTeamItem);
    releaseHeld(m_arrTeamItems);
}

bool TeamInformationData::init() {
    return createHeld(m_dicTeamItem) && createHeld(m_arrTeamItems);
}

void TeamInformationData::removeAllTeam() {
    m_arrTeamItems->removeAllObjects();
    m_dicTeamItem->removeAllObjects();
    m_nTeamID = -1;
    m_nTeamNum = 0;
}

void TeamInformationData::addTeamItem(TeamItem* item) {
    if (!item)
        return;
    m_dicTeamItem->setObject(item, item->m_nRoleID);
    m_arrTeamItems->addObject(item);
}

void TeamInformationData::removeTeamItem(int roleId) {
    m_nTeamNum = static_cast<int32_t>(m_dicTeamItem->count());
    engine::log(" g_nTeamNum %d", m_nTeamNum);
    // The lookup comes first because the array removes by object, and the dictionary is what finds
    // that object from the role id.
    if (TeamItem* item = getTeamItem(roleId)) {
        m_arrTeamItems->removeObject(item);
        m_dicTeamItem->removeObjectForKey(roleId);
    }
    m_nTeamNum = static_cast<int32_t>(m_dicTeamItem->count());
    engine::log(" g_nTeamNum %d", m_nTeamNum);
}

TeamItem* TeamInformationData::getTeamItem(int roleId) const {
    return m_dicTeamItem->objectForKeyAs<TeamItem>(roleId);
}

void TeamInformationData::setNewCaptain(int roleId) {
    // Clearing every mark first leaves at most one captain. With an id that matches no member,
    // nobody stays marked.
    for (engine::Ref* member : m_arrTeamItems->data())
        if (auto* item = dynamic_cast<TeamItem*>(member))
            item->m_bCaptain = false;
    if (TeamItem* captain = getTeamItem(roleId))
        captain->m_bCaptain = true;
    m_nCaptainID = roleId;
}

TeamServerDuelData* TeamServerDuelData::createTeamServerDuelData() {
    return engine::createRefWith<TeamServerDuelData>(engine::noInit);
}

TeamServerDuelData::TeamServerDuelData() {
    createHeld(m_arrMembers);
    createHeld(m_arrRewardGoods);
}

TeamServerDuelData::~TeamServerDuelData() {
    releaseHeld(m_arrMembers);
    releaseHeld(m_arrRewardGoods);
}
