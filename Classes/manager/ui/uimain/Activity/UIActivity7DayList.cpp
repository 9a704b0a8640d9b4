/*
 * Shows one day of the seven-day reward: up to five slots with icon, count and equipment frame,
 * the day's label and a claim button or claimed mark. Loading the layout leaves the slot buttons
 * disabled and the frames hidden until setView fills them from a day's record. setView also
 * remembers the day and the goods ids, which the button handlers read later, so it has to run
 * before a press can mean anything. A reward press raises an event to look at the goods, while the
 * claim press sends a request and leaves the row as it is until the next setView.
 */
#include "manager/ui/uimain/Activity/UIActivity7DayList.h"

#include <string>

#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/GoodsItem.h"
#include "db/DBManager.h"
#include "engine/base/RefPtr.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/ui/uimain/Activity/UIActivity7DayLogic.h"

UI_LAYOUT_CREATE(UIActivity7DayList)

namespace {
constexpr int kLookEquipEvent = 256;
constexpr int kDayText = 100100;
constexpr int kEquipmentKind = 2;

int goodsKind(DBManager& db, int goodsId) {
    engine::RefPtr<GoodsItem> goods(new GoodsItem());
    // The new item starts with one reference and the RefPtr adds its own. Releasing the first
    // leaves the pointer as sole owner, so the item is freed on return.
    goods->release();
    db.queryGood(goodsId, goods.get());
    return goods->f_kind;
}
} // namespace

const UILayoutMembers<UIActivity7DayList>& UIActivity7DayList::layoutMembers() {
    using W = UIActivity7DayList;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIA7Dday01>("UIA7Dday01"),
        uiElement<&W::m_arrBtns, 0>("UISA7DNode01Btn01"),
        uiElement<&W::m_arrBtns, 1>("UISA7DNode01Btn02"),
        uiElement<&W::m_arrBtns, 2>("UISA7DNode01Btn03"),
        uiElement<&W::m_arrBtns, 3>("UISA7DNode01Btn04"),
        uiElement<&W::m_arrBtns, 4>("UISA7DNode01Btn05"),
        uiMember<&W::m_pUISA7DNode01STBtn01>("UISA7DNode01STBtn01"),
        uiElement<&W::m_arrIcons, 0>("UISA7DNode01Item01"),
        uiElement<&W::m_arrIcons, 1>("UISA7DNode01Item02"),
        // The third icon's name is spelt so in the layout.
        uiElement<&W::m_arrIcons, 2>("UISA7DNode01tem03"),
        uiElement<&W::m_arrIcons, 3>("UISA7DNode01Item04"),
        uiElement<&W::m_arrIcons, 4>("UISA7DNode01Item05"),
        uiMember<&W::m_pUISA7DNode01Usedicon>("UISA7DNode01Usedicon"),
        uiElement<&W::m_arrNums, 0>("ItemActionNum1"),
        uiElement<&W::m_arrNums, 1>("ItemActionNum2"),
        uiElement<&W::m_arrNums, 2>("ItemActionNum3"),
        uiElement<&W::m_arrNums, 3>("ItemActionNum4"),
        uiElement<&W::m_arrNums, 4>("ItemActionNum5"),
    };
    return rows;
}

const UILayoutButtons<UIActivity7DayList>& UIActivity7DayList::layoutButtons() {
    using W = UIActivity7DayList;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UISA7DNode01Btn01), UI_BUTTON(W, UISA7DNode01Btn02), UI_BUTTON(W, UISA7DNode01Btn03),
        UI_BUTTON(W, UISA7DNode01Btn04), UI_BUTTON(W, UISA7DNode01Btn05), UI_BUTTON(W, UISA7DNode01STBtn01),
    };
    return rows;
}

void UIActivity7DayList::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    for (int b = 0; b < kRewards; ++b) {
        if (m_arrBtns[b])
            m_arrBtns[b]->setEnabled(false);
        // A slot that already has its frame is skipped, so loading again does not stack a second
        // one; without an icon there is no position to place a frame at.
        if (m_arrEffects[b] || !m_arrIcons[b])
            continue;
        EffectEquipColor* effect = EffectEquipColor::createEffectEquipColor();
        if (!effect)
            continue;
        // The frame becomes a child of this layer but takes the icon's own coordinates, so these
        // have to be in this layer's space.
        effect->setPosition(m_arrIcons[b]->getPosition());
        effect->setVisible(false);
        addChild(effect);
        m_arrEffects[b] = effect;
    }
}

