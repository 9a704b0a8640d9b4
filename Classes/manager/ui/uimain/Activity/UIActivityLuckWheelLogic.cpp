/*
 * Drives the lucky wheel from the prize list to the collected prize. The list event fills the
 * cells, a spin press sends the request, and the drawn event starts the highlight running round
 * the ring. The run is a chain of delayed actions on the highlight frame, each call of
 * actionHandler scheduling the next until the target step is reached and the collect button
 * appears. The target step is set by getGiftPosition, so that must run before spinTurntable.
 */
#include "manager/ui/uimain/Activity/UIActivityLuckWheelLogic.h"

#include <cstdio>

#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/CustomProgressBar.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "data/GoodsItem.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/ui/GoodsLookUp.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/uimain/Activity/UIActivityLuckWheel.h"
#include "manager/ui/uimain/Tips/UITips2.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIActivityLuckWheelLogic";
constexpr int kShowList = 461;
constexpr int kPrizeDrawn = 462;
constexpr int kGiftItemId = 1;
constexpr int kGiftItemCount = 1;

// What each button state shows: spin enabled and visible, collect enabled and visible.
struct ButtonRow {
    int state;
    bool spinEnabled, spinVisible, collectEnabled, collectVisible;
};
// Spin and collect are never visible together. After a spin request the spin button stays in view
// but disabled, which blocks a second request while the wheel waits and runs.
constexpr ButtonRow kButtonRows[] = {
    {UIActivityLuckWheelLogic::kIdle, true, true, false, false},
    {UIActivityLuckWheelLogic::kSpinSent, false, true, false, false},
    {UIActivityLuckWheelLogic::kPrizeWaiting, false, false, true, true},
};

// Keeps exceptions from leaving the handlers and reports them under the given function name, as
// the line number is the same for all callers.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

std::string counter(int value, int total) {
    // Two ints of at most 11 characters each, the slash and the end mark need 24 bytes, so 32
    // always suffice.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", value, total);
    return text;
}

} // namespace

UIActivityLuckWheelLogic* UIActivityLuckWheelLogic::create() {
    return engine::createRef<UIActivityLuckWheelLogic>();
}

void UIActivityLuckWheelLogic::initView(UIActivityLuckWheel* window) {
    guarded("initView", [this, window] {
        const auto handler = static_cast<Events::EVENT_EXE>(&UIActivityLuckWheelLogic::onEvent);
        Events::EventInterface::PushCallbackEvent(kShowList, this, handler);
        Events::EventInterface::PushCallbackEvent(kPrizeDrawn, this, handler);
        // The window must be stored before setButtionState is called below, since that does
        // nothing without one.
        m_pWindow = window;
        m_vecCells.clear();
        // Null cells are kept as entries, so a cell's index stays equal to its prize's index.
        if (window)
            for (int i = 0; i < UIActivityLuckWheel::kCells; ++i)
                m_vecCells.push_back(window->getCell(i));
        setButtionState(kIdle);
    });
}

int UIActivityLuckWheelLogic::onEvent(Events::EventInfo& info) {
    guarded("onEvent", [this, &info] {
        auto* param = static_cast<Events::EVENTPARAM*>(info.executeParam);
        if (!param)
            return;
        if (info.eventID == kShowList) {
            auto* list = static_cast<const Packets::ActivityLuckWheelDataList*>(param->pParam[7]);
            if (!list)
                return;
            // The prizes must be stored first, because getGiftPosition searches them.
            initData(*list, param->nParam1[1]);
            const int gift = getGiftPosition(kGiftItemId, kGiftItemCount);
            if (gift >= 0) {
                setSelectedPosition(gift);
                if (m_pWindow && m_pWindow->getSelected())
                    m_pWindow->getSelected()->setVisible(true);
            }
        } else if (info.eventID == kPrizeDrawn) {
            const int k = param->nParam1[1];
            // The index comes with the event, so it is checked against both the stored count and
            // the list itself; a draw that arrives before any list is dropped here.
            if (k < 0 || k >= m_nPrizeCount || k >= static_cast<int>(m_vecPrizes.size()))
                return;
            showCounters();
            const Packets::ActivityLuckWheelDataItem& prize = m_vecPrizes[static_cast<std::size_t>(k)];
            // This call does more than feed the log: it sets m_nTargetStep, on which the spin
            // below stops. The cell is looked up by item and count, so when two cells hold the
            // same prize the highlight stops on the first of them.
            const int position = getGiftPosition(prize.m_nItemId, prize.m_nItemCount);
            engine::log("getGiftPosition:%d", position);
            spinTurntable();
        }
    });
    return 1;
}

