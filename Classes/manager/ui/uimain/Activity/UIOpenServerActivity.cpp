/*
 * Fills and lays out a window with three exchangeable layers: a ranking with a fixed number of
 * rows, and two layers with a few ranked slots above a scrolling list of goal rows. Name tables
 * tie layout nodes and buttons to members, and clicks go either to the logic object or to a stored
 * claim or join callback. The window passes its logic on to the layers, so it must be set before
 * goal rows are created or slot buttons pressed. Goal rows are added first, then the goals view is
 * measured and stacked, and only then is the scroll view sized from it.
 */
#include "manager/ui/uimain/Activity/UIOpenServerActivity.h"

#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Activity/UIOpenServerActivityLogic.h"

UI_LAYOUT_CREATE(UIScrollOpenServerLayer1)
UI_LAYOUT_CREATE(UIScrollOpenServerBar)
UI_LAYOUT_CREATE(UIScrollOpenServerLayer2)
UI_LAYOUT_CREATE(UIScrollOpenServerLayer3)
UI_LAYOUT_CREATE(UIOpenServerLayer1)
UI_LAYOUT_CREATE(UIOpenServerLayer2)
UI_LAYOUT_CREATE(UIOpenServerLayer3)
UI_LAYOUT_CREATE(UIOpenServerActivity)

namespace openserver {

// Turns one claim state into a button and a mark that are never shown together. State 2 shows the
// mark and hides the button, state 1 shows a button that can be pressed, and any other value shows
// a disabled button. Either pointer may be null, and the other is still updated.
void showClaimState(CCSpriteButton* button, engine::Sprite* mark, int state) {
    const bool claimed = state == 2;
    if (mark)
        mark->setVisible(claimed);
    if (button) {
        button->setVisible(!claimed);
        button->setEnabled(state == 1);
    }
}

// Stores a member-function callback with its receiver and two arguments, so that a later click can
// run it without knowing what they mean. A second call replaces the whole set.
void ClaimTarget::set(engine::Ref* target, ClaimCallback callback, engine::Ref* type, engine::Ref* index) {
    m_pTarget = target;
    m_pCallback = callback;
    m_pType = type;
    m_pIndex = index;
}

void ClaimTarget::call() const {
    // Both halves are needed to call through a member pointer, so a press before set(), or after
    // it was given a null, does nothing. The two arguments are passed on even when they are null.
    if (m_pTarget && m_pCallback)
        (m_pTarget->*m_pCallback)(m_pType.get(), m_pIndex.get());
}

} // namespace openserver

namespace {
// A missing node counts as height zero, so the stacking sums below work for a layout that lacks
// one of the blocks.
float heightOf(engine::Node* node) {
    return node ? node->getContentSize().height : 0.0f;
}
} // namespace

// ---- ranking row ----

const UILayoutMembers<UIScrollOpenServerLayer1>& UIScrollOpenServerLayer1::layoutMembers() {
    using W = UIScrollOpenServerLayer1;
    // The table is a function-local static, built on the first call and shared by every instance.
    // It holds member pointers rather than addresses, so it stays valid for each new object. The
    // strings must match the node names in the layout exactly.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pOSL1ScrollNode1Flag>("OSL1ScrollNode1Flag"),
        uiMember<&W::m_pOSL1ScrollNode1Name>("OSL1ScrollNode1Name"),
        uiMember<&W::m_pOSL1ScrollNode1Flag1>("OSL1ScrollNode1Flag1"),
        uiMember<&W::m_pOSL1ScrollNode1Label1>("OSL1ScrollNode1Label1"),
        uiMember<&W::m_pOSL1ScrollNode1Label2>("OSL1ScrollNode1Label2"),
        uiMember<&W::m_pOSL1ScrollNode1>("OSL1ScrollNode1"),
    };
    return rows;
}

const UILayoutButtons<UIScrollOpenServerLayer1>& UIScrollOpenServerLayer1::layoutButtons() {
    // The ranking row has no buttons, so its table is empty.
    static const UILayoutButtons<UIScrollOpenServerLayer1> rows;
    return rows;
}

// ---- goal row ----

