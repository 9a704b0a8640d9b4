/*
 * Drives the level race window by requests and events. The window's initView and its ranking
 * button each send a request and return at once; the answers arrive through onEvent, which either
 * rebuilds the tier rows or fills and shows the popup. The rows are kept in m_pRows as well as in
 * the scroll container, so that the next tier list can take the old ones out first.
 */
#include "manager/ui/uimain/Activity/UIActivityLvuperLogic.h"

#include <utility>

#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "manager/UIManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Activity/RewardRows.h"
#include "manager/ui/uimain/Activity/UIActivityLvuper.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIActivityLvuperLogic";

// Adds this file's name, so a caller passes only its own. A return inside a body leaves the body
// alone, not the method around it.
template <class Body> void guarded(const char* function, Body&& body) {
    reward_rows::guarded(kSource, function, std::forward<Body>(body));
}

} // namespace

UIActivityLvuperLogic* UIActivityLvuperLogic::createLogic(UIActivityLvuper* window) {
    UIActivityLvuperLogic* logic = engine::createRef<UIActivityLvuperLogic>();
    if (logic) {
        // The window is set before the events are registered, so a handler never runs without it
        // having been passed in. The pointer back is a plain one, because the window already holds
        // the logic and two counted references would keep each other alive.
        logic->setUIActivityLvuper(window);
        logic->registerEvent();
    }
    return logic;
}

void UIActivityLvuperLogic::registerEvent() {
    // Both events share one handler, which tells them apart by eventID.
    for (int event : {kTiersEvent, kRankingEvent})
        Events::EventInterface::PushCallbackEvent(
            event, this, static_cast<Events::EVENT_EXE>(&UIActivityLvuperLogic::onEvent));
}

void UIActivityLvuperLogic::initView() {
    guarded("initView", [] {
        Packets::CGActivityRankContent request;
        request.m_nKind = 0;
        SocketOutputStream::SendPacket(&request);
    });
}

int UIActivityLvuperLogic::onEvent(Events::EventInfo& info) {
    guarded("onEvent", [this, &info] {
        // The parameter slots are fixed for each event: the tier list is in pParam[1], the players
        // are in pParam[2] and the own rank is in nParam1[1]. The pointers are untyped, so the
        // casts check nothing and must match what the sender stored.
        const Events::EVENTPARAM* param = info.executeParam;
        if (!param)
            return;
        if (info.eventID == kTiersEvent) {
            if (const auto* list = static_cast<const Packets::CActivityRankLvDataList*>(param->pParam[1]))
                rebuildTiers(*list);
            return;
        }
        if (info.eventID != kRankingEvent || !m_pWindow)
            return;
        const auto* players = static_cast<const Packets::CActivityRankLvPlayerList*>(param->pParam[2]);
        UIActivityLvuperList* ranking = m_pWindow->getRanking();
        if (!players || !ranking)
            return;
        // Filled before it is shown, so the popup does not appear with old contents.
        ranking->initView(param->nParam1[1], *players);
        ranking->setIsClickAndVisible(true, true);
    });
    return 1;
}

void UIActivityLvuperLogic::rebuildTiers(const Packets::CActivityRankLvDataList& list) {
    if (!m_pRows) {
        m_pRows = engine::Array::create();
    } else {
        // Rows leave the container first and the array after that; the array does not change while
        // it is walked. This happens before the template is looked up, so the old rows go even if
        // no new ones can be placed.
        for (unsigned i = 0; i < m_pRows->count(); ++i)
            if (auto* row = dynamic_cast<engine::Node*>(m_pRows->objectAtIndex(i)))
                row->removeFromParentAndCleanup(true);
        m_pRows->removeAllObjects();
    }
    CustomScrollView* view = m_pWindow ? m_pWindow->getScrollView() : nullptr;
    auto* container = view ? dynamic_cast<UIALvuperScrollViewNode01*>(view->getContainer()) : nullptr;
    UIActivityLvuper_01* pattern = container ? container->getTemplate() : nullptr;
    if (!pattern)
        return;
    // The template stays hidden and only lends its x, y and height.
    pattern->setIsClickAndVisible(false, true);
    const float h = pattern->getContentSize().height;
    const engine::Size viewSize = view->getViewSize();
    // Counts whole rows: a view 500 high with rows of 120 fits 4. A height of 0 gives 0 instead of
    // a division by zero.
    const int fit = h > 0 ? static_cast<int>(viewSize.height / h) : 0;
    const auto& tiers = list.m_tiers.m_list;
    const int n = static_cast<int>(tiers.size());
    for (int k = 0; k < n; ++k) {
        UIActivityLvuper_01* row = createUIActivityLvuper_01(tiers[n - 1 - k]);
        // A row that failed to load leaves a gap, since k still moves on.
        if (!row)
            continue;
        row->setPositionX(pattern->getPositionX());
        container->addChild(row);
        UIManager::getInstance()->addUI(container, row);
        m_pRows->addObject(row);
        // With rows of 120, a fit of 4 and the template at 380, three tiers sit at 380, 260 and
        // 140. Six tiers are counted up from the container's bottom, from 0 to 600. Exactly four
        // also take the second way.
        row->setPositionY(n < fit ? pattern->getPositionY() - k * h : k * h);
    }
    const float total = n * h;
    // The content is never smaller than the view: six rows of 120 make 720 in a view of 500, while
    // three keep 500. The scroll to the top comes after the new size is set.
    view->setContentSize(total > viewSize.height ? engine::Size(viewSize.width, total) : viewSize);
    view->topContent();
}

UIActivityLvuper_01* UIActivityLvuperLogic::createUIActivityLvuper_01(
    const Packets::CActivityRankLvDataList::CActivityRankLvData& tier) {
    auto* row = dynamic_cast<UIActivityLvuper_01*>(CCBLoader::GetMe()->GetNode(kRowLayout, this));
    if (!row) {
        engine::logAt(engine::LogLevel::Warning, "level race tier layout %s did not load", kRowLayout);
        return nullptr;
    }
    const Packets::CActivityRankLvDataList::CActivityRankLvData copy = tier;
    row->initView(copy);
    return row;
}

void UIActivityLvuperLogic::onClickButtonCallBack_UIActivityLvuperBtn01(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIActivityLvuperBtn01");
    guarded("onClickButtonCallBack_UIActivityLvuperBtn01", [] {
        Packets::CGActivityRankLVData request;
        request.m_nKind = 1;
        SocketOutputStream::SendPacket(&request);
    });
}

void UIActivityLvuperLogic::onClickButtonCallBack_UIActivityLvuperCloseBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIActivityLvuperCloseBtn");
    // Hides the window without releasing it or this logic.
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(false, true);
}
