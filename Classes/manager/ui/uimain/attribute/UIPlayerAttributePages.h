#pragma once
// What the character window's page sources share: small node and text
// helpers over the client state.
#include <string>

#include "common/Event/EventInterface.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace charwin {

// Texts of the window's notices take display kind 5.
constexpr int kNoticeShowType = 5;

// A sprite of the named frame; an empty sprite when the frame is not loaded.
inline engine::Sprite* frameSprite(const char* name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
}

inline void setShown(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

inline void raise(int event) {
    Events::EventInterface::ExecuteCallbackEvent(event);
}

// A message text shown as a notice, with the database text as its argument
// when one is given.
inline void showNotice(int message, int argumentText = 0) {
    UIShowMsg msg(message);
    msg.m_nShowType = kNoticeShowType;
    if (argumentText != 0)
        msg << Language::GetText(argumentText);
    msg << UIShowMsg::SHOWMSG;
}

inline void showClosedSystem(int text) {
    showNotice(text);
}

inline bool guideOff() {
    return DataManager::getInstance()->guideOff;
}

inline void setBigIcon(engine::Sprite* icon, int goodsId) {
    if (!icon)
        return;
    DBManager* db = DBManager::getInstance();
    Utils::setTexture2DByIconID(icon, db ? db->queryGoodBigIcon(goodsId) : 0);
}

inline void setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

} // namespace charwin
