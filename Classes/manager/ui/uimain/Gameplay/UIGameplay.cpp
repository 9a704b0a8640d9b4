/*
 * Turns tab presses into list requests and arriving lists into a paged strip of rows. A press
 * switches the tab states and sends a packet; the rows change later, when a list event reaches
 * onEvent, which rebuilds them, then sets the arrows, then shows the window. The order matters,
 * since the arrows are judged by the content width the rebuild leaves. initView has to run first:
 * it fills the view, scroll area and tab pointers the other methods depend on, and registers the
 * listeners that the destructor takes off again.
 */
#include "manager/ui/uimain/Gameplay/UIGameplay.h"

#include <cmath>

#include "Packets/gamePlay/CGGamePlay.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/uimain/Gameplay/UIGameplayBossTips.h"
#include "manager/ui/uimain/Gameplay/UIGameplayPart.h"

UI_LAYOUT_CREATE(UIGameplay)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Gameplay/UIGameplay";

// Runs the body and returns its result. An exception of whatever type is reported through MyAssert
// under the given function name and replaced by the fallback, so it does not travel on into the
// code that called the controller.
template <class Body> int guarded(const char* function, int fallback, Body&& body) {
    try {
        return body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
    return fallback;
}

void enable(engine::ControlButton* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

} // namespace

// --- the view ---

const UILayoutMembers<UIGameplay>& UIGameplay::layoutMembers() {
    using W = UIGameplay;
    // Built once, on the first call, and shared by all windows of this class. Slot order matters
    // for the tabs: slot 0 must hold the tab of type 1, because setLayer finds a tab at type - 1.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_pTabs, 0>("UIGameplayLeftBtn01"),
        uiElement<&W::m_pTabs, 1>("UIGameplayLeftBtn02"),
        uiElement<&W::m_pTabs, 2>("UIGameplayLeftBtn03"),
        uiMember<&W::m_pUIGameplayCloseBtn>("UIGameplayCloseBtn"),
        uiMember<&W::m_pUIGameplayPart>("UIGameplayPart"),
        uiMember<&W::m_pUIGameplayArrow01>("UIGameplayArrow01"),
        uiMember<&W::m_pUIGameplayArrow02>("UIGameplayArrow02"),
    };
    return rows;
}

const UILayoutButtons<UIGameplay>& UIGameplay::layoutButtons() {
    using W = UIGameplay;
    // The close button's selector is written without the colon of the others.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIGameplayLeftBtn01),
        UI_BUTTON(W, UIGameplayLeftBtn02),
        UI_BUTTON(W, UIGameplayLeftBtn03),
        UI_BUTTON_SELECTOR(W, UIGameplayCloseBtn, "onClickUIGameplayCloseBtn"),
        UI_BUTTON(W, UIGameplayArrow01),
        UI_BUTTON(W, UIGameplayArrow02),
    };
    return rows;
}

// The row area is tested because a name absent from the layout leaves its member null.
void UIGameplay::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
    if (m_pUIGameplayPart)
        m_pUIGameplayPart->setIsOnePage(true);
}

// Further calls return early, so the listeners and tabs are set up once. The new controller starts
// with one reference and the window's hold adds a second; the release must come after that hold,
// or it would destroy the controller.
void UIGameplay::initLogic() {
    if (m_pLogic)
        return;
    auto* logic = new UIGameplayLogic();
    setUIGameplayLogic(logic);
    // The window's hold is the only reference.
    logic->release();
}

// The hold comes before initView so that the window already keeps the controller when it starts
// registering itself. A null controller is ignored and the present one stays.
void UIGameplay::setUIGameplayLogic(UIGameplayLogic* logic) {
    if (!logic)
        return;
    holdLogic(logic);
    logic->initView(this);
}

UI_FORWARD_BUTTON(UIGameplay, UIGameplayLeftBtn01)
UI_FORWARD_BUTTON(UIGameplay, UIGameplayLeftBtn02)
UI_FORWARD_BUTTON(UIGameplay, UIGameplayLeftBtn03)
UI_FORWARD_BUTTON(UIGameplay, UIGameplayCloseBtn)
UI_FORWARD_BUTTON(UIGameplay, UIGameplayArrow01)
UI_FORWARD_BUTTON(UIGameplay, UIGameplayArrow02)

// --- the controller ---

UIGameplayLogic::~UIGameplayLogic() {
    // The registrations made in initView carry this object's address, so they have to go before it
    // does; an event raised afterwards would otherwise call into a destroyed controller.
    Events::EventInterface::DelCallbackEventByObject(this);
}

