/*
 * Maps an activity type number to its pictures and to the action its entry runs, all from one
 * constant table. press() looks the row up again from the type and panel flag, so a caller must
 * pass the same flag it used when choosing the pictures, or the entry shown and the action run can
 * differ. Depending on the row, a press raises a callback event or sends a packet. Nothing is
 * stored here; the gift pack's item is read from DataManager at the moment of the press.
 */
#include "manager/ui/uimain/Activity/ActivityEntries.h"

#include <cstdint>
#include <iterator>

#include "Packets/Item/CGItemUse.h"
#include "Packets/PK/CGHookList.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "data/DataManager.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace activity_entries {

namespace {

constexpr int kGiftContentEvent = 308;
constexpr int kLoginGift = 4;

// The event number is read for Press::Event rows alone. The other rows carry 0 because press()
// builds their event or packet itself.
const EntryType kTypes[] = {
    {kLoginGift, "ui_Huodong_lianxudenglu.png", "ui_Huodong_lianxudenglu_h.png", Press::GiftContent, 0,
     false},
    {85, "ui_Huodong_chongjidajiang.png", "ui_Huodong_chongjidajiang_h.png", Press::Event, 312, false},
    {kGiftPack, "ui_Huodong_Lijilingqu.png", "ui_Huodong_Lijilingqu.png", Press::OpenGiftPack, 0, false},
    {101, "ui_Huodong_gengxinyouli.png", "ui_Huodong_gengxinyouli_h.png", Press::Event, 311, false},
    {102, "ui_Huodong_fenxianglibao.png", "ui_Huodong_fenxianglibao_h.png", Press::Event, 328, false},
    {103, "ui_Huodong_Yaoqinghaoyou.png", "ui_Huodong_Yaoqinghaoyou_h.png", Press::Event, 336, false},
    {104, "ui_Huodong_7Day.png", "ui_Huodong_7Day_h.png", Press::Event, 356, false},
    {105, "ui_Huodong_Xianshilingqu.png", "ui_Huodong_Xianshilingqu_h.png", Press::Event, 359, false},
    {kOnlineReward, "ui_Huodong_Daojishi.png", "ui_Huodong_Daojishi_h.png", Press::Event, 313, false},
    {107, "ui_Huodong_CDKEY.png", "ui_Huodong_CDKEY_h.png", Press::Event, 429, false},
    {108, "ui_Huodong_Biguan.png", "ui_Huodong_Biguan_h.png", Press::HookList, 0, false},
    {kBulletin, "ui_Huodong_gengxingonggao.png", "ui_Huodong_gengxingonggao_h.png", Press::Event, 456, true},
};

const EntryType kUnlisted = {0, "ui_Huodong_7Day.png", "ui_Huodong_7Day_h.png", Press::Nothing, 0, false};

} // namespace

// For example, type 109 gives the bulletin row with panel true, but with panel false its row is
// passed over and the search ends at kUnlisted. The reference is to a constant that lives as long
// as the program, so callers may keep it.
const EntryType& entryOf(int type, bool panel) {
    for (const EntryType& row : kTypes)
        if (row.type == type && (panel || !row.panelOnly))
            return row;
    return kUnlisted;
}

engine::Scale9Sprite* picture(const char* frame) {
    // A missing frame and a failed creation both fall through to the empty nine-slice below.
    if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
        if (engine::Scale9Sprite* made = engine::Scale9Sprite::createWithSpriteFrameName(frame))
            return made;
    return engine::Scale9Sprite::create();
}

void press(int type, bool panel) {
    const EntryType& row = entryOf(type, panel);
    switch (row.press) {
    case Press::Nothing:
        break;
    case Press::Event:
        Events::EventInterface::ExecuteCallbackEvent(row.event);
        break;
    case Press::GiftContent: {
        Events::EVENTPARAM param;
        param.nParam1[1] = kLoginGift;
        param.nParam1[2] = 0;
        Events::EventInterface::ExecuteCallbackEvent(kGiftContentEvent, &param);
        break;
    }
    case Press::OpenGiftPack: {
        const DataManager* state = DataManager::getInstance();
        Packets::CGItemUse use;
        use.m_nGoodsID = state->newcomerGiftId;
        // The cell is narrowed to 16 bits for the packet, so newcomerGiftParam has to fit in an
        // int16_t.
        use.m_nCell = static_cast<int16_t>(state->newcomerGiftParam);
        SocketOutputStream::SendPacket(&use);
        break;
    }
    case Press::HookList: {
        Packets::CGHookList ask;
        SocketOutputStream::SendPacket(&ask);
        break;
    }
    }
}

} // namespace activity_entries
