#pragma once
// Touchable pieces of a chat line: a text, an emote, a role name or an item
// name, each an engine layer showing one label (or sprite). A touch inside a
// piece calls its click handler at once, with the piece.
#include <string>

#include "data/RecordField.h"
#include "data/chat/ChatInfo.h"
#include "engine/base/Colour.h"
#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/scene/Layer.h"

namespace engine {
class SpriteFrame;
}

class BaseChatUnit;
// A member function of the click target, called with the piece.
using SelChatUnitHandler = void (engine::Ref::*)(BaseChatUnit* unit);

template <class T> SelChatUnitHandler chatUnitSelector(void (T::*handler)(BaseChatUnit*)) {
    return static_cast<SelChatUnitHandler>(handler);
}

// Allocates a piece, runs the initialiser and auto-releases it; null when it fails.
template <class Unit, class... Args> Unit* makeChatUnit(Args&&... args) {
    return engine::createRefWith<Unit>(
        [&](Unit* unit) { return unit->initChatUnit(std::forward<Args>(args)...); });
}

// The three create forms of the text pieces: zero dimensions, centred and top;
// dimensions and horizontal alignment, top; all six values.
#define CHAT_UNIT_CREATE(Unit)                                                                               \
    static Unit* create(const std::string& text, const std::string& fontName, float fontSize) {              \
        return makeChatUnit<Unit>(text, fontName, fontSize, engine::Size(), engine::kTextAlignmentCenter,    \
                                  engine::kVerticalTextAlignmentTop);                                        \
    }                                                                                                        \
    static Unit* create(const std::string& text, const std::string& fontName, float fontSize,                \
                        const engine::Size& dimensions, engine::TextHAlignment hAlignment) {                 \
        return makeChatUnit<Unit>(text, fontName, fontSize, dimensions, hAlignment,                          \
                                  engine::kVerticalTextAlignmentTop);                                        \
    }                                                                                                        \
    static Unit* create(const std::string& text, const std::string& fontName, float fontSize,                \
                        const engine::Size& dimensions, engine::TextHAlignment hAlignment,                   \
                        engine::TextVAlignment vAlignment) {                                                 \
        return makeChatUnit<Unit>(text, fontName, fontSize, dimensions, hAlignment, vAlignment);             \
    }

class BaseChatUnit : public engine::Layer {
public:
    ~BaseChatUnit() override;
    CHAT_UNIT_CREATE(BaseChatUnit)

    // Free payload of the piece, for example a link text.
    RECORD_FIELD(std::string, m_strChatUnitInfo, getChatUnitInfo, setChatUnitInfo, std::string())
    RECORD_FIELD(bool, m_bWordWarp, getWordWarp, setWordWarp, false)
    RECORD_FIELD(engine::Colour3B, m_chatUnitColor, getChatUnitColor, setChatUnitColor,
                 engine::Colour3B(0, 0, 255))
    RECORD_FIELD(ChatChannel, m_eCurChatChannel, getCurChatChannel, setCurChatChannel, CHAT_CHANNEL_COMMON)
    RECORD_FIELD(int, m_nLineNum, getLineNum, setLineNum, 0)

public:
    // Shows a text label as the piece's content, the piece as large as the
    // label, both anchored at the bottom-left corner; false when the label
    // cannot be made.
    virtual bool initChatUnit(const std::string& text, const std::string& fontName, float fontSize,
                              const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                              engine::TextVAlignment vAlignment);
    // Forwarded to a label content; nothing for any other content.
    virtual void setColor(const engine::Colour3B& colour);
    virtual void setHorizontalAlignment(engine::TextHAlignment alignment);

    void onEnter() override;
    void onExit() override;
    // Claims a touch strictly inside the piece while a click target is set,
    // and calls the handler at once.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Targeted, at the piece's touch priority, swallowing what it claims.
    void registerWithTouchDispatcher() override;

    // Retains the new target and lets the previous one go; the same target
    // again changes nothing, its handler included.
    void setClickCallBack(engine::Ref* target, SelChatUnitHandler handler);
    engine::Node* getContent() const { return m_pContent; }

protected:
    // Adds the content and sizes the piece by it.
    bool showContent(engine::Node* content);

    engine::RefPtr<engine::Ref> m_pClickTarget;
    SelChatUnitHandler m_pClickHandler = nullptr;
    engine::Node* m_pContent = nullptr;
};

// An emote.
class FaceChatUnit : public BaseChatUnit {
public:
    static FaceChatUnit* create(engine::SpriteFrame* frame) { return makeChatUnit<FaceChatUnit>(frame); }
    using BaseChatUnit::initChatUnit;
    // Shows a sprite of the frame; false when it cannot be made.
    virtual bool initChatUnit(engine::SpriteFrame* frame);
};

// A role's name.
class HeadChatUnit : public BaseChatUnit {
public:
    CHAT_UNIT_CREATE(HeadChatUnit)

    RECORD_FIELD(int, m_nRoleId, getRoleId, setRoleId, 0)
    RECORD_FIELD(std::string, m_strRoleName, getRoleName, setRoleName, std::string())
};

// An item's name.
class ItemChatUnit : public BaseChatUnit {
public:
    CHAT_UNIT_CREATE(ItemChatUnit)

    RECORD_FIELD(int, m_nItemId, getItemId, setItemId, 0)
    RECORD_FIELD(int, m_nRoleId, getRoleId, setRoleId, 0)
    RECORD_FIELD(int, m_nItemIndex, getItemIndex, setItemIndex, 0)
    RECORD_FIELD(int, m_nHorseId, getHorseId, setHorseId, 0)
};

#undef CHAT_UNIT_CREATE
