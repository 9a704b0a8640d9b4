/*
 * Owns the single HUD layer and passes its life-cycle, touch and button calls on to a UIMainLogic
 * object. getInstance loads the layout, during which the loader binds members and selectors
 * through the tables here, and creates the logic only afterwards; every forwarding method
 * therefore tests the logic pointer. The rest manages the task track: a vector of row nodes kept
 * in step with the children of a scroll container, whose content size, row positions and scroll
 * offset are all computed from row height. Row contents are reached through the UIMainTaskTrackRow
 * interface.
 */
#include "manager/ui/UIMain_0316.h"

#include <algorithm>

#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/UIMainLogic.h"

UI_LAYOUT_CREATE(UIMain_0316)

namespace {
UIMain_0316* s_pUIMain = nullptr;

// A member whose class is not built yet: nothing is bound, and a node the
// layout has there gets the wrong-class check line.
[[maybe_unused]] bool assignPending(UIMain_0316& /*layer*/, engine::Node* node) {
    return !node;
}
// Pending members report themselves as unbound whatever the layout holds.
[[maybe_unused]] bool pendingBound(const UIMain_0316& /*layer*/) {
    return false;
}

void logTimes(long first, long second, long third) {
    engine::log("loading iumain use times :%ld %ld %ld", first, second, third);
}

// Takes a null pointer without effect, so a node the layout lacks needs no test at the call.
template <class T> void setShown(const engine::RefPtr<T>& node, bool visible) {
    if (node)
        node->setVisible(visible);
}
} // namespace

const UILayoutMembers<UIMain_0316>& UIMain_0316::layoutMembers() {
// Expands one list entry into a table row: the entry's name is both the layout string and, after
// m_p, the member. KillFuctionmain is written out by hand because its layout name ends in a space,
// which stringizing a macro argument cannot yield.
#define UIMAIN_MEMBER_ROW(Name, Class) uiMember<&UIMain_0316::m_p##Name>(#Name),
#define UIMAIN_PENDING_ROW(Name, Class) UILayoutMember<UIMain_0316>{#Name, &assignPending, &pendingBound},
    static const UILayoutMembers<UIMain_0316> rows = {
        UIMAIN_MEMBERS(UIMAIN_MEMBER_ROW) uiMember<&UIMain_0316::m_pKillFuctionmain>("KillFuctionmain "),
        UIMAIN_PENDING_MEMBERS(UIMAIN_PENDING_ROW)};
#undef UIMAIN_MEMBER_ROW
#undef UIMAIN_PENDING_ROW
    return rows;
}

// Loads the HUD on first use. If the root is missing or of another class, null is returned and
// nothing is stored, so the next call tries again.
UIMain_0316* UIMain_0316::getInstance() {
    if (!s_pUIMain) {
        const long start = Utils::getMillisecondTime();
        engine::Node* root = CCBLoader::GetMe()->GetNode(kLayoutPath, nullptr);
        const long end = Utils::getMillisecondTime();
        logTimes(end - start, end, start);
        UIMain_0316* layer = dynamic_cast<UIMain_0316*>(root);
        if (!layer)
            return nullptr;
        // This reference belongs to the static pointer and is given back in purgeSharedUIMain.
        layer->retain();
        // Stored before initialisation, so that code run by initUIMainLayer which asks for the
        // instance gets this layer instead of loading a second one.
        s_pUIMain = layer;
        const long before = Utils::getMillisecondTime();
        layer->initUIMainLayer();
        const long after = Utils::getMillisecondTime();
        logTimes(after - before, before, after);
    }
    return s_pUIMain;
}

// Unlike getInstance this never loads, so callers must expect null before the first load and after
// a purge.
UIMain_0316* UIMain_0316::getExistingInstance() {
    return s_pUIMain;
}

// The static pointer is cleared first, so code run during removal no longer finds the layer
// through getExistingInstance. Leaving the parent and then releasing drops the parent's reference
// and the one taken in getInstance; a second call does nothing.
void UIMain_0316::purgeSharedUIMain() {
    UIMain_0316* layer = s_pUIMain;
    s_pUIMain = nullptr;
    if (!layer)
        return;
    layer->removeFromParent();
    layer->release();
}

UIMain_0316::UIMain_0316() = default;

UIMain_0316::~UIMain_0316() = default;

