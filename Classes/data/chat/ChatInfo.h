#pragma once
// One chat line as the chat logics receive it, and the role the player last
// picked from a chat link.
#include <string>

#include "data/RecordField.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

enum ChatChannel {
    // World chat; the HUD also files a copy of every team, guild, horn and
    // private line here.
    CHAT_CHANNEL_COMMON = 0,
    CHAT_CHANNEL_TEAM = 1,
    CHAT_CHANNEL_GUILD = 2,
    // The loudspeaker.
    CHAT_CHANNEL_HORN = 3,
    // Notices of the message display.
    CHAT_CHANNEL_SYSTEM = 4,
    // No lines are filed under it.
    CHAT_CHANNEL_UNUSED = 5,
    CHAT_CHANNEL_PRIVATE = 6,
    // Private lines of partners without an open conversation.
    CHAT_CHANNEL_PRIVATE_WAITING = 7,
};

class BaseChatUnit;

class ChatInfo : public engine::Ref {
public:
    static ChatInfo* create();
    ~ChatInfo() override;

    RECORD_FIELD(int, m_nVIPLevel, getVIPLevel, setVIPLevel, 0)
    // Whether the text was already processed for display.
    RECORD_FIELD(bool, m_bInfoProcessed, getInfoProcessed, setInfoProcessed, false)
    RECORD_FIELD(bool, m_bWordWarp, getWordWarp, setWordWarp, false)
    // The sender.
    RECORD_FIELD(int, m_nRoleId, getRoleId, setRoleId, 0)
    RECORD_FIELD(int, m_nHeadId, getHeadId, setHeadId, 0)
    RECORD_FIELD(std::string, m_strRoleName, getRoleName, setRoleName, std::string())
    // With the link markup of the rich-text label.
    RECORD_FIELD(std::string, m_strChatInfoText, getChatInfoText, setChatInfoText, std::string())
    RECORD_FIELD(ChatChannel, m_eChatChannel, getChatChannel, setChatChannel, CHAT_CHANNEL_COMMON)
    // Display lines the text needs.
    RECORD_FIELD(int, m_nLineNum, getLineNum, setLineNum, 0)
    // For private lines, the role the line was sent to.
    RECORD_FIELD(int, m_nDesRoleId, getDesRoleId, setDesRoleId, 0)
    RECORD_FIELD(std::string, m_strDesRoleName, getDesRoleName, setDesRoleName, std::string())
    RECORD_FIELD(int, m_nRoleSchool, getRoleSchool, setRoleSchool, 0)
    // The sender's level.
    RECORD_FIELD(int, m_nRoleGrade, getRoleGrade, setRoleGrade, 0)

public:
    virtual bool init();

    // The chat pieces of the line; the chat views draw lines with the
    // rich-text label instead, so nothing fills it.
    void addChatUnit(BaseChatUnit* unit);
    void removeAllChatUnit();
    engine::Array* getAllChatUnit() const { return m_arrChatUnit.get(); }
    // The pieces' content widths, truncated to whole points after each one.
    int getAllChatUnitWidth() const;

private:
    engine::RefPtr<engine::Array> m_arrChatUnit;
};

// The role picked from another player's name link in a chat line.
class ChatSocialData : public engine::Ref {
public:
    static ChatSocialData* create();
    virtual bool init() { return true; }

    RECORD_FIELD(int, m_nRoleId, getRoleId, setRoleId, -1)
    RECORD_FIELD(std::string, m_strRoleName, getRoleName, setRoleName, std::string())
};