const UILayoutMembers<UIScrollOpenServerBar>& UIScrollOpenServerBar::layoutMembers() {
    using W = UIScrollOpenServerBar;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pOSBNodeLabel>("OSBNodeLabel"), uiMember<&W::m_pOSBNodeItem>("OSBNodeItem"),
        uiMember<&W::m_pOSBNodeBtn>("OSBNodeBtn"),     uiMember<&W::m_pOSBNodeFlag>("OSBNodeFlag"),
        uiMember<&W::m_pOSBNode>("OSBNode"),
    };
    return rows;
}

const UILayoutButtons<UIScrollOpenServerBar>& UIScrollOpenServerBar::layoutButtons() {
    static const UILayoutButtons<UIScrollOpenServerBar> rows = {UI_BUTTON(UIScrollOpenServerBar, OSBNodeBtn)};
    return rows;
}

void UIScrollOpenServerBar::initView(engine::Ref* target, openserver::ClaimCallback callback,
                                     engine::Ref* type, engine::Ref* index) {
    // Each goal row keeps its own claim target, so rows that share one callback are told apart by
    // the type and index stored here.
    m_claim.set(target, callback, type, index);
}

void UIScrollOpenServerBar::onClickButtonCallBack_OSBNodeBtn(engine::Ref*, engine::ControlEvent) {
    m_claim.call();
}

// ---- content views ----

void OpenServerGoalsView::setTime(const std::string& text, double time) {
    if (m_pTimeText)
        m_pTimeText->setString(text);
    if (m_pTimeDate)
        m_pTimeDate->setString(Utils::getTimeStr_date(time));
}

// Adds up the row heights and gives the list node that sum, then gives the whole view the sum plus
// the goal and time blocks. With no rows it returns before either size is touched.
void OpenServerGoalsView::updateSize() {
    engine::Array* bars = m_pBars ? m_pBars->getChildren() : nullptr;
    if (!bars || bars->count() == 0)
        return;
    float sum = 0;
    for (std::size_t i = 0; i < bars->count(); ++i)
        sum += heightOf(static_cast<engine::Node*>(bars->objectAtIndex(i)));
    m_pBars->setContentSize(engine::Size(0, sum));
    // The width can stay 0 because InitScrollView() reads only the height from this view and takes
    // the width from the scroll view.
    self()->setContentSize(
        engine::Size(0, sum + heightOf(m_pGoalBlock.get()) + heightOf(m_pTimeBlock.get())));
}

void OpenServerGoalsView::updatePosition() {
    engine::Array* bars = m_pBars ? m_pBars->getChildren() : nullptr;
    if (!bars)
        return;
    // Starts at the top of the list and subtracts each row's height before placing it, so the
    // first child ends up highest. Rows of 50 and 70 give a list height of 120, which puts them at
    // y 70 and y 0.
    float y = heightOf(m_pBars.get());
    for (std::size_t i = 0; i < bars->count(); ++i) {
        auto* bar = static_cast<engine::Node*>(bars->objectAtIndex(i));
        y -= heightOf(bar);
        bar->setPositionY(y);
    }
}

// Call this after adding or removing goal rows and before InitScrollView(), which copies the
// height worked out here.
void OpenServerGoalsView::updatelayout() {
    // Sizes come first, since updatePosition() and the block offsets below read the list height
    // that updateSize() sets.
    updateSize();
    updatePosition();
    if (m_pTimeBlock)
        m_pTimeBlock->setPositionY(0);
    // The blocks are stacked upwards from 0: time, then rows, then goal. With a time block of 40
    // and rows totalling 120, the rows start at 40 and the goal block at 160; a goal block of 60
    // makes the view 220 high.
    const float barsY = heightOf(m_pTimeBlock.get());
    if (m_pBars)
        m_pBars->setPositionY(barsY);
    if (m_pGoalBlock)
        m_pGoalBlock->setPositionY(barsY + heightOf(m_pBars.get()));
}

