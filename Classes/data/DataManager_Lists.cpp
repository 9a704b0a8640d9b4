/*
 * Keeps the scene flag and open server lists, and derives cool-down times and reward counts from
 * the rest of the client state. The open server lists merge by key, while flags are appended
 * without a search. The counting methods only read state, so their results are as current as the
 * fields they look at.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "data/DataManager.h"
#include "data/DataManagerLists.h"
#include "data/OpenServer/OpenServerDB.h"
#include "data/OpenServer/OpenServerData.h"
#include "data/activity/ActivityOnLineData.h"
#include "data/faction/FactionDB.h"
#include "data/player/PlayerBaseAttribute.h"

using namespace datalists;

// Two flags for one scene both stay in the list, and getBHFlagData returns the earlier one until
// the list is emptied.
void DataManager::addBHFlagData(BHFlagItem* item) {
    if (m_pBHFlagData && item)
        appendCopy(m_pBHFlagData.get(), item);
}

BHFlagItem* DataManager::getBHFlagData(int sceneID) const {
    return findIn<BHFlagItem>(m_pBHFlagData.get(),
                              [sceneID](const BHFlagItem& item) { return item.m_nSceneID == sceneID; });
}

bool DataManager::removeAllBHFlagData() {
    return emptyList(m_pBHFlagData.get());
}

void DataManager::addOpenServerData(OpenServerItemDB* item) {
    mergeCopy(m_pOpenServerItemData.get(), item,
              [item](const OpenServerItemDB& stored) { return stored.m_nActivityID == item->m_nActivityID; });
}

OpenServerItemDB* DataManager::getOpenServerData(int activityID) const {
    return findIn<OpenServerItemDB>(m_pOpenServerItemData.get(), [activityID](const OpenServerItemDB& item) {
        return item.m_nActivityID == activityID;
    });
}

void DataManager::removeOpenServerData() {
    emptyList(m_pOpenServerItemData.get());
}

// The key is the pair of type and index, so equal indexes under different types stay separate
// records. mergeCopy doesn't fit because a new record has to come from createOpenServerContent,
// which is given the type.
void DataManager::addOpenServerContentData(OpenServerDB* content) {
    if (!m_pOpenServerContentData || !content)
        return;
    if (OpenServerDB* stored = getOpenServerContentData(content->m_nType, content->m_nIndex)) {
        stored->updateData(content);
        return;
    }
    OpenServerDB* record = createOpenServerContent(content->m_nType);
    record->updateData(content);
    m_pOpenServerContentData->addObject(record);
}

OpenServerDB* DataManager::getOpenServerContentData(int type, int index) const {
    return findIn<OpenServerDB>(m_pOpenServerContentData.get(), [type, index](const OpenServerDB& content) {
        return content.m_nType == type && content.m_nIndex == index;
    });
}

void DataManager::removeOpenServerContentData() {
    emptyList(m_pOpenServerContentData.get());
}

// Divides the time by 1 plus a thousandth of the attack speed and drops the fraction. For 1500 ms,
// a speed of 500 gives 1500 / 1.5 = 1000, and a speed of -500 gives 3000.
int DataManager::getCoolingTime(int ms) {
    const PlayerBaseAttribute* attribute = getPlayerBaseAttribute();
    if (!attribute)
        return ms;
    const float divisor = 1.0f + static_cast<float>(attribute->m_nAttackSpeed) / 1000.0f;
    // A haste of -1000 or below would divide by nothing or turn the time
    // negative; the cool-down then stays as it is.
    if (!(divisor > 0.0f))
        return ms;
    const float cooled = std::trunc(static_cast<float>(ms) / divisor);
    // Converting a float outside the int range is undefined, so the limits are tested first.
    // INT_MAX becomes 2147483648 as a float, which is why equality must also be caught here.
    if (cooled >= static_cast<float>(INT_MAX))
        return INT_MAX;
    if (cooled <= static_cast<float>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(cooled);
}

bool DataManager::IsHorseEquip(int position) const {
    return position >= 21 && position <= 24;
}

// Counts the rewards that are ready: table entries in state 1, the newcomer gift once the level is
// reached, and the online activity once it has ended.
int DataManager::getActivityRewardNum() const {
    int count = 0;
    // The count is raised to at least 0 before the cast, since -1 would turn into a huge unsigned
    // number, and then capped at the array's size so the loop stays inside it.
    const std::size_t entries =
        std::min(activityRewards.size(), static_cast<std::size_t>(std::max(activityRewardCount, 0)));
    for (std::size_t i = 0; i < entries; ++i)
        if (activityRewards[i].state == 1)
            ++count;
    const PlayerBaseAttribute* attribute = m_pPlayerBaseAttribute.get();
    if (newcomerGiftShown && newcomerGiftReachable && attribute && attribute->m_nLevel >= newcomerGiftLevel)
        ++count;
    const ActivityOnLineData* online = m_pActivityOnLineData.get();
    if (online && online->getIsHaveActivity() && online->getIsActivityEnd())
        ++count;
    return count;
}

// Counts rewards whether or not they are ready, so entry states, the player's level and the
// activity's end play no part.
int DataManager::getRewardNum() const {
    int count = activityRewardCount;
    if (newcomerGiftShown)
        ++count;
    const ActivityOnLineData* online = m_pActivityOnLineData.get();
    if (online && online->getIsHaveActivity())
        ++count;
    return count;
}

int DataManager::getNotRewardEamilNum() const {
    // Any isTaken value other than 1 counts as not taken.
    return static_cast<int>(std::count_if(mailList.begin(), mailList.end(),
                                          [](const CEamilList::CEamil& mail) { return mail.isTaken != 1; }));
}