// Rewrites all five slots on each call, so a row reused for another day shows nothing of the
// previous one. With three rewards, slots 0 to 2 are shown, and slots 3 and 4 are hidden with
// goods id 0; rewards past the fifth are left out.
void UIActivity7DayList::setView(const Packets::CActivitySevenDayList::CActivitySevenDayData& day) {
    m_nDay = day.m_nDay;
    DBManager* db = DBManager::getInstance();
    const auto& rewards = day.m_rewards.m_rewards.m_list;
    for (int b = 0; b < kRewards; ++b) {
        // This also guards the index: each use of rewards[b] below is reached only when shown is
        // true.
        const bool shown = b < static_cast<int>(rewards.size());
        m_arrGoods[b] = shown ? rewards[b].m_nGoodsID : 0;
        if (m_arrIcons[b]) {
            m_arrIcons[b]->setVisible(shown);
            if (shown && db)
                Utils::setTexture2DByIconID(m_arrIcons[b].get(), db->queryGoodBigIcon(rewards[b].m_nGoodsID));
        }
        if (m_arrBtns[b]) {
            m_arrBtns[b]->setVisible(shown);
            m_arrBtns[b]->setEnabled(shown);
        }
        if (m_arrEffects[b]) {
            // The order of the tests matters: the database is dereferenced and the list indexed
            // only after both are known to be there. Goods of another kind hide the frame, which
            // may be left visible from an earlier day.
            const bool equipment = shown && db && goodsKind(*db, rewards[b].m_nGoodsID) == kEquipmentKind;
            m_arrEffects[b]->setVisible(equipment);
            if (equipment)
                m_arrEffects[b]->setEquipColor(rewards[b].m_nColour);
        }
        if (m_arrNums[b]) {
            m_arrNums[b]->setVisible(shown);
            if (shown)
                m_arrNums[b]->setString(std::to_string(rewards[b].m_nCount));
        }
    }
    // State 1 gives a button that can be pressed, state 2 replaces the button with the claimed
    // mark, and other states show the button disabled.
    if (m_pUISA7DNode01STBtn01) {
        m_pUISA7DNode01STBtn01->setEnabled(day.m_nState == 1);
        m_pUISA7DNode01STBtn01->setVisible(day.m_nState != 2);
    }
    if (m_pUISA7DNode01Usedicon)
        m_pUISA7DNode01Usedicon->setVisible(day.m_nState == 2);
    // Day 3 takes text 100103. A day outside 1 to 7 clears the label instead of reading a text id
    // beyond that range.
    if (m_pUIA7Dday01)
        m_pUIA7Dday01->setString(m_nDay >= 1 && m_nDay <= 7 ? Language::GetText(kDayText + m_nDay)
                                                            : std::string());
}

// b counts from 0, one less than the number in the button's name. An empty slot would send id 0,
// but setView disables its button.
void UIActivity7DayList::lookReward(int b) {
    Events::EVENTPARAM param;
    param.nParam1[0] = m_arrGoods[b];
    param.nParam1[1] = m_arrGoods[b];
    param.nParam1[2] = 0;
    // The window travels with the event as an untyped pointer, and is null when the row has no
    // logic or the logic has no window.
    param.pParam[4] = m_pLogic && m_pLogic->getWindow() ? static_cast<void*>(m_pLogic->getWindow()) : nullptr;
    Events::EventInterface::ExecuteCallbackEvent(kLookEquipEvent, &param);
}

void UIActivity7DayList::onClickButtonCallBack_UISA7DNode01Btn01(engine::Ref*, engine::ControlEvent) {
    lookReward(0);
}
void UIActivity7DayList::onClickButtonCallBack_UISA7DNode01Btn02(engine::Ref*, engine::ControlEvent) {
    lookReward(1);
}
void UIActivity7DayList::onClickButtonCallBack_UISA7DNode01Btn03(engine::Ref*, engine::ControlEvent) {
    lookReward(2);
}
void UIActivity7DayList::onClickButtonCallBack_UISA7DNode01Btn04(engine::Ref*, engine::ControlEvent) {
    lookReward(3);
}
void UIActivity7DayList::onClickButtonCallBack_UISA7DNode01Btn05(engine::Ref*, engine::ControlEvent) {
    lookReward(4);
}

void UIActivity7DayList::onClickButtonCallBack_UISA7DNode01STBtn01(engine::Ref*, engine::ControlEvent) {
    Packets::CGActivitySevenDayGet request;
    // The packet holds the day in 8 bits, which is ample for days 1 to 7.
    request.m_nDay = static_cast<uint8_t>(m_nDay);
    SocketOutputStream::SendPacket(&request);
}