void UIActivityLuckWheelLogic::showCounters() {
    if (!m_pWindow)
        return;
    if (engine::LabelTTF* text = m_pWindow->getTxt01())
        text->setString(counter(1, 1));
    if (engine::LabelTTF* text = m_pWindow->getTxt02())
        text->setString(std::to_string(1));
    if (engine::LabelTTF* text = m_pWindow->getTxt03())
        text->setString(counter(1, 1));
    if (CustomProgressBar* bar = m_pWindow->getLuckBar())
        bar->setPercentage(100);
}

void UIActivityLuckWheelLogic::initData(const Packets::ActivityLuckWheelDataList& list, int pendingIndex) {
    // An index from 0 to 13 means that a drawn prize is still to be collected, so the collect
    // button is offered and its cell highlighted. Any other value leaves the buttons as they are.
    if (pendingIndex >= 0 && pendingIndex < UIActivityLuckWheel::kCells) {
        setButtionState(kPrizeWaiting);
        m_nStep = pendingIndex;
        setSelectedPosition(pendingIndex);
    }
    m_vecPrizes = list.m_list;
    m_nPrizeCount = static_cast<uint8_t>(m_vecPrizes.size());
    showCounters();
    DBManager* db = DBManager::getInstance();
    // The shorter of the two lists sets the end: 10 prizes leave the last four cells untouched,
    // and prizes after the 14th get no cell.
    for (std::size_t i = 0; i < m_vecPrizes.size() && i < m_vecCells.size(); ++i) {
        UIItemActionClick* cell = m_vecCells[i];
        if (!cell)
            continue;
        const Packets::ActivityLuckWheelDataItem& prize = m_vecPrizes[i];
        // The item id travels with the cell as an Integer, and lookGood receives it when the cell
        // is pressed.
        cell->initView(prize.m_nItemId, prize.m_nItemCount, this,
                       static_cast<UIItemActionClick::SelCallFuncO>(&UIActivityLuckWheelLogic::lookGood),
                       engine::Integer::create(prize.m_nItemId), 0);
        if (db) {
            engine::RefPtr<GoodsItem> goods(new GoodsItem());
            // Drops the count that came with new, leaving the RefPtr as the only owner, so the
            // record is freed at the end of this block.
            goods->release();
            db->queryGood(prize.m_nItemId, goods.get());
            cell->setEffectEquipColor(goods->f_born_color_grade + 1);
        }
    }
    if (m_pWindow && m_pWindow->getSelected())
        m_pWindow->getSelected()->setVisible(true);
}

int UIActivityLuckWheelLogic::getGiftPosition(int itemId, int itemCount) {
    for (std::size_t i = 0; i < m_vecPrizes.size(); ++i) {
        if (m_vecPrizes[i].m_nItemId == itemId && m_vecPrizes[i].m_nItemCount == itemCount) {
            // Two full rounds, then on to cell i. The extra 1 is there because the step that
            // reaches the target stops without moving. With 14 prizes and i = 5 the target is 34,
            // and the last move, at step 33, lands on 33 % 14 = 5. When nothing matches, the
            // earlier target stays.
            m_nTargetStep = static_cast<int>(i) + 2 * m_nPrizeCount + 1;
            return static_cast<int>(i);
        }
    }
    return -1;
}

void UIActivityLuckWheelLogic::setSelectedPosition(int cell) {
    if (!m_pWindow || cell < 0 || cell >= static_cast<int>(m_vecCells.size()) || !m_vecCells[cell])
        return;
    engine::Sprite* frame = m_pWindow->getSelected();
    if (!frame)
        return;
    UIItemActionClick* target = m_vecCells[static_cast<std::size_t>(cell)];
    const engine::Size size = target->getContentSize();
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // The frame is anchored at its centre, so half the cell's size is added to the cell's
    // position: a cell at (100, 40) sized 80 by 80 puts the frame at (140, 80).
    frame->setPosition(target->getPosition() + engine::Point(size.width / 2, size.height / 2));
    m_nSelectedCell = cell;
}

