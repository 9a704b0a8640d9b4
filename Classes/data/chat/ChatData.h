#pragma once
// The chat lines the client received or sent, per channel, and the private
// conversations per partner, so that the chat views can rebuild at any time.
// Each channel and conversation keeps its latest 50 lines; at most five
// conversations are open at a time.
#include "data/chat/ChatInfo.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class ChatData : public engine::Ref {
public:
    static constexpr int CHAT_LINE_MAX = 50;
    static constexpr int PRIVATE_CHAT_MAX = 5;

    static ChatData* create();
    ~ChatData() override;
    virtual bool init();

    // The lines of a channel; null for channel 5 and for 6, whose
    // conversations are getPrivateChatInfo.
    engine::Array* getChatInfoArray(ChatChannel channel) const;
    // Removes the channel's oldest line.
    void removeChatInfo(ChatChannel channel);
    // Partner key to that conversation's lines.
    engine::IntDictionary* getPrivateChatInfo() const;
    // The line's addressee when the own player sent it, else its sender.
    int getPrivateKey(const ChatInfo* info) const;
    // Whether a conversation with the line's partner is open.
    bool isPrivateInfo(const ChatInfo* info) const;
    // Opens a conversation with the line's partner and moves that partner's
    // waiting lines into it; false when five are open already.
    bool addPrivateInfo(ChatInfo* info);
    // A private line without an open conversation waits under channel 7.
    void addChatInfo(ChatChannel channel, ChatInfo* info);
    void clearAllPrivateData();
    // Closes one conversation; the waiting lines stay.
    void clearPrivateDataWithKey(int key);
    // The line the conversation was opened with (partner name, head and
    // level), or null.
    ChatInfo* getPrivatePeopleInfo(int key) const;

private:
    engine::RefPtr<engine::IntDictionary> m_dicChatInfo;
    engine::RefPtr<engine::IntDictionary> m_dicPrivatePeople;
};
