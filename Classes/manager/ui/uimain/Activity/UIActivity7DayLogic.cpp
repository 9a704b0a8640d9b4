/*
 * Requests the seven-day list, keeps a copy of its days and draws the chosen day into the window.
 * createLogic collects the window's slots and points and registers for two events; initView sends
 * the request and builds the tab ring. The answer reaches onEvent, which passes it through setView
 * to setRward, and a tab pick later calls setRward again on the stored days. A claim is only a
 * request: the day changes state when the second event arrives. Closing ends the registration and
 * clears the window pointer, which the other methods test before they draw.
 */
#include "manager/ui/uimain/Activity/UIActivity7DayLogic.h"

#include <algorithm>
#include <string>

#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/DistortTab.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Value.h"
#include "manager/ui/GoodsLookUp.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/uimain/Activity/UIActivity7Day.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIActivity7DayLogic";
constexpr int kListEvent = 357;
constexpr int kClaimedEvent = 358;
constexpr int kDaysText = 2374;
constexpr float kRingTurn = 0.05f;
// States of a day entry. Anything other than kLocked counts as reached, so a claimed day is a
// reached day too.
constexpr int kLocked = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;

// Runs a handler's body and turns any exception into an assert report, so none escapes to the
// caller. A return inside the body leaves only the lambda, and the code after guarded still runs.
// The function name tells the reports apart, since __LINE__ is the same for all of them.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

} // namespace

UIActivity7DayLogic* UIActivity7DayLogic::createLogic(UIActivity7Day* window) {
    UIActivity7DayLogic* logic = engine::createRef<UIActivity7DayLogic>();
    if (!logic)
        return nullptr;
    logic->m_pWindow = window;
    if (window) {
        // Null slots are stored as well, which keeps index b equal to the window's item b; users
        // of the vector test each entry.
        for (int b = 0; b < UIActivity7Day::kRewards; ++b)
            logic->m_vecSlots.push_back(window->getItem(b));
        // The points start hidden, and setView or claimed shows those of claimed days.
        for (int i = 0; i < UIActivity7Day::kDays; ++i) {
            logic->m_vecPoints.push_back(window->getPoint(i));
            if (window->getPoint(i))
                window->getPoint(i)->setVisible(false);
        }
    }
    const auto handler = static_cast<Events::EVENT_EXE>(&UIActivity7DayLogic::onEvent);
    // Both events share one handler, which tells them apart by id. The registration lasts until
    // the close button removes it by object.
    for (const int id : {kListEvent, kClaimedEvent})
        Events::EventInterface::PushCallbackEvent(id, logic, handler);
    return logic;
}

void UIActivity7DayLogic::initView() {
    guarded("initView", [this] {
        Packets::CGActivitySevenDay request;
        SocketOutputStream::SendPacket(&request);
        // The ring is made once per window: a second opening only asks again.
        if (m_pRing || !m_pWindow)
            return;
        std::vector<std::string> pictures;
        // Picture names count from 1 while tabs count from 0, so tab 0 shows SevenDay1.png and tab
        // 6 shows SevenDay7.png.
        for (int day = 1; day <= UIActivity7Day::kDays; ++day)
            pictures.push_back("images/SevenDay/SevenDay" + std::to_string(day) + ".png");
        DistortTab* ring = DistortTab::create(pictures, kTabSpacing);
        if (!ring)
            return;
        m_pRing = ring;
        ring->ignoreAnchorPointForPosition(true);
        ring->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pWindow->addChild(ring);
        if (engine::Node* place = m_pWindow->getRingPlace()) {
            const engine::Size size = ring->getContentSize();
            // With the anchor ignored, the position names the ring's corner, so half the size is
            // taken off to centre it on the place. A place at x 400 and a ring 300 wide give 250.
            ring->setPosition(engine::Point(place->getPosition().x - size.width / 2,
                                            place->getPosition().y - size.height / 2));
            ring->setScale(place->getScale());
        }
        ring->setSelector(this, DistortTab::selectHandler(&UIActivity7DayLogic::rewardClickCallBack));
    });
}