// The goal slots are declared in a base class, so a pointer such as &W::m_pBars has the base's
// type and not W's. The helper takes W explicitly for that reason.
#define OPEN_SERVER_GOAL_ROW(W, Slot, Name) openserver::inheritedMember<W, &W::Slot>(Name)
// Both goal views use the same nine nodes under different prefixes. P must be a string literal,
// because it is joined to the suffix at compile time: "OSL2" and "ScrollNode1" become
// "OSL2ScrollNode1".
#define OPEN_SERVER_GOAL_MEMBERS(W, P)                                                                       \
    OPEN_SERVER_GOAL_ROW(W, m_pGoalBlock, P "ScrollNode1"),                                                  \
        OPEN_SERVER_GOAL_ROW(W, m_pGoalLabel, P "ScrollNode1Label"),                                         \
        OPEN_SERVER_GOAL_ROW(W, m_pGoalItem, P "ScrollNode1Item"),                                           \
        OPEN_SERVER_GOAL_ROW(W, m_pGoalBtn, P "ScrollNode1Btn"),                                             \
        OPEN_SERVER_GOAL_ROW(W, m_pGoalFlag, P "ScrollNode1Flag"),                                           \
        OPEN_SERVER_GOAL_ROW(W, m_pBars, P "ScrollNode2"),                                                   \
        OPEN_SERVER_GOAL_ROW(W, m_pTimeBlock, P "ScrollNode3"),                                              \
        OPEN_SERVER_GOAL_ROW(W, m_pTimeText, P "ScrollNode3Label1"),                                         \
        OPEN_SERVER_GOAL_ROW(W, m_pTimeDate, P "ScrollNode3Label2")

const UILayoutMembers<UIScrollOpenServerLayer2>& UIScrollOpenServerLayer2::layoutMembers() {
    using W = UIScrollOpenServerLayer2;
    static const UILayoutMembers<W> rows = {OPEN_SERVER_GOAL_MEMBERS(W, "OSL2")};
    return rows;
}

const UILayoutButtons<UIScrollOpenServerLayer2>& UIScrollOpenServerLayer2::layoutButtons() {
    static const UILayoutButtons<UIScrollOpenServerLayer2> rows = {
        UI_BUTTON(UIScrollOpenServerLayer2, OSL2ScrollNode1Btn)};
    return rows;
}

void UIScrollOpenServerLayer2::onClickButtonCallBack_OSL2ScrollNode1Btn(engine::Ref*, engine::ControlEvent) {
    m_claim.call();
}

const UILayoutMembers<UIScrollOpenServerLayer3>& UIScrollOpenServerLayer3::layoutMembers() {
    using W = UIScrollOpenServerLayer3;
    // This view has the nine shared nodes plus one more button, the one that runs the join
    // callback.
    static const UILayoutMembers<W> rows = {OPEN_SERVER_GOAL_MEMBERS(W, "OSL3"),
                                            uiMember<&W::m_pOSL3ScrollNode3Btn>("OSL3ScrollNode3Btn")};
    return rows;
}

#undef OPEN_SERVER_GOAL_MEMBERS
#undef OPEN_SERVER_GOAL_ROW

const UILayoutButtons<UIScrollOpenServerLayer3>& UIScrollOpenServerLayer3::layoutButtons() {
    static const UILayoutButtons<UIScrollOpenServerLayer3> rows = {
        UI_BUTTON(UIScrollOpenServerLayer3, OSL3ScrollNode1Btn),
        UI_BUTTON(UIScrollOpenServerLayer3, OSL3ScrollNode3Btn)};
    return rows;
}

void UIScrollOpenServerLayer3::initView(engine::Ref* target, openserver::JoinCallback callback,
                                        engine::Ref* value) {
    // Sets only the join action of the second button. The claim action of the first button lives
    // in m_claim and is not changed here.
    m_pJoinTarget = target;
    m_pJoinCallback = callback;
    m_pJoinValue = value;
}

void UIScrollOpenServerLayer3::onClickButtonCallBack_OSL3ScrollNode1Btn(engine::Ref*, engine::ControlEvent) {
    m_claim.call();
}

void UIScrollOpenServerLayer3::onClickButtonCallBack_OSL3ScrollNode3Btn(engine::Ref*, engine::ControlEvent) {
    // The join callback takes a single value, unlike the claim callback with its type and index,
    // so it is kept and checked separately from m_claim.
    if (m_pJoinTarget && m_pJoinCallback)
        (m_pJoinTarget->*m_pJoinCallback)(m_pJoinValue.get());
}

// ---- layout 1 ----