// Creates the logic once and then hands it to the PK rows, which is why the rows wait until it
// exists. Modes count from 0 while the nodes count from 1, so m_pPKStateNode3 gets mode 2.
void UIMain_0316::initUIMainLayer() {
    if (!m_pUIMainLogic)
        setUIMainLogic(UIMainLogic::create(this));
    if (!m_pUIMainLogic)
        return;
    PKStateNode* rows[] = {m_pPKStateNode1.get(), m_pPKStateNode2.get(), m_pPKStateNode3.get(),
                           m_pPKStateNode4.get()};
    for (int mode = 0; mode < 4; ++mode)
        if (rows[mode])
            rows[mode]->initView(mode, m_pUIMainLogic.get());
    m_pUIMainLogic->initUILayerGray();
}

// Null is ignored, so a logic object already set cannot be cleared this way.
void UIMain_0316::setUIMainLogic(UIMainLogic* logic) {
    if (logic)
        m_pUIMainLogic.reset(logic);
}

bool UIMain_0316::init() {
    if (!UIBaseLayer::init())
        return false;
    setTouchEnabled(true);
    return true;
}

void UIMain_0316::registerWithTouchDispatcher() {
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    if (dispatcher)
        dispatcher->addStandardDelegate(this, kTouchPriority);
}

// The base layer enters first, then the logic. An enter that comes before initUIMainLayer reaches
// the base alone.
void UIMain_0316::onEnter() {
    UIBaseLayer::onEnter();
    if (m_pUIMainLogic)
        m_pUIMainLogic->onEnter();
}

void UIMain_0316::onExit() {
    UIBaseLayer::onExit();
    if (m_pUIMainLogic)
        m_pUIMainLogic->onExit();
}

void UIMain_0316::ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) {
    UIBaseLayer::ccTouchesBegan(touches, event);
    if (m_pUIMainLogic)
        m_pUIMainLogic->ccTouchesBegan(touches, event);
}

void UIMain_0316::ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) {
    UIBaseLayer::ccTouchesMoved(touches, event);
    if (m_pUIMainLogic)
        m_pUIMainLogic->ccTouchesMoved(touches, event);
}

void UIMain_0316::ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) {
    UIBaseLayer::ccTouchesEnded(touches, event);
    if (m_pUIMainLogic)
        m_pUIMainLogic->ccTouchesEnded(touches, event);
}

// Refuses targets other than this layer, whose members are the ones the table describes.
bool UIMain_0316::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                            engine::Node* node) {
    if (target != this)
        return false;
    return uilayout::assignMember(*this, layoutMembers(), memberName, node);
}

// No menu item selectors are offered; the buttons are resolved as control selectors below.
engine::SelMenuHandler UIMain_0316::onResolveCCBCCMenuItemSelector(engine::Ref* /*target*/,
                                                                   const std::string& /*selectorName*/) {
    return nullptr;
}

namespace {
// Pairs a layout's selector text with its handler. The text is a separate list column, so it need
// not match the handler's name.
struct ButtonRow {
    const char* selector;
    void (UIMain_0316::*handler)(engine::Ref*, engine::ControlEvent);
};
#define UIMAIN_BUTTON_ROW(Name, Selector, Collapses) {Selector, &UIMain_0316::onClickButtonCallBack_##Name},
const ButtonRow kButtonRows[] = {UIMAIN_BUTTONS(UIMAIN_BUTTON_ROW)};
#undef UIMAIN_BUTTON_ROW
} // namespace

engine::SelControlHandler UIMain_0316::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                     const std::string& selectorName) {
    if (target != this)
        return nullptr;
    for (const ButtonRow& row : kButtonRows)
        if (selectorName == row.selector)
            return engine::controlSelector(row.handler);
    return nullptr;
}

// Generates one forwarding handler per list entry. Clicks are dropped while there is no logic.
// Entries flagged Collapses run closeAction before the logic's own handler, so that handler starts
// with the closing already requested.
#define UIMAIN_DEFINE_BUTTON(Name, Selector, Collapses)                                                      \
    void UIMain_0316::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event) {        \
        if (!m_pUIMainLogic)                                                                                 \
            return;                                                                                          \
        if (Collapses)                                                                                       \
            m_pUIMainLogic->closeAction();                                                                   \
        m_pUIMainLogic->onClickButtonCallBack_##Name(sender, event);                                         \
    }
UIMAIN_BUTTONS(UIMAIN_DEFINE_BUTTON)
#undef UIMAIN_DEFINE_BUTTON