// Registration comes before the null test, so a controller without a view still receives events
// and answers them with 3 in onEvent. Call this once per controller: a second call would append
// three more tabs to the list.
void UIGameplayLogic::initView(UIGameplay* view) {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIGameplayLogic::onEvent);
    for (int id : {kEventFB, kEventBoss, kEventEveryDay, kEventBiZuo, kEventBossInfo})
        Events::EventInterface::PushCallbackEvent(id, this, handler);
    if (!view)
        return;
    m_pView = view;
    m_pScrollView = view->getPart();
    if (m_pScrollView)
        m_pScrollView->setDelegate(this);
    // Tabs missing from the layout are stored as null, which keeps the others at their index;
    // enable skips the null ones.
    for (int i = 0; i < 3; ++i)
        m_vecTabs.push_back(view->getTab(i));
}

// Selects a tab from code instead of a press. The range test protects the index: type 1 takes
// m_vecTabs[0] and type 3 takes m_vecTabs[2], while 0 or 4 is dropped. The view test also covers
// the time before initView, when the tab list is still empty.
void UIGameplayLogic::setLayer(GameplayType type) {
    if (!m_pView || type < GameplayType_BiZuo || type > GameplayType_Boss)
        return;
    setLayer(type, m_vecTabs[type - 1]);
}

// If the button is null, as when a handler's cast of its sender fails, no tab matches and they are
// all enabled, yet the request still goes out. The rows on screen stay until the answering list
// event arrives.
void UIGameplayLogic::setLayer(GameplayType type, engine::ControlButton* button) {
    guarded("setLayer", 0, [&] {
        // The chosen tab is the disabled one.
        for (engine::ControlButton* tab : m_vecTabs)
            enable(tab, tab != button);
        Packets::CGGamePlay request;
        request.m_nTab = static_cast<uint8_t>(type);
        SocketOutputStream::SendPacket(&request);
        return 0;
    });
}

void UIGameplayLogic::remove() {
    if (!m_pView)
        return;
    // keepUntilFrameEnd must come before removeMe. This usually runs inside a button's callback,
    // and removing the window drops the hold on this controller, so without the delay the callers
    // would return into destroyed objects.
    UIGameplay* view = m_pView;
    // The view, its rows and this controller live on to the end of the frame.
    keepUntilFrameEnd({this, view});
    view->setIsClickAndVisible(false, true);
    view->removeMe();
}

int UIGameplayLogic::onEvent(Events::EventInfo& info) {
    return guarded("onEvent", 1, [&] {
        if (!m_pView)
            return 3;
        // The list travels as an untyped pointer in slot 1, and the event id alone decides what it
        // is cast to. Whoever raises an event must therefore pair the id with the matching list
        // type; nothing here can detect a mismatch.
        void* list = info.executeParam ? info.executeParam->pParam[1] : nullptr;
        if (!list)
            return 1;
        switch (info.eventID) {
        case kEventFB: {
            const auto& fb = *static_cast<const Packets::CGamePlayFBDataList*>(list);
            initFBView(fb);
            // Has to follow the rebuild, because initArrow compares the content width that
            // finishRows has just set. The other lists keep the same order.
            initArrow(fb.count());
            break;
        }
        case kEventBoss: {
            const auto& boss = *static_cast<const Packets::CGamePlayBossDataList*>(list);
            initBossView(boss);
            initArrow(boss.count());
            break;
        }
        case kEventEveryDay:
            initArrow(
                static_cast<int>(static_cast<const Packets::CGamePlayEveryDayDataList*>(list)->count()));
            break;
        case kEventBiZuo: {
            const auto& biZuo = *static_cast<const Packets::CGamePlayBiZuoDataList*>(list);
            initBiZuoView(biZuo);
            initArrow(biZuo.count());
            // A start page of 2 or more turns one page by calling the right arrow's handler, which
            // ignores its arguments. The value then returns to 1, so the next list opens on its
            // first page unless setStartPage is called again.
            if (m_nStartPage >= 2) {
                onClickButtonCallBack_UIGameplayArrow02(nullptr, engine::ControlEvent{});
                m_nStartPage = 1;
            }
            break;
        }
        case kEventBossInfo:
            // The popup is built on the first boss information event and reused for later ones. If
            // building fails the pointer stays null, nothing is shown, and the next event tries
            // again.
            if (!m_pBossTips)
                createUIGameplayBossTips();
            if (m_pBossTips) {
                m_pBossTips->setIsClickAndVisible(true, true);
                m_pBossTips->initData(*static_cast<const Packets::CGamePlayBossInfoDataList*>(list));
            }
            // Leaves before the shared line below, so boss information shows the popup without
            // touching the window's own visibility.
            return 1;
        default:
            return 1;
        }
        m_pView->setIsClickAndVisible(true, true);
        return 1;
    });
}