const UILayoutMembers<UIOpenServerLayer1>& UIOpenServerLayer1::layoutMembers() {
    using W = UIOpenServerLayer1;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pOSL1Btn1>("OSL1Btn1"),
        uiMember<&W::m_pOSL1Btn2>("OSL1Btn2"),
        uiMember<&W::m_pOSL1Btn3>("OSL1Btn3"),
        uiMember<&W::m_pOSL1Node1>("OSL1Node1"),
        uiMember<&W::m_pOSL1Node1Label1>("OSL1Node1Label1"),
        uiMember<&W::m_pOSL1Node1Label2>("OSL1Node1Label2"),
        uiMember<&W::m_pOSL1Node2>("OSL1Node2"),
        uiMember<&W::m_pOSL1Node2Label1>("OSL1Node2Label1"),
        uiMember<&W::m_pOSL1Node2Label2>("OSL1Node2Label2"),
        uiMember<&W::m_pOpenServerLayer1Scroll>("OpenServerLayer1Scroll"),
        uiMember<&W::m_pOSL1Label1>("OSL1Label1"),
    };
    return rows;
}

const UILayoutButtons<UIOpenServerLayer1>& UIOpenServerLayer1::layoutButtons() {
    static const UILayoutButtons<UIOpenServerLayer1> rows = {UI_BUTTON(UIOpenServerLayer1, OSL1Btn1),
                                                             UI_BUTTON(UIOpenServerLayer1, OSL1Btn2),
                                                             UI_BUTTON(UIOpenServerLayer1, OSL1Btn3)};
    return rows;
}

UI_FORWARD_BUTTON(UIOpenServerLayer1, OSL1Btn1)
UI_FORWARD_BUTTON(UIOpenServerLayer1, OSL1Btn2)
UI_FORWARD_BUTTON(UIOpenServerLayer1, OSL1Btn3)

void UIOpenServerLayer1::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_pOpenServerLayer1Scroll)
        m_pOpenServerLayer1Scroll->setDirection(engine::ScrollViewDirection::Vertical);
    createLayerItem();
}

// Builds all the ranking rows once, when the layout loads, so changing pages later only has to
// change their contents.
void UIOpenServerLayer1::createLayerItem() {
    CustomScrollView* scroll = m_pOpenServerLayer1Scroll.get();
    if (!scroll)
        return;
    // The content height follows from the constant row count, so this layer needs no measuring
    // pass like the goal views.
    const float height = kRowStep * kRows;
    scroll->setContentSize(engine::Size(scroll->getContentSize().width, height));
    for (int i = 0; i < kRows; ++i) {
        auto* row = dynamic_cast<UIScrollOpenServerLayer1*>(
            CCBLoader::GetMe()->GetNode(UIScrollOpenServerLayer1::kLayoutPath, nullptr));
        // A row that fails to load, or is of another type, is skipped. Its place stays as a gap,
        // because the positions depend on i and not on the number of rows loaded.
        if (!row)
            continue;
        m_arrRows[static_cast<std::size_t>(i)] = row;
        // y grows upwards, so row 0 sits one step below the top and the last row at 0. With a step
        // of 60 and three rows, for example, the height is 180 and the rows lie at 120, 60 and 0.
        row->setPosition(engine::Point(0, height - kRowStep * static_cast<float>(i + 1)));
        if (scroll->getContainer())
            scroll->getContainer()->addChild(row);
    }
}

// Writes the player's own figures into the labels of the chosen page and then switches to that
// page, so the labels that become visible are already filled.
void UIOpenServerLayer1::InitServerLayer(int ownRank, int ownValue, double endTime, bool secondPage) {
    if (engine::LabelTTF* rank = getOwnRank(secondPage)) {
        DBManager* db = DBManager::getInstance();
        // Ranks count from 1. Zero or a negative rank shows language text 411 instead of a number,
        // or an empty text when there is no database.
        rank->setString(ownRank >= 1 ? std::to_string(ownRank) : (db ? db->queryLanguage(411) : ""));
    }
    if (engine::LabelTTF* value = getOwnValue(secondPage))
        value->setString(std::to_string(ownValue));
    if (m_pOSL1Label1)
        m_pOSL1Label1->setString(Utils::getTimeStr_date(endTime));
    setOSL1Node(secondPage);
}

// Shows one of the two page nodes and highlights the matching button. Both sides are set on every
// call, so the result doesn't depend on which page was shown before.
void UIOpenServerLayer1::setOSL1Node(bool secondPage) {
    if (m_pOSL1Node1)
        m_pOSL1Node1->setVisible(!secondPage);
    if (m_pOSL1Node2)
        m_pOSL1Node2->setVisible(secondPage);
    if (m_pOSL1Btn1)
        m_pOSL1Btn1->setHighlighted(!secondPage);
    if (m_pOSL1Btn2)
        m_pOSL1Btn2->setHighlighted(secondPage);
}

