/*
 * Offers a gift item from the bag, with an open button that depends on the player's level.
 * initView stores the item and its cell and compares the player's level with the one the gift
 * database asks for; the open button then sends that stored pair to the server. refreshAction
 * swaps the layout's glow placeholder for a live particle, keeping its place and visibility.
 * onEvent reacts to bag and scene events by raising a prompt event, whose parameter block also
 * carries the answer back.
 */
#include "manager/ui/uimain/Reward/XinshoulibaoEffect.h"

#include "Packets/Item/CGItemUse.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/player/PlayerBaseAttribute.h"
#include "db/DBManager.h"
#include "manager/effect/ParticleManager.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"

UI_LAYOUT_CREATE(XinshoulibaoEffect)

namespace {
constexpr int kReachedText = 100030;
constexpr int kTooLowText = 100031;
constexpr PARTICLEID kGiftGlow = 303;
constexpr int kGlowZ = 10;
constexpr int kGrowthPromptEvent = 257;
constexpr int kBagCountEvent = 13;
constexpr int kEnterSceneEvent = 208;
constexpr int kBagRefreshEvent = 297;
// These are the values onEvent returns to say whether it wants further events.
constexpr int kKeepListening = 1;
constexpr int kStopListening = 0;
} // namespace

const UILayoutMembers<XinshoulibaoEffect>& XinshoulibaoEffect::layoutMembers() {
    static const UILayoutMembers<XinshoulibaoEffect> rows = {
        uiMember<&XinshoulibaoEffect::m_pXinshoulibaoBtn1>("XinshoulibaoBtn1"),
        uiMember<&XinshoulibaoEffect::m_pXinshoulibaoBtn2>("XinshoulibaoBtn2"),
        uiMember<&XinshoulibaoEffect::m_pXinshoulibaoEffect>("XinshoulibaoEffect"),
        uiMember<&XinshoulibaoEffect::m_pXinshoulibaoLabel>("XinshoulibaoLabel"),
        uiMember<&XinshoulibaoEffect::m_pXinshoulibaoLabelRed>("XinshoulibaoLabelRed"),
        uiMember<&XinshoulibaoEffect::m_plibaotexiao>("libaotexiao"),
    };
    return rows;
}

const UILayoutButtons<XinshoulibaoEffect>& XinshoulibaoEffect::layoutButtons() {
    static const UILayoutButtons<XinshoulibaoEffect> rows = {UI_BUTTON(XinshoulibaoEffect, XinshoulibaoBtn1),
                                                             UI_BUTTON(XinshoulibaoEffect, XinshoulibaoBtn2)};
    return rows;
}

void XinshoulibaoEffect::initView(int itemId, int cell, int /*ignored*/) {
    if (m_pXinshoulibaoBtn1)
        m_pXinshoulibaoBtn1->setEnabled(true);
    setVisible(true);
    // The pair is stored before the player lookup, so it is set even if the function returns
    // early; the open button sends exactly these values.
    m_nItemId = itemId;
    m_nCell = cell;
    auto* own = dynamic_cast<MyPlayer*>(FightManager::getInstance()->getCurrentPlayer());
    if (!own || !own->getPlayerBaseAttribute())
        return;
    int pack = 0;
    int needed = 0;
    DBManager::getInstance()->queryGiftPacketID(itemId, pack, needed);
    // Reaching the needed level exactly is enough: with 10 needed, level 10 opens the gift, while
    // level 9 shows the red text with the number 10.
    const bool reached = own->getPlayerBaseAttribute()->m_nLevel >= needed;
    if (reached && m_pXinshoulibaoLabel)
        m_pXinshoulibaoLabel->setString(Language::GetText(kReachedText));
    if (!reached && m_pXinshoulibaoLabelRed)
        m_pXinshoulibaoLabelRed->setString(Language::GetText(kTooLowText, "%d", needed));
    // Both labels are set on each call, because the panel is reused and may still show the other
    // result from an earlier item.
    if (m_pXinshoulibaoLabel)
        m_pXinshoulibaoLabel->setVisible(reached);
    if (m_pXinshoulibaoLabelRed)
        m_pXinshoulibaoLabelRed->setVisible(!reached);
    if (m_plibaotexiao)
        m_plibaotexiao->setVisible(reached);
    if (m_pXinshoulibaoBtn1)
        m_pXinshoulibaoBtn1->setEnabled(reached);
}

void XinshoulibaoEffect::refreshAction() {
    engine::Point place;
    bool visible = true;
    if (m_plibaotexiao) {
        // Place and visibility are read before the old node is removed, since the member is
        // overwritten below. If there is no old node, the glow gets a default point and is
        // visible.
        place = m_plibaotexiao->getPosition();
        visible = m_plibaotexiao->isVisible();
        m_plibaotexiao->removeFromParentAndCleanup(true);
    }
    engine::Node* glow = ParticleManager::getInstance()->getParticle(kGiftGlow);
    // The member takes the new glow even when it is null, so initView's visibility switch acts on
    // the current node or on none.
    m_plibaotexiao = glow;
    if (!glow)
        return;
    glow->setPosition(place);
    glow->setVisible(visible);
    // A particle that still hangs under another node must be detached before addChild, as a node
    // can have only one parent.
    if (glow->getParent())
        glow->removeFromParentAndCleanup(false);
    addChild(glow, kGlowZ);
    sortAllChildren();
    Utils::resetParticleSystem(glow);
}

void XinshoulibaoEffect::close() {
    setIsClickAndVisible(false, true);
    m_nItemId = 0;
    m_nCell = 0;
}

int XinshoulibaoEffect::onEvent(Events::EventInfo& info) {
    if (info.eventID == kBagCountEvent) {
        Events::EVENTPARAM prompt;
        // Slot 0 passes the changed item in, or 0 if the event came without parameters. Slot 1 is
        // read after the call as the listener's reply: 1 ends the listening, any other value keeps
        // it.
        prompt.nParam1[0] = info.executeParam ? info.executeParam->nParam1[0] : 0;
        Events::EventInterface::ExecuteCallbackEvent(kGrowthPromptEvent, &prompt);
        return prompt.nParam1[1] == 1 ? kStopListening : kKeepListening;
    }
    // For these two events the reply is not read, so listening goes on whatever the prompt does.
    if (info.eventID == kEnterSceneEvent || info.eventID == kBagRefreshEvent) {
        Events::EVENTPARAM prompt;
        Events::EventInterface::ExecuteCallbackEvent(kGrowthPromptEvent, &prompt);
    }
    return kKeepListening;
}

void XinshoulibaoEffect::onClickButtonCallBack_XinshoulibaoBtn1(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {
    Packets::CGItemUse message;
    message.m_nGoodsID = m_nItemId;
    // The cell is narrowed to 16 bits for the packet, so cell numbers must stay within 32767.
    message.m_nCell = static_cast<int16_t>(m_nCell);
    SocketOutputStream::SendPacket(&message);
}

// The empty body is needed because layoutButtons binds this handler.
void XinshoulibaoEffect::onClickButtonCallBack_XinshoulibaoBtn2(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {}