void UIMain_0316::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    // Sets the starting state once the members are bound: the third and fourth message frames, the
    // buff panel and the skill texts start hidden, and the buff button is disabled.
    setShown(m_pmessagefram3Label, false);
    setShown(m_pmessagefram4Label, false);
    setShown(m_pmessagefram3, false);
    setShown(m_pmessagefram4, false);
    setShown(m_pPlayerBuff, false);
    if (m_pbuffbtn)
        m_pbuffbtn->setEnabled(false);
    // The chat strip's button answers at once, not only on release.
    if (m_pmessagefram3Btn)
        m_pmessagefram3Btn->addTargetWithActionForControlEvents(
            this, engine::controlSelector(&UIMain_0316::onClickButtonCallBack_messagefram3Btn),
            engine::kControlEventTouchDown | engine::kControlEventTouchDragInside |
                engine::kControlEventTouchDragOutside);
    // The track opens on the tasks side, with the mission button highlighted.
    setTrackLayer(true);
    setShown(m_pSkillTxt002, false);
    setShown(m_pSkillTxt001, false);
    setShown(m_pSkillTxt003, false);
    // The assistant button, the rise-order button, the newbie gift, the
    // online-reward countdown and the first-payment badge are of classes the
    // layout binds once they are built; the assistant node shows now.
    setShown(m_pUIAssistantBtnNode, true);
}

// Creates the holder on first request. It has the window's size and is anchored and placed at the
// window's centre, so icons inside it can use window coordinates when this layer sits at the
// origin.
engine::Node* UIMain_0316::getTipIconNode() {
    if (!m_pTipIconNode) {
        engine::Node* holder = engine::Node::create();
        if (!holder)
            return nullptr;
        const engine::Size size = engine::Director::getInstance()->getWinSize();
        holder->setContentSize(size);
        holder->setAnchorPoint(engine::Point(0.5f, 0.5f));
        holder->setPosition(engine::Point(size.width / 2, size.height / 2));
        addChild(holder);
        m_pTipIconNode = holder;
    }
    return m_pTipIconNode.get();
}

// Empties the holder but keeps it, so the node returned by getTipIconNode stays valid.
void UIMain_0316::removeAllTipIcon() {
    if (m_pTipIconNode)
        m_pTipIconNode->removeAllChildrenWithCleanup(true);
}

// Exactly one side shows at a time, and the two buttons' highlights mirror that choice.
void UIMain_0316::setTrackLayer(bool showTasks) {
    setShown(m_ptasklayer, showTasks);
    setShown(m_pteamlayer, !showTasks);
    if (m_pmissionbtn)
        m_pmissionbtn->setHighlighted(showTasks);
    if (m_pteambtn)
        m_pteambtn->setHighlighted(!showTasks);
}

// Bounds-checked access: any index outside the current rows gives null, and the row methods below
// rely on that.
engine::Node* UIMain_0316::getTaskTrackRow(int index) const {
    if (index < 0 || index >= getTaskTrackMax())
        return nullptr;
    return m_vecTaskTrack[index].get();
}

// Grows or shrinks the track to count rows, then updates the content size. Rows are not placed
// here; updateTaskTrackPositions does that from the content height, so it has to run after this.
void UIMain_0316::setTaskTrackNumber(int count) {
    engine::Node* container = m_ptasklayer ? m_ptasklayer->getContainer() : nullptr;
    if (!container) {
        engine::checkLine("Classes/manager/ui/UIMain_0316.cpp", "setTaskTrackNumber", __LINE__);
        return;
    }
    // A negative count would keep the removal loop going on an empty vector.
    count = std::max(count, 0);
    while (getTaskTrackMax() < count) {
        engine::Node* row = CCBLoader::GetMe()->GetNode(kTaskTrackPath, this);
        // A row that fails to load ends the growth, leaving fewer rows than asked instead of
        // looping forever.
        if (!row)
            break;
        // The z-order equals the row's index, so the container's child order matches the vector.
        // Growing from 2 to 4 rows adds children at 2 and 3.
        container->addChild(row, getTaskTrackMax());
        m_vecTaskTrack.emplace_back(row);
    }
    while (getTaskTrackMax() > count) {
        // Taken before pop_back, because afterwards the row count no longer includes the row whose
        // child must go.
        const int index = getTaskTrackMax() - 1;
        m_vecTaskTrack.pop_back();
        engine::Array* children = container->getChildren();
        engine::Node* child = children && static_cast<std::size_t>(index) < children->count()
                                  ? dynamic_cast<engine::Node*>(children->objectAtIndex(index))
                                  : nullptr;
        if (child)
            container->removeChild(child, true);
        else
            MyAssert("Classes/manager/ui/UIMain_0316", __LINE__, "setTaskTrackNumber", "pObject", "");
    }
    updateTaskTrackContentSize();
}