void UIOpenServerLayer1::topScrollView() {
    if (m_pOpenServerLayer1Scroll)
        m_pOpenServerLayer1Scroll->topContent();
}

// ---- layouts 2 and 3 ----

template <class W, class Content, std::size_t Slots>
void OpenServerRankingLayer<W, Content, Slots>::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The slots are reset before anything else, so the texts stored in the layout don't show until
    // real entries arrive.
    clearData();
    if (m_pScroll)
        m_pScroll->setDirection(engine::ScrollViewDirection::Vertical);
    InitUIScrollOpenServerLayer();
}

template <class W, class Content, std::size_t Slots>
void OpenServerRankingLayer<W, Content, Slots>::clearData() {
    DBManager* db = DBManager::getInstance();
    // Language text 100114 is looked up once and used as the name in each slot without an entry.
    const std::string empty = db ? db->queryLanguage(100114) : "";
    for (std::size_t i = 0; i < Slots; ++i) {
        // Replaces the tag left by an earlier entry, so a cleared slot no longer carries it.
        if (m_arrButtons[i])
            m_arrButtons[i]->setTag(-1);
        if (m_arrNames[i])
            m_arrNames[i]->setString(empty);
        if (m_arrValues[i])
            m_arrValues[i]->setString("");
        // The remaining nodes differ between the two layouts, so each clears its own in
        // clearSlot(). The array nodes may be null, which is why each one is tested.
        clearSlot(i);
    }
}

template <class W, class Content, std::size_t Slots>
void OpenServerRankingLayer<W, Content, Slots>::clearSlot(std::size_t) {}

template <class W, class Content, std::size_t Slots>
void OpenServerRankingLayer<W, Content, Slots>::releaseLayer() {
    // Empties the slots and removes the goal rows but keeps the content view, so the layer can be
    // filled again without loading its layout a second time.
    clearData();
    if (m_pContent && m_pContent->getBars())
        m_pContent->getBars()->removeAllChildren();
}

template <class W, class Content, std::size_t Slots>
void OpenServerRankingLayer<W, Content, Slots>::InitUIScrollOpenServerLayer() {
    // Layout 2 owns its content view's buttons; layout 3's loads before it has a logic.
    engine::Ref* owner =
        std::is_same<Content, UIScrollOpenServerLayer2>::value ? static_cast<W*>(this) : nullptr;
    // If loading fails or gives another type, m_pContent is left unset. The methods below test it
    // and then do nothing or return null.
    auto* content = dynamic_cast<Content*>(CCBLoader::GetMe()->GetNode(Content::kLayoutPath, owner));
    if (!content)
        return;
    m_pContent = content;
    // The content view becomes the scroll view's container, so its size decides how far the list
    // can scroll.
    if (m_pScroll)
        m_pScroll->setContainer(content);
}

template <class W, class Content, std::size_t Slots>
void OpenServerRankingLayer<W, Content, Slots>::InitScrollView() {
    if (!m_pScroll || !m_pContent)
        return;
    // The width is that of the visible area, which leaves only vertical scrolling. The height is
    // whatever updatelayout() last gave the content view, so a call made before it uses an old
    // height.
    m_pScroll->setContentSize(
        engine::Size(m_pScroll->getViewSize().width, m_pContent->getContentSize().height));
    // Moving to the top comes after the resize, because the top position depends on the content
    // height.
    m_pScroll->topContent();
    m_pScroll->setHideEvent(true);
}

template <class W, class Content, std::size_t Slots>
UIScrollOpenServerBar* OpenServerRankingLayer<W, Content, Slots>::createUIScrollOpenServerBar() {
    // Returns null when the content view or its list is missing, or when the row fails to load, so
    // callers must test the result.
    engine::Node* bars = m_pContent ? m_pContent->getBars() : nullptr;
    if (!bars)
        return nullptr;
    // The current logic is handed to the loader as the row's owner, so setLogic() has to come
    // first.
    auto* bar = dynamic_cast<UIScrollOpenServerBar*>(
        CCBLoader::GetMe()->GetNode(UIScrollOpenServerBar::kLayoutPath, this->m_pLogic));
    // The new row is only appended. It gets no tag, claim target or position here; the caller sets
    // the first two, and updatelayout() places it.
    if (bar)
        bars->addChild(bar);
    return bar;
}