// Starts from cell 0 with the step count at zero, so that the target counts from there. The steps
// run as actions of the frame; without a frame none is scheduled.
void UIActivityLuckWheelLogic::spinTurntable() {
    setSelectedPosition(0);
    engine::Sprite* frame = m_pWindow ? m_pWindow->getSelected() : nullptr;
    if (frame)
        frame->setVisible(true);
    m_nStep = 0;
    m_fStepDelay = kStepDelay;
    if (!frame)
        return;
    frame->runAction(
        engine::Sequence::create(engine::DelayTime::create(m_fStepDelay),
                                 engine::CallFunc::create(this, &UIActivityLuckWheelLogic::actionHandler)));
}

void UIActivityLuckWheelLogic::actionHandler() {
    ++m_nStep;
    // Ends the chain: nothing more is scheduled, and the highlight stays on the cell of the step
    // before.
    if (m_nStep >= m_nTargetStep) {
        setButtionState(kPrizeWaiting);
        return;
    }
    // Wraps the step round the ring, so step 14 of 14 prizes is cell 0 again. The check also
    // avoids a division by zero when the list is empty.
    if (m_nPrizeCount > 0)
        setSelectedPosition(m_nStep % m_nPrizeCount);
    engine::Sprite* frame = m_pWindow ? m_pWindow->getSelected() : nullptr;
    if (frame)
        frame->runAction(engine::Sequence::create(
            engine::DelayTime::create(m_fStepDelay),
            engine::CallFunc::create(this, &UIActivityLuckWheelLogic::actionHandler)));
}

// A state that isn't in the table leaves both buttons unchanged.
void UIActivityLuckWheelLogic::setButtionState(int state) {
    if (!m_pWindow)
        return;
    for (const ButtonRow& row : kButtonRows) {
        if (row.state != state)
            continue;
        if (CCSpriteButton* spin = m_pWindow->getSpinBtn()) {
            spin->setEnabled(row.spinEnabled);
            spin->setVisible(row.spinVisible);
        }
        if (CCSpriteButton* collect = m_pWindow->getCollectBtn()) {
            collect->setEnabled(row.collectEnabled);
            collect->setVisible(row.collectVisible);
        }
    }
}

// Reached directly from the spin button or through the confirmation window. Clearing the flag here
// means that the question isn't asked again once a spin was sent, whereas closing it without
// confirming leaves the flag set.
void UIActivityLuckWheelLogic::sendLuckWheelInfoLottery(engine::Ref*) {
    Packets::CGActivityLuckWheelInfoLottery spin;
    SocketOutputStream::SendPacket(&spin);
    setButtionState(kSpinSent);
    m_bConfirmSpin = false;
}

void UIActivityLuckWheelLogic::lookGood(engine::Ref* goods) {
    guarded("lookGood",
            [this, goods] { goodslookup::raise(goods, m_pWindow ? m_pWindow->getParent() : nullptr); });
}

void UIActivityLuckWheelLogic::onClickButtonCallBack_UIActivityLuckWheelBtn01(engine::Ref*,
                                                                              engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIActivityLuckWheelBtn01");
    if (m_bConfirmSpin)
        UITips2::createAndShowInGameScene(Language::GetText(kConfirmText), this,
                                          tipsSelector(&UIActivityLuckWheelLogic::sendLuckWheelInfoLottery),
                                          nullptr, 0);
    else
        sendLuckWheelInfoLottery();
}

void UIActivityLuckWheelLogic::onClickButtonCallBack_UIActivityLuckWheelBtn02(engine::Ref*,
                                                                              engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIActivityLuckWheelBtn02");
    Packets::CGActivityLuckWheelInfoGet collect;
    SocketOutputStream::SendPacket(&collect);
    // The wheel returns to idle at once, without waiting for an answer, so the next spin can be
    // started straight away.
    setButtionState(kIdle);
}

void UIActivityLuckWheelLogic::onClickButtonCallBack_UIActivityLuckWheelCloseBtn(engine::Ref*,
                                                                                 engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIActivityLuckWheelCloseBtn");
    UIActivityLuckWheel* window = m_pWindow;
    if (!window)
        return;
    // The window holds this controller and goes inside its own button's press.
    keepUntilFrameEnd({window, this});
    window->setIsClickAndVisible(false, false);
    window->removeMe();
}