// A bad index yields null, and dynamic_cast passes null through, so the call then does nothing.
// The cast is needed because the row interface is not derived from Node.
void UIMain_0316::setTaskTrack(int index, int taskId, const std::string& first, const std::string& second) {
    if (auto* row = dynamic_cast<UIMainTaskTrackRow*>(getTaskTrackRow(index)))
        row->setTask(taskId, first, second);
}

// Rows stay in the track and merely lose their contents; setTaskTrackNumber changes how many there
// are.
void UIMain_0316::clearTaskTrack() {
    for (const auto& node : m_vecTaskTrack)
        if (auto* row = dynamic_cast<UIMainTaskTrackRow*>(node.get()))
            row->clearTask();
}

// Affects this row alone, so a caller moving the selection must also deselect the old row.
// Deselecting does not scroll.
void UIMain_0316::selectTaskTrack(int index, bool select) {
    engine::Node* node = getTaskTrackRow(index);
    if (!node)
        return;
    if (auto* row = dynamic_cast<UIMainTaskTrackRow*>(node))
        row->selectTask(select);
    if (select)
        selectTaskTrackOffset(index);
}

void UIMain_0316::selectTaskTrackOffset(int index) {
    engine::Node* row = getTaskTrackRow(index);
    if (!row || !m_ptasklayer)
        return;
    const float h = row->getContentSize().height;
    const float content = m_ptasklayer->getContentSize().height;
    const float view = m_ptasklayer->getViewSize().height;
    // Distance from the content's bottom to the bottom of this row, as row 0 is at the top.
    const float d = content - (index + 1) * h;
    // Rows lying wholly above the unscrolled view are brought to its top edge; others use offset
    // 0. With 6 rows of 50 and a view of 100, row 0 has d = 250 and offset -200, row 3 has d = 100
    // and offset -50, and row 4 has d = 50 and stays at 0.
    const engine::Point offset = view <= d ? engine::Point(0, -(d - (view - h))) : engine::Point(0, 0);
    // Stops a scroll still in progress so it does not compete with the new one.
    if (engine::Node* container = m_ptasklayer->getContainer())
        container->stopAllActions();
    m_ptasklayer->setContentOffset(offset, true);
}

void UIMain_0316::updateTaskTrackContentSize() {
    engine::Node* container = m_ptasklayer ? m_ptasklayer->getContainer() : nullptr;
    if (!container || container->getChildrenCount() == 0 || m_vecTaskTrack.empty())
        return;
    // The first row's size stands for all rows.
    const engine::Size row = m_vecTaskTrack.front()->getContentSize();
    // Content is never shorter than two rows, so a single row of 50 sits at y = 50, in the upper
    // half.
    const int rows = std::max(getTaskTrackMax(), 2);
    const engine::Size size(row.width, rows * row.height);
    const engine::Size old = m_ptasklayer->getContentSize();
    if (size.width == old.width && size.height == old.height)
        return;
    m_ptasklayer->setContentSize(size);
    // Offset at which the top two rows show. Five rows of 50 give -150, so after shrinking, an
    // offset of -200 is pulled back to -150.
    const float lowest = -(size.height - 2 * row.height);
    if (m_ptasklayer->getContentOffset().y < lowest)
        m_ptasklayer->setContentOffset(engine::Point(0, lowest), true);
}

// Stacks rows downwards from the content's top, keeping each x: a content height of 150 with rows
// of 50 gives y = 100, 50 and 0.
void UIMain_0316::updateTaskTrackPositions() {
    if (!m_ptasklayer)
        return;
    const float content = m_ptasklayer->getContentSize().height;
    for (int i = 0; i < getTaskTrackMax(); ++i) {
        engine::Node* row = m_vecTaskTrack[i].get();
        row->setPosition(
            engine::Point(row->getPosition().x, content - (i + 1) * row->getContentSize().height));
    }
}

// One answer serves every row, and either condition is enough to show the buttons. Rows added
// later keep their own state until this runs again.
void UIMain_0316::updateTaskTrackTeleportVisible() {
    const bool visible =
        DataManager::getInstance()->isShowCloudWithGuide() || StaticVariable::s_uTestModeLevel != 0;
    for (const auto& node : m_vecTaskTrack)
        if (auto* row = dynamic_cast<UIMainTaskTrackRow*>(node.get()))
            row->setTeleportVisible(visible);
}