template <class W, class Content, std::size_t Slots>
UIScrollOpenServerBar* OpenServerRankingLayer<W, Content, Slots>::getUIScrollOpenServerBar(int index) const {
    engine::Node* bars = m_pContent ? m_pContent->getBars() : nullptr;
    // Finds a row by tag and not by its place in the list, so it works only for rows that the
    // caller has tagged with their index.
    return bars ? dynamic_cast<UIScrollOpenServerBar*>(bars->getChildByTag(index)) : nullptr;
}

// The template bodies are in this source file, so other sources can link to them only through
// these two instantiations. They must come after the member definitions above. The last argument
// is the number of ranked slots: four here, three below.
template class OpenServerRankingLayer<UIOpenServerLayer2, UIScrollOpenServerLayer2, 4>;
template class OpenServerRankingLayer<UIOpenServerLayer3, UIScrollOpenServerLayer3, 3>;

const UILayoutMembers<UIOpenServerLayer2>& UIOpenServerLayer2::layoutMembers() {
    using W = UIOpenServerLayer2;
    // The array index in each line ties a node to its slot, and a slot's button, name, value,
    // avatar and block must all use the same index. Slot 0 is the node numbered 1.
    static const UILayoutMembers<W> rows = {
        openserver::inheritedElement<W, &W::m_arrButtons, 0>("OSL2Node1Btn"),
        openserver::inheritedElement<W, &W::m_arrButtons, 1>("OSL2Node2Btn"),
        openserver::inheritedElement<W, &W::m_arrButtons, 2>("OSL2Node3Btn"),
        openserver::inheritedElement<W, &W::m_arrButtons, 3>("OSL2Node4Btn"),
        openserver::inheritedElement<W, &W::m_arrNames, 0>("OSL2Node1Name"),
        openserver::inheritedElement<W, &W::m_arrNames, 1>("OSL2Node2Name"),
        openserver::inheritedElement<W, &W::m_arrNames, 2>("OSL2Node3Name"),
        openserver::inheritedElement<W, &W::m_arrNames, 3>("OSL2Node4Name"),
        openserver::inheritedElement<W, &W::m_arrValues, 0>("OSL2Node1Label1"),
        openserver::inheritedElement<W, &W::m_arrValues, 1>("OSL2Node2Label1"),
        openserver::inheritedElement<W, &W::m_arrValues, 2>("OSL2Node3Label1"),
        openserver::inheritedElement<W, &W::m_arrValues, 3>("OSL2Node4Label1"),
        openserver::inheritedElement<W, &W::m_arrAvatars, 0>("OSL2Node1Avatar"),
        openserver::inheritedElement<W, &W::m_arrAvatars, 1>("OSL2Node2Avatar"),
        openserver::inheritedElement<W, &W::m_arrAvatars, 2>("OSL2Node3Avatar"),
        openserver::inheritedElement<W, &W::m_arrAvatars, 3>("OSL2Node4Avatar"),
        openserver::inheritedElement<W, &W::m_arrBlocks, 0>("OpenServerLayer2Node1"),
        openserver::inheritedElement<W, &W::m_arrBlocks, 1>("OpenServerLayer2Node2"),
        openserver::inheritedElement<W, &W::m_arrBlocks, 2>("OpenServerLayer2Node3"),
        openserver::inheritedElement<W, &W::m_arrBlocks, 3>("OpenServerLayer2Node4"),
        openserver::inheritedMember<W, &W::m_pScroll>("OpenServerLayer2Scroll"),
    };
    return rows;
}

const UILayoutButtons<UIOpenServerLayer2>& UIOpenServerLayer2::layoutButtons() {
    static const UILayoutButtons<UIOpenServerLayer2> rows = {
        UI_BUTTON(UIOpenServerLayer2, OSL2Node1Btn), UI_BUTTON(UIOpenServerLayer2, OSL2Node2Btn),
        UI_BUTTON(UIOpenServerLayer2, OSL2Node3Btn), UI_BUTTON(UIOpenServerLayer2, OSL2Node4Btn)};
    return rows;
}

// Sends all slot buttons of a layer to one handler in the logic, which has to use the sender to
// tell the slots apart. Without a logic, a press is ignored.
#define OPEN_SERVER_SLOT_BUTTON(W, Name, Handler)                                                            \
    void W::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event) {                  \
        if (m_pLogic)                                                                                        \
            m_pLogic->onClickButtonCallBack_##Handler(sender, event);                                        \
    }
