/*
 * Stores chat lines in one dictionary keyed by channel, where ordinary channels map to line arrays
 * and the private channel maps to a second dictionary of arrays keyed by partner. addChatInfo
 * files a private line under its partner's conversation, or in the waiting array if none is open.
 * addPrivateInfo opens a conversation and pulls that partner's waiting lines into it. A parallel
 * dictionary keeps the line each conversation was opened with, so both must be changed together
 * under the same key.
 */
#include "data/chat/ChatData.h"

#include "data/DataManager.h"
#include "data/HeldContainer.h"
#include "data/RecordCreate.h"
#include "data/player/NetPlayerData.h"

namespace {

// The channels that hold lines of their own; 6 holds the conversations.
const ChatChannel kLineChannels[] = {CHAT_CHANNEL_COMMON, CHAT_CHANNEL_TEAM,   CHAT_CHANNEL_GUILD,
                                     CHAT_CHANNEL_HORN,   CHAT_CHANNEL_SYSTEM, CHAT_CHANNEL_PRIVATE_WAITING};

engine::Array* newLineArray() {
    return engine::Array::createWithCapacity(ChatData::CHAT_LINE_MAX);
}

// Appends the line and lets the oldest go past the cap.
void appendCapped(engine::Array* lines, ChatInfo* info) {
    // The 51st line is added first, then the oldest is dropped, leaving 50.
    lines->addObject(info);
    if (lines->count() > static_cast<std::size_t>(ChatData::CHAT_LINE_MAX))
        lines->removeObjectAtIndex(0);
}

int ownRoleId() {
    const NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get();
    return player ? player->m_nPlayerID : 0;
}

} // namespace

ChatData* ChatData::create() {
    return createRecord<ChatData>();
}

ChatData::~ChatData() {
    if (m_dicChatInfo)
        m_dicChatInfo->removeAllObjects();
    if (m_dicPrivatePeople)
        m_dicPrivatePeople->removeAllObjects();
    releaseHeld(m_dicChatInfo);
    releaseHeld(m_dicPrivatePeople);
}

bool ChatData::init() {
    if (!createHeld(m_dicChatInfo) || !createHeld(m_dicPrivatePeople))
        return false;
    for (ChatChannel channel : kLineChannels) {
        engine::Array* lines = newLineArray();
        if (!lines)
            return false;
        m_dicChatInfo->setObject(lines, channel);
    }
    engine::IntDictionary* conversations = engine::IntDictionary::create();
    if (!conversations)
        return false;
    // This key holds a dictionary, not an array, so it needs its own getter, getPrivateChatInfo.
    m_dicChatInfo->setObject(conversations, CHAT_CHANNEL_PRIVATE);
    return true;
}

engine::Array* ChatData::getChatInfoArray(ChatChannel channel) const {
    return m_dicChatInfo ? m_dicChatInfo->objectForKeyAs<engine::Array>(channel) : nullptr;
}

void ChatData::removeChatInfo(ChatChannel channel) {
    engine::Array* lines = getChatInfoArray(channel);
    if (lines && lines->count() > 0)
        lines->removeObjectAtIndex(0);
}

engine::IntDictionary* ChatData::getPrivateChatInfo() const {
    return m_dicChatInfo ? m_dicChatInfo->objectForKeyAs<engine::IntDictionary>(CHAT_CHANNEL_PRIVATE)
                         : nullptr;
}

// Both directions of a talk give one key: with own id 10, a line from 10 to 25 and one from 25 to
// 10 both give 25.
int ChatData::getPrivateKey(const ChatInfo* info) const {
    if (!info)
        return 0;
    return info->getRoleId() == ownRoleId() ? info->getDesRoleId() : info->getRoleId();
}

bool ChatData::isPrivateInfo(const ChatInfo* info) const {
    engine::IntDictionary* conversations = getPrivateChatInfo();
    return info && conversations && conversations->objectForKey(getPrivateKey(info)) != nullptr;
}

bool ChatData::addPrivateInfo(ChatInfo* info) {
    engine::IntDictionary* conversations = getPrivateChatInfo();
    if (!info || !conversations)
        return false;
    // Checked before the limit, so an open conversation still succeeds when five are open.
    if (isPrivateInfo(info))
        return true;
    if (conversations->count() >= static_cast<std::size_t>(PRIVATE_CHAT_MAX))
        return false;
    engine::Array* conversation = newLineArray();
    if (!conversation)
        return false;
    const int key = getPrivateKey(info);
    if (engine::Array* waiting = getChatInfoArray(CHAT_CHANNEL_PRIVATE_WAITING)) {
        std::size_t i = 0;
        while (i < waiting->count()) {
            auto* line = static_cast<ChatInfo*>(waiting->objectAtIndex(i));
            if (getPrivateKey(line) != key) {
                ++i;
                continue;
            }
            // Added before it is removed, because the waiting array may hold the last reference.
            // The index stays put, since the next line slides into the freed place.
            conversation->addObject(line);
            waiting->removeObjectAtIndex(i);
        }
    }
    conversations->setObject(conversation, key);
    // The opening line is kept here as partner information only; it joins the conversation's lines
    // only if it was waiting.
    m_dicPrivatePeople->setObject(info, key);
    return true;
}

void ChatData::addChatInfo(ChatChannel channel, ChatInfo* info) {
    if (!info)
        return;
    if (channel == CHAT_CHANNEL_PRIVATE) {
        engine::IntDictionary* conversations = getPrivateChatInfo();
        auto* conversation =
            conversations ? conversations->objectForKeyAs<engine::Array>(getPrivateKey(info)) : nullptr;
        if (conversation) {
            appendCapped(conversation, info);
            return;
        }
        // The waiting array is shared by all partners and capped as a whole, so a busy partner can
        // push out another's waiting lines.
        channel = CHAT_CHANNEL_PRIVATE_WAITING;
    }
    if (engine::Array* lines = getChatInfoArray(channel))
        appendCapped(lines, info);
}

void ChatData::clearAllPrivateData() {
    if (engine::IntDictionary* conversations = getPrivateChatInfo())
        conversations->removeAllObjects();
    if (m_dicPrivatePeople)
        m_dicPrivatePeople->removeAllObjects();
}

// Later lines from this partner go to the waiting array until addPrivateInfo opens a conversation
// again.
void ChatData::clearPrivateDataWithKey(int key) {
    if (engine::IntDictionary* conversations = getPrivateChatInfo())
        conversations->removeObjectForKey(key);
    if (m_dicPrivatePeople)
        m_dicPrivatePeople->removeObjectForKey(key);
}

ChatInfo* ChatData::getPrivatePeopleInfo(int key) const {
    return m_dicPrivatePeople ? m_dicPrivatePeople->objectForKeyAs<ChatInfo>(key) : nullptr;
}