// Takes out the old rows and moves the container back to 0, so a new list starts at its left end
// even if the old one was scrolled. The content size returns to the view size because finishRows
// can widen it but not shrink it.
void UIGameplayLogic::initScrollView() {
    if (!m_pScrollView)
        return;
    if (engine::Node* container = m_pScrollView->getContainer()) {
        container->removeAllChildrenWithCleanup(true);
        container->setPositionX(0);
    }
    m_pScrollView->setContentSize(m_pScrollView->getViewSize());
}

// The zero anchor makes the position the row's left edge: at width 300, index 2 lands at x = 600.
// The offset uses this row's own width, so rows line up when they share one width. The casts give
// each kind of row the controller its button handler calls.
void UIGameplayLogic::placeRow(engine::Node* row, int index, float& total) {
    const float width = row->getContentSize().width;
    row->setAnchorPoint(engine::Point(0, 0));
    row->setPositionX(index * width);
    if (auto* must = dynamic_cast<UIGameplayPart01*>(row))
        must->setUIGameplayLogic(this);
    else if (auto* dungeon = dynamic_cast<UIGameplayPart02*>(row))
        dungeon->setUIGameplayLogic(this);
    else if (auto* boss = dynamic_cast<UIGameplayPart03*>(row))
        boss->setUIGameplayLogic(this);
    m_pScrollView->getContainer()->addChild(row);
    total += width;
}

// Content starts as wide as the view. In a 900 wide view, three rows of 400 total 1200 and widen
// it to 1200; two rows total 800 and leave it at 900, which initArrow then reads as a single page.
void UIGameplayLogic::finishRows(float total) {
    const engine::Size content = m_pScrollView->getContentSize();
    if (total > content.width)
        m_pScrollView->setContentSize(engine::Size(total, content.height));
    m_pScrollView->setHideEvent(true);
}

// One row per record; a row whose layout fails is skipped, and the next
// keeps its own index for placement.
template <class List, class Build> void UIGameplayLogic::rebuild(const List& list, Build&& build) {
    // placeRow and finishRows use the scroll area without testing it, so this test stands for them
    // too.
    if (!m_pScrollView)
        return;
    initScrollView();
    float total = 0;
    int index = 0;
    for (const auto& record : list.m_list) {
        if (engine::Node* row = build(record, m_pScrollView->getContainer()))
            placeRow(row, index, total);
        ++index;
    }
    finishRows(total);
}

void UIGameplayLogic::initFBView(const Packets::CGamePlayFBDataList& list) {
    rebuild(list, [&](const Packets::GamePlayFBRecord& record, engine::Node* owner) -> engine::Node* {
        if (record.inStorageOrder())
            return createUIGameplayPart02Layer(record, owner);
        // Any other daily entry is shown as a must-do row.
        Packets::GamePlayBiZuoRecord must;
        // The fields change roles here: m_nValueB becomes the action code the row stores as its
        // button's tag, and m_nValueF becomes the state that enables the button when it is 1. With
        // m_nValueB 13 and m_nValueF 1 the row gets a live button that walks to the NPC of code
        // 13.
        must.m_nIconID = record.m_nIconID;
        must.m_nActivityCode = record.m_nValueB;
        must.m_strName = record.m_strText3;
        must.m_strText2 = record.m_strText1;
        must.m_nState = record.m_nValueF;
        must.m_strText3 = record.m_strText2;
        must.m_strPairText = record.m_strText4;
        return createUIGameplayPart01Layer(must, owner);
    });
}

void UIGameplayLogic::initBiZuoView(const Packets::CGamePlayBiZuoDataList& list) {
    rebuild(list, [&](const Packets::GamePlayBiZuoRecord& record, engine::Node* owner) {
        return createUIGameplayPart01Layer(record, owner);
    });
}

void UIGameplayLogic::initBossView(const Packets::CGamePlayBossDataList& list) {
    rebuild(list, [&](const Packets::GamePlayBossRecord& record, engine::Node* owner) {
        return createUIGameplayPart03Layer(record, owner);
    });
}

void UIGameplayLogic::setArrows(bool leftEnabled, bool rightEnabled) {
    if (!m_pView)
        return;
    if (CCSpriteButton* left = m_pView->getArrow01())
        left->setEnabled(leftEnabled);
    if (CCSpriteButton* right = m_pView->getArrow02())
        right->setEnabled(rightEnabled);
}