OPEN_SERVER_SLOT_BUTTON(UIOpenServerLayer2, OSL2Node1Btn, OSL2NodeBtn)
OPEN_SERVER_SLOT_BUTTON(UIOpenServerLayer2, OSL2Node2Btn, OSL2NodeBtn)
OPEN_SERVER_SLOT_BUTTON(UIOpenServerLayer2, OSL2Node3Btn, OSL2NodeBtn)
OPEN_SERVER_SLOT_BUTTON(UIOpenServerLayer2, OSL2Node4Btn, OSL2NodeBtn)
OPEN_SERVER_SLOT_BUTTON(UIOpenServerLayer3, OSL1Node1Btn, OSL1NodeBtn)
OPEN_SERVER_SLOT_BUTTON(UIOpenServerLayer3, OSL3Node2Btn, OSL1NodeBtn)
OPEN_SERVER_SLOT_BUTTON(UIOpenServerLayer3, OSL3Node3Btn, OSL1NodeBtn)
#undef OPEN_SERVER_SLOT_BUTTON

void UIOpenServerLayer2::clearSlot(std::size_t i) {
    if (engine::Sprite* holder = m_arrAvatars[i].get()) {
        // The avatar is held as children of this node, so they are removed as well as hidden;
        // otherwise the next one would be added on top of the old.
        holder->removeAllChildren();
        holder->setVisible(false);
    }
}

const UILayoutMembers<UIOpenServerLayer3>& UIOpenServerLayer3::layoutMembers() {
    using W = UIOpenServerLayer3;
    // Slot 0 uses names that begin with OSL1 while the others begin with OSL3. The lookup goes by
    // these exact strings, so they can't be made uniform here alone.
    static const UILayoutMembers<W> rows = {
        openserver::inheritedElement<W, &W::m_arrButtons, 0>("OSL1Node1Btn"),
        openserver::inheritedElement<W, &W::m_arrButtons, 1>("OSL3Node2Btn"),
        openserver::inheritedElement<W, &W::m_arrButtons, 2>("OSL3Node3Btn"),
        openserver::inheritedElement<W, &W::m_arrNames, 0>("OSL1Node1Name"),
        openserver::inheritedElement<W, &W::m_arrNames, 1>("OSL3Node2Name"),
        openserver::inheritedElement<W, &W::m_arrNames, 2>("OSL3Node3Name"),
        openserver::inheritedElement<W, &W::m_arrValues, 0>("OSL1Node1Label1"),
        openserver::inheritedElement<W, &W::m_arrValues, 1>("OSL3Node2Label1"),
        openserver::inheritedElement<W, &W::m_arrValues, 2>("OSL3Node3Label1"),
        openserver::inheritedElement<W, &W::m_arrAvatars, 0>("OSL1Node1Avatar"),
        openserver::inheritedElement<W, &W::m_arrAvatars, 1>("OSL3Node2Avatar"),
        openserver::inheritedElement<W, &W::m_arrAvatars, 2>("OSL3Node3Avatar"),
        uiElement<&W::m_arrFlags, 0>("OSL1Node1Flag"),
        uiElement<&W::m_arrFlags, 1>("OSL3Node2Flag"),
        uiElement<&W::m_arrFlags, 2>("OSL3Node3Flag"),
        uiElement<&W::m_arrSecondValues, 0>("OSL1Node1Label2"),
        uiElement<&W::m_arrSecondValues, 1>("OSL3Node2Label2"),
        uiElement<&W::m_arrSecondValues, 2>("OSL3Node3Label2"),
        openserver::inheritedElement<W, &W::m_arrBlocks, 0>("OpenServerLayer3Node1"),
        openserver::inheritedElement<W, &W::m_arrBlocks, 1>("OpenServerLayer3Node2"),
        openserver::inheritedElement<W, &W::m_arrBlocks, 2>("OpenServerLayer3Node3"),
        openserver::inheritedMember<W, &W::m_pScroll>("OpenServerLayer3Scroll"),
    };
    return rows;
}

const UILayoutButtons<UIOpenServerLayer3>& UIOpenServerLayer3::layoutButtons() {
    static const UILayoutButtons<UIOpenServerLayer3> rows = {UI_BUTTON(UIOpenServerLayer3, OSL1Node1Btn),
                                                             UI_BUTTON(UIOpenServerLayer3, OSL3Node2Btn),
                                                             UI_BUTTON(UIOpenServerLayer3, OSL3Node3Btn)};
    return rows;
}

