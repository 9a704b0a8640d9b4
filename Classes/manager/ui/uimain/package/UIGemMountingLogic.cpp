/*
 * Runs the gem window from events. An open event stores the piece's goods id and cell, fills in
 * icon and name and registers for bag picks; each pick then asks the server to inlay that bag cell
 * into the stored piece. refurbish() draws the slots from a server record, and its count limits
 * which slots sendPop() accepts. close() undoes the registration before the window goes.
 */
#include "manager/ui/uimain/package/UIGemMountingLogic.h"

#include "Packets/Item/CGInlayGem.h"
#include "Packets/Item/CGPopGem.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/equipstrengthen/GemPageSupport.h"
#include "manager/ui/uimain/package/UIGemMounting.h"

namespace {
// Registering, counting and deleting must all name the same handler, so they share this one value.
const Events::EVENT_EXE kOnEvent = static_cast<Events::EVENT_EXE>(&UIGemMountingLogic::onEvent);
}

engine::Ref* UIGemMountingLogic::createLogic() {
    return retainedLogic<UIGemMountingLogic>();
}

int UIGemMountingLogic::onEvent(Events::EventInfo& info) {
    switch (info.eventID) {
    case Events::CE_UI_PACKAGEINLAY_OPEN:
        open(info.executeParam);
        return 0;
    case Events::CE_CLICKPACKITEM:
        pick(info.executeParam);
        return 1;
    default:
        return 0;
    }
}

void UIGemMountingLogic::open(const Events::EVENTPARAM* payload) {
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(true, true);
    // Without a payload the window still opens, with the piece of the previous opening kept.
    if (payload) {
        m_nEquipGoodsId = payload->nParam1[0];
        m_nEquipCell = payload->nParam1[1];
        int icon = 0;
        std::string name;
        if (DBManager* db = DBManager::getInstance())
            db->queryGood(m_nEquipGoodsId, icon, name);
        if (m_pWindow) {
            if (m_pWindow->getIcon())
                Utils::setTexture2DByIconID(m_pWindow->getIcon(), icon);
            gempage::setText(m_pWindow->getName(), name);
        }
        sendInlay();
    }
    // Opening again without a close finds the handler registered and adds no second one, so a pick
    // sends one packet.
    if (Events::EventInterface::GetCallbackEventCountByMemberFunc(Events::CE_CLICKPACKITEM, this, kOnEvent) ==
        0)
        Events::EventInterface::PushCallbackEvent(Events::CE_CLICKPACKITEM, this, kOnEvent);
}

void UIGemMountingLogic::pick(const Events::EVENTPARAM* payload) {
    // A missing payload counts as cell 0; a cell without a bag record sends nothing.
    const int cell = payload ? payload->nParam1[0] : 0;
    if (!gempage::bagRecord(cell))
        return;
    Packets::CGInlayGem packet;
    packet.m_nEquipIndex = static_cast<int16_t>(m_nEquipCell);
    packet.m_nGemIndex = static_cast<int16_t>(cell);
    SocketOutputStream::SendPacket(&packet);
}

void UIGemMountingLogic::refurbish(const Packets::EquipGemSlots& record) {
    m_nSlots = record.m_nCount;
    for (int i = 0; i < Packets::EquipGemSlots::kMaxGems; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        engine::SpriteFrame* frame = nullptr;
        // Past the count the gem arrays keep old values, so m_nSlots decides which entries hold. A
        // count of 2 fills slots 0 and 1 and gives 2 and up the empty frame.
        if (i < m_nSlots) {
            m_nGems[slot] = record.m_gems[slot].m_nGoodsID;
            m_nGemBytes[slot] = record.m_gems[slot].m_nSlot;
            m_slotPictures[slot] = gempage::iconFile(m_nGems[slot]);
            if (engine::Texture2D* texture =
                    engine::TextureCache::getInstance()->addImage(m_slotPictures[slot])) {
                const engine::Size& size = texture->getContentSize();
                frame = engine::SpriteFrame::createWithTexture(texture,
                                                               engine::Rect(0, 0, size.width, size.height));
            }
        } else {
            m_slotPictures[slot] = kEmptySlotFrame;
            frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kEmptySlotFrame);
        }
        CustomControlButton* button = m_pWindow ? m_pWindow->getSlot(i) : nullptr;
        // With no frame to show, the button keeps its previous background.
        if (!frame || !button)
            continue;
        for (engine::ControlState state :
             {engine::kControlStateHighlighted, engine::kControlStateNormal, engine::kControlStateDisabled})
            button->setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrame(frame), state);
    }
}

void UIGemMountingLogic::sendPop(int slot) {
    // Before the first record m_nSlots is 0, so each press is dropped.
    if (slot < 0 || slot >= m_nSlots)
        return;
    Packets::CGPopGem packet;
    packet.m_nEquipIndex = static_cast<int16_t>(m_nEquipCell);
    packet.m_nSlot = static_cast<uint8_t>(slot);
    SocketOutputStream::SendPacket(&packet);
}

void UIGemMountingLogic::close() {
    // Done first, because closeUI releases a window that holds a reference to this logic.
    Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_CLICKPACKITEM, this, kOnEvent);
    closeUI();
}

void UIGemMountingLogic::closeUI() {
    if (!m_pWindow)
        return;
    // Keeps the window alive while the HUD and its parent let go of it.
    engine::RefPtr<UIGemMounting> window(m_pWindow);
    window->setIsClickAndVisible(false, true);
    if (GameScene* scene = GameScene::getRunningGameScene())
        if (UIMainLogic* hud = scene->getUIMainLogic())
            hud->initUIGemMounting_NULL();
    window->removeFromParent();
    // Cleared before the local reference ends, so the window's destructor finds itself already
    // detached.
    m_pWindow = nullptr;
}