void UIActivity7DayLogic::setView(const Packets::CActivitySevenDayList& list) {
    // The window has seven points and seven tabs: further days are not shown.
    const std::size_t kept = std::min<std::size_t>(list.m_days.m_list.size(), UIActivity7Day::kDays);
    // Copies the days, because tab picks and claim answers need them after the event that brought
    // the list is over.
    m_vecDays.assign(list.m_days.m_list.begin(), list.m_days.m_list.begin() + static_cast<long>(kept));
    m_nDayCount = static_cast<int>(kept);
    m_nReachedCount = 0;
    for (int i = 0; i < m_nDayCount; ++i) {
        const int state = m_vecDays[i].m_nState;
        // The count also serves as the position of the last reached day below, which relies on
        // reached days coming first in the list.
        if (state != kLocked)
            ++m_nReachedCount;
        if (state == kClaimed && m_vecPoints[i])
            m_vecPoints[i]->setVisible(true);
    }
    if (!m_pWindow)
        return;
    if (engine::LabelTTF* time = m_pWindow->getTime())
        time->setString(std::to_string(m_nReachedCount) + Language::GetText(kDaysText));
    // No reached day shows an empty bar; a one-day list is full once reached.
    float percentage = 0;
    // The bar measures the steps between days, not the days: 4 reached of 7 give 3 * 100 / 6 = 50,
    // and 7 of 7 give 100. The one-day case is split off because its divisor would be 0.
    if (m_nReachedCount > 0)
        percentage = m_nDayCount > 1 ? (m_nReachedCount - 1) * 100.0f / (m_nDayCount - 1) : 100.0f;
    if (CustomProgressBar* bar = m_pWindow->getProgressBar())
        bar->setPercentage(percentage);
    // Turns the count into an index: 3 reached days open entry 2, and none reached opens entry 0.
    // For an empty list setRward hides the slots and stops.
    setRward(std::max(m_nReachedCount, 1) - 1);
}

void UIActivity7DayLogic::setRward(int index) {
    if (!m_pWindow)
        return;
    // All slots are hidden first, so a day with fewer rewards keeps none of the previous day's. An
    // index outside the list then returns with the slots empty and the button, mark and arrow as
    // they were.
    for (UIItemActionClick* slot : m_vecSlots)
        if (slot)
            slot->setVisible(false);
    if (m_nDayCount == 0 || index < 0 || index >= m_nDayCount)
        return;
    const Packets::CActivitySevenDayList::CActivitySevenDayData& day = m_vecDays[index];
    const auto& rewards = day.m_rewards.m_rewards.m_list;
    // Stops at the shorter of rewards and slots; rewards beyond the last slot are not shown.
    for (std::size_t b = 0; b < rewards.size() && b < m_vecSlots.size(); ++b) {
        UIItemActionClick* slot = m_vecSlots[b];
        if (!slot)
            continue;
        // The goods id travels with the slot as a boxed Integer, and lookGood is the callback
        // named for it.
        slot->initView(rewards[b].m_nGoodsID, rewards[b].m_nCount, this,
                       static_cast<UIItemActionClick::SelCallFuncO>(&UIActivity7DayLogic::lookGood),
                       engine::Integer::create(rewards[b].m_nGoodsID), 0);
        slot->setEquipColor(rewards[b].m_nColour);
        slot->setVisible(true);
    }
    CCSpriteButton* button = m_pWindow->getClaimBtn();
    engine::Sprite* mark = m_pWindow->getClaimedMark();
    // Button and mark exclude each other. A locked day still shows its button, but disabled; a
    // state outside the three known ones changes neither.
    if (button && mark && (day.m_nState == kLocked || day.m_nState == kClaimable)) {
        button->setVisible(true);
        button->setEnabled(day.m_nState == kClaimable);
        mark->setVisible(false);
    } else if (button && mark && day.m_nState == kClaimed) {
        button->setVisible(false);
        mark->setVisible(true);
    }
    engine::Sprite* arrow = m_pWindow->getArrow();
    // Only x follows the day's point; the arrow keeps its own height.
    if (arrow && index < static_cast<int>(m_vecPoints.size()) && m_vecPoints[index])
        arrow->setPosition(engine::Point(m_vecPoints[index]->getPosition().x, arrow->getPosition().y));
}

