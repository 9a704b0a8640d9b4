/*
 * Runs a timed line choice at a portal that ends in a scene-change request. refreshUI selects the
 * offered line and starts a chain of one-second steps; each tick lowers the seconds and queues the
 * next step, until zero hides the popup and calls changeMap. The enter button calls changeMap
 * early, while the close button ends the chain without a request. changeMap finds the portal
 * around the player and sends its point with the chosen line.
 */
#include "manager/ui/uimain/uimap0415/UIMapDeliver1.h"

#include <string>

#include "Packets/scene/TOS/CGSceneChange.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/map/GameMap.h"

UI_LAYOUT_CREATE(UIMapDeliver1)

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/uimap0415/UIMapDeliver1";
constexpr float kTickSeconds = 1.0f;
} // namespace

UIMapDeliver1::~UIMapDeliver1() = default;

const UILayoutMembers<UIMapDeliver1>& UIMapDeliver1::layoutMembers() {
    static const UILayoutMembers<UIMapDeliver1> rows = {
        uiElement<&UIMapDeliver1::m_arrLines, 0>("MapDeliverLine1Btn"),
        uiElement<&UIMapDeliver1::m_arrLines, 1>("MapDeliverLine2Btn"),
        uiElement<&UIMapDeliver1::m_arrLines, 2>("MapDeliverLine3Btn"),
        uiElement<&UIMapDeliver1::m_arrLines, 3>("MapDeliverLine4Btn"),
        uiElement<&UIMapDeliver1::m_arrLines, 4>("MapDeliverLine5Btn"),
        uiElement<&UIMapDeliver1::m_arrLines, 5>("MapDeliverLine6Btn"),
        uiMember<&UIMapDeliver1::m_pMapDeliverCountdown>("MapDeliverCountdown"),
        uiMember<&UIMapDeliver1::m_pMapDeliverCost>("MapDeliverCost"),
        uiMember<&UIMapDeliver1::m_pMapDeliverCloseBtn>("MapDeliverCloseBtn"),
        uiMember<&UIMapDeliver1::m_pMapDeliverInBtn>("MapDeliverInBtn"),
    };
    return rows;
}

const UILayoutButtons<UIMapDeliver1>& UIMapDeliver1::layoutButtons() {
    // Line presses reach selectLine directly, with no controller between, and leave the countdown
    // running.
    static const UILayoutButtons<UIMapDeliver1> rows = {
        {"MapDeliverLine1Btn", &UIMapDeliver1::onClickLine<1>},
        {"MapDeliverLine2Btn", &UIMapDeliver1::onClickLine<2>},
        {"MapDeliverLine3Btn", &UIMapDeliver1::onClickLine<3>},
        {"MapDeliverLine4Btn", &UIMapDeliver1::onClickLine<4>},
        {"MapDeliverLine5Btn", &UIMapDeliver1::onClickLine<5>},
        {"MapDeliverLine6Btn", &UIMapDeliver1::onClickLine<6>},
        UI_BUTTON(UIMapDeliver1, MapDeliverCloseBtn),
        UI_BUTTON(UIMapDeliver1, MapDeliverInBtn),
    };
    return rows;
}

void UIMapDeliver1::selectLine(int line) {
    // Kept apart from the highlight because changeMap sends this number; it is set even when no
    // button could be highlighted.
    m_nLine = line;
    m_pSelected = selectMapLine(m_arrLines, line);
}

void UIMapDeliver1::showSeconds() {
    if (m_pMapDeliverCountdown)
        m_pMapDeliverCountdown->setString(std::to_string(static_cast<int>(m_fSeconds)));
}

void UIMapDeliver1::refreshUI(int line) {
    selectLine(line);
    m_fSeconds = kSeconds;
    showSeconds();
    // Ends a countdown left from an earlier offer, since two chains would take off two seconds
    // each second. It must come before runAction, or it would remove the new step too.
    stopCountdown();
    runAction(engine::Sequence::create(engine::DelayTime::create(kTickSeconds),
                                       engine::CallFunc::create(this, &UIMapDeliver1::tick)));
}

void UIMapDeliver1::tick() {
    // Starting from 15, the first tick shows 14 and the fifteenth reaches 0, about 15 seconds
    // after the offer.
    m_fSeconds -= 1.0f;
    showSeconds();
    if (m_fSeconds <= 0) {
        setIsClickAndVisible(false, true);
        changeMap();
        return;
    }
    // Each tick queues a single next step, so the return above is what ends the chain.
    runAction(engine::Sequence::create(engine::DelayTime::create(kTickSeconds),
                                       engine::CallFunc::create(this, &UIMapDeliver1::tick)));
}

void UIMapDeliver1::stopCountdown() {
    // Stops every action running on the popup itself, so another animation run on this node would
    // end with the countdown.
    stopAllActions();
}

bool UIMapDeliver1::inPortalSquare(int x, int y, const engine::Point& gridPoint) {
    // The edges count as inside: a portal at (50, 80) with a reach of 3 covers x from 47 to 53 and
    // y from 77 to 83.
    return gridPoint.x >= x - kPortalReach && gridPoint.x <= x + kPortalReach &&
           gridPoint.y >= y - kPortalReach && gridPoint.y <= y + kPortalReach;
}

void UIMapDeliver1::changeMap() {
    try {
        // Stopped before the early returns, so after the enter button no later tick can send a
        // second request.
        stopCountdown();
        GameMap* map = GameMap::getExistingInstance();
        DBManager* db = DBManager::getInstance();
        if (!map || !db)
            return;
        const engine::Point player = map->getPlayerNetPoint();
        // The first matching row wins where squares overlap; with no match nothing is sent.
        for (const T_TRANSPORT* row : db->querySceneTransport(DataManager::getInstance()->currentSceneId)) {
            if (!row || !inPortalSquare(row->f_x, row->f_y, player))
                continue;
            Packets::CGSceneChange message;
            // The message carries the portal's own point, not the cell the player stands on.
            message.m_nX = static_cast<int16_t>(row->f_x);
            message.m_nY = static_cast<int16_t>(row->f_y);
            message.m_nMode = static_cast<uint8_t>(m_nLine);
            SocketOutputStream::SendPacket(&message);
            return;
        }
    } catch (...) {
        // An exception from the lookup or the sending is reported here instead of passing into the
        // button or action callback.
        MyAssert(kSource, __LINE__, "changeMap", "FALSE", "");
    }
}

void UIMapDeliver1::onClickButtonCallBack_MapDeliverCloseBtn(engine::Ref* /*sender*/,
                                                             engine::ControlEvent /*event*/) {
    setIsClickAndVisible(false, true);
    // Puts the label back to 15; the chain is stopped below, so closing sends no request.
    m_fSeconds = kSeconds;
    showSeconds();
    stopCountdown();
}

void UIMapDeliver1::onClickButtonCallBack_MapDeliverInBtn(engine::Ref* /*sender*/,
                                                          engine::ControlEvent /*event*/) {
    changeMap();
    setIsClickAndVisible(false, true);
}
