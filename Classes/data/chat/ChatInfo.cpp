/*
 * Creates chat lines and looks after the array of pieces each one owns; init makes that array, and
 * the methods using it do nothing, or return 0, while it is missing.
 */
#include "data/chat/ChatInfo.h"

#include "data/HeldContainer.h"
#include "data/RecordCreate.h"
#include "data/chat/BaseChatUnit.h"

ChatInfo* ChatInfo::create() {
    return createRecord<ChatInfo>();
}

ChatInfo::~ChatInfo() {
    removeAllChatUnit();
    releaseHeld(m_arrChatUnit);
}

bool ChatInfo::init() {
    return createHeld(m_arrChatUnit);
}

void ChatInfo::addChatUnit(BaseChatUnit* unit) {
    if (unit && m_arrChatUnit)
        m_arrChatUnit->addObject(unit);
}

void ChatInfo::removeAllChatUnit() {
    if (m_arrChatUnit)
        m_arrChatUnit->removeAllObjects();
}

int ChatInfo::getAllChatUnitWidth() const {
    int width = 0;
    if (!m_arrChatUnit)
        return width;
    // The cast is unchecked, so the array must hold only BaseChatUnit objects. Two pieces 10.6
    // wide give 20, not 21, because the sum is cut to 10 before the second is added.
    for (engine::Ref* object : m_arrChatUnit->data())
        width = static_cast<int>(width + static_cast<BaseChatUnit*>(object)->getContentSize().width);
    return width;
}

ChatSocialData* ChatSocialData::create() {
    return createRecord<ChatSocialData>();
}