void UIActivity7DayLogic::rewardClickCallBack(engine::Ref* /*ring*/, void* index) {
    guarded("rewardClickCallBack", [this, index] {
        if (!index)
            return;
        // The ring passes the address of a 0-based tab index, while m_nSelectedDay counts from 1
        // as the claim request does: tab 2 selects day 3.
        const int tab = *static_cast<int*>(index);
        m_nSelectedDay = tab + 1;
        setRward(tab);
    });
}

void UIActivity7DayLogic::lookGood(engine::Ref* userObject) {
    guarded("lookGood", [this, userObject] {
        goodslookup::raise(userObject, m_pWindow ? m_pWindow->getParent() : nullptr);
    });
}

int UIActivity7DayLogic::onEvent(Events::EventInfo& info) {
    guarded("onEvent", [this, &info] {
        const Events::EVENTPARAM* param = info.executeParam;
        if (!param)
            return;
        // The list comes as a pointer in pParam[1], the claimed day as a number in nParam1[1]. A
        // missing parameter block or list ends the body early, yet onEvent still returns 1.
        if (info.eventID == kListEvent) {
            const auto* list = static_cast<const Packets::CActivitySevenDayList*>(param->pParam[1]);
            if (!list)
                return;
            setView(*list);
            // Must follow setView, which computes m_nReachedCount. The same max keeps the selected
            // day, the turned ring and the rewards already shown in step: 3 reached gives day 3
            // and tab 2.
            m_nSelectedDay = std::max(m_nReachedCount, 1);
            if (m_pRing)
                m_pRing->setDistort(m_nSelectedDay - 1, kRingTurn);
        } else if (info.eventID == kClaimedEvent) {
            claimed(param->nParam1[1]);
        }
    });
    return 1;
}

void UIActivity7DayLogic::claimed(int day) {
    // A day the list does not hold changes nothing.
    if (day < 1 || day > m_nDayCount || !m_pWindow)
        return;
    // The stored state changes along with the view, so picking this day again shows the mark and
    // not the button. Day 3 is entry 2.
    m_vecDays[day - 1].m_nState = kClaimed;
    if (CCSpriteButton* button = m_pWindow->getClaimBtn())
        button->setVisible(false);
    if (engine::Sprite* mark = m_pWindow->getClaimedMark())
        mark->setVisible(true);
    // The range check above covers this index too, as setView caps the day count at the number of
    // points.
    if (m_vecPoints[day - 1])
        m_vecPoints[day - 1]->setVisible(true);
}

void UIActivity7DayLogic::onClickButtonCallBack_Activity7DayBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_Activity7DayBtn", [this] {
        // The selection is -1 until a list arrives or a tab is picked, and a press before that
        // sends nothing.
        if (m_nSelectedDay < 1)
            return;
        Packets::CGActivitySevenDayGet request;
        request.m_nDay = static_cast<uint8_t>(m_nSelectedDay);
        SocketOutputStream::SendPacket(&request);
    });
}

void UIActivity7DayLogic::onClickButtonCallBack_UIActivity7DayCloseBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIActivity7DayCloseBtn", [this] {
        // Comes before the window test, so the events stop reaching this logic even when no window
        // is left.
        Events::EventInterface::DelCallbackEventByObject(this);
        UIActivity7Day* window = m_pWindow;
        if (!window)
            return;
        // The window holds this logic and goes inside its own button's press.
        keepUntilFrameEnd({window, this});
        window->setIsClickAndVisible(false, true);
        // Cleared before removeMe, hence the local copy: whatever runs afterwards finds no window,
        // and a second press returns early.
        m_pWindow = nullptr;
        window->removeMe();
    });
}
