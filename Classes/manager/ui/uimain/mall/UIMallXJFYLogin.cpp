/*
 * Turns two events into what the VIP window shows and turns arrow presses into page requests. The
 * information event sets the opening page, shows the window and fills both panels; an arrow
 * changes m_nPage and sends it, and the panels change when the page's goods event arrives. m_nPage
 * is the state these paths share: the left panel shows that level and the right panel the next
 * one.
 */
#include "manager/ui/uimain/mall/UIMallXJFYLogin.h"

#include "Packets/Shop/CGVipGoodInformation.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "data/StaticVariable.h"
#include "data/activity/ActivityGoodsList.h"
#include "engine/base/Log.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/mall/UIMallXJFY.h"

namespace {

constexpr int kLevelText = 100051;
constexpr int kMissingText = 100052;
constexpr int kReachedText = 100075;
constexpr int kTopLevel = 12;

// The event's slots are untyped, so the caller must name one that holds a goods list: 3 and 4 for
// the information, 1 and 2 for a page. A null result is allowed, as the panel then shows no gifts.
const CXJFYEGoodsList* listAt(const Events::EVENTPARAM* param, int slot) {
    return param ? static_cast<const CXJFYEGoodsList*>(param->pParam[slot]) : nullptr;
}

} // namespace

UIMallXJFYLogin* UIMallXJFYLogin::create(UIMallXJFY* window) {
    auto* logic = new UIMallXJFYLogin(window);
    if (!logic->init()) {
        delete logic;
        return nullptr;
    }
    // The caller must hold the result before the pool is drained.
    logic->autorelease();
    return logic;
}

bool UIMallXJFYLogin::init() {
    Events::EventInterface::PushCallbackEvent(
        Events::CE_UI_XJFY_INFORMATION, this,
        static_cast<Events::EVENT_EXE>(&UIMallXJFYLogin::onInformation));
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_XJFY_GOOD_INFORMATION, this,
                                              static_cast<Events::EVENT_EXE>(&UIMallXJFYLogin::onPageGoods));
    return true;
}

// Fractions are cut off: 150 of 400 is 37.5 and gives 37. The result is not capped here, so 500 of
// 400 gives 125. The zero test comes first because the quotient could not be converted to an int.
int UIMallXJFYLogin::percentOf(int current, int needed) {
    if (needed == 0)
        return 100;
    return static_cast<int>(static_cast<float>(current) / static_cast<float>(needed) * 100.0f);
}

// Both event handlers call this first, so the button follows the current flag even when the event
// has no parameters.
void UIMallXJFYLogin::enableRecharge() {
    uiset::enabled(m_pWindow->getRechargeBtn(), StaticVariable::s_bChongZhi);
}