// Expects the rows to be in place. The arrows are hidden when the content fits the view. Their
// enabled states are set either way and match the first page, where a rebuild leaves the
// container: nothing to the left, more to the right.
void UIGameplayLogic::initArrow(int count) {
    if (!m_pScrollView || !m_pView)
        return;
    // One page is one row width.
    m_pScrollView->setPageNum(count);
    const bool paged = m_pScrollView->getContentSize().width > m_pScrollView->getViewSize().width;
    for (CCSpriteButton* arrow : {m_pView->getArrow01(), m_pView->getArrow02()})
        if (arrow)
            arrow->setVisible(paged);
    if (CCSpriteButton* left = m_pView->getArrow01())
        left->setEnabled(false);
    if (CCSpriteButton* right = m_pView->getArrow02())
        right->setEnabled(true);
}

void UIGameplayLogic::onClickButtonCallBack_UIGameplayArrow01(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGameplayArrow01");
    if (!m_pScrollView)
        return;
    // The page is read before rolling, so it is the page being left. From page 1 the roll reaches
    // page 0 and the left arrow goes off; from page 2 or higher there is now a page to the right,
    // so that arrow comes on.
    const int page = m_pScrollView->getCurrontPageNum();
    if (page <= 0)
        return;
    m_pScrollView->rolling(DIR_ROLL_RIGHT);
    if (page == 1) {
        if (CCSpriteButton* left = m_pView->getArrow01())
            left->setEnabled(false);
    } else if (CCSpriteButton* right = m_pView->getArrow02()) {
        right->setEnabled(true);
    }
}

void UIGameplayLogic::onClickButtonCallBack_UIGameplayArrow02(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGameplayArrow02");
    if (!m_pScrollView)
        return;
    const int page = m_pScrollView->getCurrontPageNum();
    // getSlideNum is used as the index of the last page, not as a count. If it is 3, a press on
    // page 2 reaches page 3 and turns the right arrow off, and a press on page 3 does nothing.
    const int last = m_pScrollView->getSlideNum();
    if (page >= last)
        return;
    m_pScrollView->rolling(DIR_ROLL_LEFT);
    if (page + 1 == last) {
        if (CCSpriteButton* right = m_pView->getArrow02())
            right->setEnabled(false);
    } else if (CCSpriteButton* left = m_pView->getArrow01()) {
        left->setEnabled(true);
    }
}

// Sets both arrows from the current page, which also covers scrolling by hand. With a last page of
// 2, page 0 allows right, page 1 allows both and page 2 allows left.
void UIGameplayLogic::scrollViewDidScroll(engine::ScrollView*) {
    if (!m_pScrollView || !m_pView)
        return;
    const int page = m_pScrollView->getCurrontPageNum();
    if (page == m_pScrollView->getSlideNum())
        setArrows(true, false);
    else
        setArrows(page != 0, true);
}

void UIGameplayLogic::onClickButtonCallBack_UIGameplayLeftBtn01(engine::Ref* sender, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGameplayLeftBtn01");
    setLayer(GameplayType_BiZuo, dynamic_cast<engine::ControlButton*>(sender));
}

void UIGameplayLogic::onClickButtonCallBack_UIGameplayLeftBtn02(engine::Ref* sender, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGameplayLeftBtn02");
    setLayer(GameplayType_FB, dynamic_cast<engine::ControlButton*>(sender));
}

void UIGameplayLogic::onClickButtonCallBack_UIGameplayLeftBtn03(engine::Ref* sender, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGameplayLeftBtn03");
    setLayer(GameplayType_Boss, dynamic_cast<engine::ControlButton*>(sender));
}

void UIGameplayLogic::onClickButtonCallBack_UIGameplayCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGameplayCloseBtn");
    remove();
}

void UIGameplayLogic::createUIGameplayBossTips() {
    if (!m_pView)
        return;
    // The cast gives null both when the layout fails to load and when its root is of another
    // class.
    auto* tips = dynamic_cast<UIGameplayBossTips*>(
        CCBLoader::GetMe()->GetNode(UIGameplayBossTips::kLayoutFile, m_pView));
    if (!tips)
        return;
    // This is a plain pointer; the popup stays alive as a child of the view. Centring comes after
    // addChild because before that the popup has no parent to be centred in. It starts hidden, and
    // onEvent shows it when it has data.
    m_pBossTips = tips;
    m_pView->addChild(tips);
    tips->centerToParentWindow();
    tips->setIsClickAndVisible(false, true);
}