void UIOpenServerLayer3::clearSlot(std::size_t i) {
    // Here the avatar node is only hidden and its children are kept, unlike in layout 2. The flag
    // and the second value exist only in this layout.
    if (m_arrAvatars[i])
        m_arrAvatars[i]->setVisible(false);
    if (m_arrFlags[i])
        m_arrFlags[i]->setVisible(false);
    if (m_arrSecondValues[i])
        m_arrSecondValues[i]->setString("");
}

// ---- the window ----

UIOpenServerActivity::~UIOpenServerActivity() {
    // Tells the logic that the window is going, so that it doesn't keep using it. After
    // detachLogic() the pointer is null and no call is made.
    if (m_pLogic)
        m_pLogic->forgetWindow(this);
}

const UILayoutMembers<UIOpenServerActivity>& UIOpenServerActivity::layoutMembers() {
    using W = UIOpenServerActivity;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIOpenServerActivityBtn>("UIOpenServerActivityBtn"),
        uiMember<&W::m_pUIScrollOpenServerActivity01>("UIScrollOpenServerActivity01"),
        uiMember<&W::m_pUILayer1>("UILayer1"),
        uiMember<&W::m_pUILayer2>("UILayer2"),
        uiMember<&W::m_pUILayer3>("UILayer3"),
    };
    return rows;
}

const UILayoutButtons<UIOpenServerActivity>& UIOpenServerActivity::layoutButtons() {
    static const UILayoutButtons<UIOpenServerActivity> rows = {
        UI_BUTTON(UIOpenServerActivity, UIOpenServerActivityBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIOpenServerActivity, UIOpenServerActivityBtn)

void UIOpenServerActivity::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_pUIScrollOpenServerActivity01)
        m_pUIScrollOpenServerActivity01->setDirection(engine::ScrollViewDirection::Vertical);
    // All three layers start hidden, and none appears until setUIOpenServerLayer() picks one.
    if (m_pUILayer1)
        m_pUILayer1->setVisible(false);
    if (m_pUILayer2)
        m_pUILayer2->setVisible(false);
    if (m_pUILayer3)
        m_pUILayer3->setVisible(false);
}

void UIOpenServerActivity::setUIOpenServerActivityLogic(UIOpenServerActivityLogic* logic) {
    // Null is ignored here, so an existing logic stays in place; detachLogic() is the way to clear
    // it.
    if (!logic)
        return;
    // The window and its layers each hold their own pointer to the logic, so they must be changed
    // together, here and in detachLogic().
    m_pLogic = logic;
    if (m_pUILayer1)
        m_pUILayer1->setLogic(logic);
    if (m_pUILayer2)
        m_pUILayer2->setLogic(logic);
    if (m_pUILayer3)
        m_pUILayer3->setLogic(logic);
}

void UIOpenServerActivity::detachLogic() {
    // Clears the pointer in the window and in each layer, so that later slot presses and the
    // destructor no longer reach the logic.
    m_pLogic = nullptr;
    if (m_pUILayer1)
        m_pUILayer1->setLogic(nullptr);
    if (m_pUILayer2)
        m_pUILayer2->setLogic(nullptr);
    if (m_pUILayer3)
        m_pUILayer3->setLogic(nullptr);
}

// Shows layer 0, 1 or 2 and hides the other two; any other number hides all three. Fill the layer
// first, since showing it also fixes its scroll range.
void UIOpenServerActivity::setUIOpenServerLayer(int which) {
    if (m_pUILayer1)
        m_pUILayer1->setVisible(which == 0);
    if (m_pUILayer2)
        m_pUILayer2->setVisible(which == 1);
    if (m_pUILayer3)
        m_pUILayer3->setVisible(which == 2);
    // The ranking has a fixed height and only needs to go back to the top. The other two layers
    // also take on the current height of their goals view, which changes with the number of rows.
    if (which == 0 && m_pUILayer1)
        m_pUILayer1->topScrollView();
    if (which == 1 && m_pUILayer2)
        m_pUILayer2->InitScrollView();
    if (which == 2 && m_pUILayer3)
        m_pUILayer3->InitScrollView();
    // The outer scroll view is shared by the layers, so it returns to the top on each switch
    // instead of keeping the last layer's offset.
    if (m_pUIScrollOpenServerActivity01)
        m_pUIScrollOpenServerActivity01->topContent();
}