int UIMallXJFYLogin::onInformation(Events::EventInfo& info) {
    enableRecharge();
    const Events::EVENTPARAM* param = info.executeParam;
    // Without parameters the window is neither shown nor changed, apart from the recharge button.
    if (!param)
        return 1;
    const int level = param->nParam1[0];
    const int current = param->nParam1[1];
    const int needed = param->nParam1[2];
    m_nLevel = level;
    m_nPage = level;
    m_pWindow->setIsClickAndVisible(true, true);
    if (CustomProgressBar* bar = m_pWindow->getBar())
        bar->setPercentage(static_cast<float>(percentOf(current, needed)));
    uiset::text(m_pWindow->getNumText(), std::to_string(current) + "/" + std::to_string(needed));
    uiset::text(m_pWindow->getLevelText(), Language::GetText(kLevelText, "%d", level));
    // At level 3 with 150 of 400, the text gets 250 missing and level 4. With nothing missing,
    // which includes a needed amount of 0, it names the current level instead.
    if (needed - current < 1)
        uiset::text(m_pWindow->getMissingText(), Language::GetText(kReachedText, "%d", level));
    else
        uiset::text(m_pWindow->getMissingText(),
                    Language::GetText(kMissingText, "%d,%d", needed - current, level + 1));

    // Two neighbouring levels must fit between 1 and 12, so the ends are shifted. Level 0 opens
    // page 1 with panels 1 and 2, level 5 opens page 5 with 5 and 6, and level 12 opens page 11
    // with 11 and 12.
    int left = level;
    if (level <= 0) {
        m_nPage = kFirstPage;
        left = level + 1;
    } else if (level >= kTopLevel) {
        m_nPage = kLastPage;
        left = level - 1;
    }
    if (UIMallXJFYNode* panel = m_pWindow->getLeftPanel())
        panel->initView(left, listAt(param, 3));
    if (UIMallXJFYNode* panel = m_pWindow->getRightPanel())
        panel->initView(left + 1, listAt(param, 4));

    // Earlier paging may have switched an arrow off, so both are switched on before the ends are
    // tested. Levels 0 and 1 both open on the first page, 11 and 12 both on the last.
    uiset::enabled(m_pWindow->getLeftArrow(), true);
    uiset::enabled(m_pWindow->getRightArrow(), true);
    if (level <= 1)
        uiset::enabled(m_pWindow->getLeftArrow(), false);
    if (level >= kLastPage)
        uiset::enabled(m_pWindow->getRightArrow(), false);
    return 1;
}

// The levels in the panel titles come from m_nPage, which the arrow handler moved before asking;
// the event is read for the two lists alone. A missing parameter empties both panels' gifts.
int UIMallXJFYLogin::onPageGoods(Events::EventInfo& info) {
    enableRecharge();
    const Events::EVENTPARAM* param = info.executeParam;
    if (UIMallXJFYNode* panel = m_pWindow->getLeftPanel())
        panel->initView(m_nPage, listAt(param, 1));
    if (UIMallXJFYNode* panel = m_pWindow->getRightPanel())
        panel->initView(m_nPage + 1, listAt(param, 2));
    return 1;
}

void UIMallXJFYLogin::sendPage() {
    Packets::CGVipGoodInformation ask;
    // The handlers keep the page between 0 and 11, so the narrowing loses nothing.
    ask.m_nPage = static_cast<uint8_t>(m_nPage);
    SocketOutputStream::SendPacket(&ask);
}

// From page 2 this asks for page 1 and then switches itself off. The right arrow is switched on
// again because a step left leaves room on that side.
void UIMallXJFYLogin::onClickButtonCallBack_UIMallXJFYLeftarrow(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIMallXJFYLeftarrow");
    if (m_nPage > 0) {
        --m_nPage;
        sendPage();
        uiset::enabled(m_pWindow->getRightArrow(), true);
    }
    if (m_nPage == kFirstPage)
        uiset::enabled(m_pWindow->getLeftArrow(), false);
}

void UIMallXJFYLogin::onClickButtonCallBack_UIMallXJFYRightarrow(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIMallXJFYRightarrow");
    // The page stops at 11 because the right panel shows one level more, and 12 is the top.
    if (m_nPage < kLastPage) {
        ++m_nPage;
        sendPage();
        uiset::enabled(m_pWindow->getLeftArrow(), true);
    }
    if (m_nPage == kLastPage)
        uiset::enabled(m_pWindow->getRightArrow(), false);
}

void UIMallXJFYLogin::onClickButtonCallBack_UIMallXJFYBtn01(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIMallXJFYBtn01");
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_Zelq_BUY);
}

void UIMallXJFYLogin::onClickButtonCallBack_UIMallXJFYCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIMallXJFYCloseBtn");
    // Removing the window can drop its last other reference, and the window owns this logic. The
    // extra reference keeps both alive until the handler is done.
    engine::RefPtr<UIMallXJFY> keep(m_pWindow);
    m_pWindow->setIsClickAndVisible(false, true);
    m_pWindow->removeMe();
}
