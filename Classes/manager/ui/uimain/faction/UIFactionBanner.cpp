/*
 * Loads the banner window and its rules popup over the HUD, fills them and takes them down again.
 * The header texts come from the server message, while the rows come from the banner array in
 * DataManager, which therefore has to be filled before InitUIFactionBanner reloads the table. The
 * table asks the window, which forwards to the logic, and the logic fills reused rows that then
 * count down by themselves. Touching a row looks its banner up by scene id, starts the walk and
 * releases everything. After a release the next InitUIFactionBanner finds no banner view and runs
 * init again.
 */
#include "manager/ui/uimain/faction/UIFactionBanner.h"

#include <string>

#include "Packets/Faction/GCFactionFlagUI.h"
#include "common/UIWindow/ReportingCall.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/faction/FactionDB.h"
#include "data/faction/FactionTool.h"
#include "db/DBManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/TableViewCellLoader.h"
#include "manager/ui/UIMain_0316.h"

UI_LAYOUT_CREATE(UIScrollBannerList)
UI_LAYOUT_CREATE(UIFactionBanner)
UI_LAYOUT_CREATE(UIFactionBannerRule)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionBannerLogic";

// For example, 12 gives "+12%" with the sign asked for, as in the header bonuses, and "12%"
// without it, as in the rows.
std::string percent(int value, bool sign) {
    return (sign ? "+" : "") + std::to_string(value) + "%";
}

BHFlagItem* bannerAt(unsigned int index) {
    engine::Array* banners = DataManager::getInstance()->getBHFlagDataList();
    // Null stands for a missing array, an index past its end or an object of another type, so
    // callers need just one test.
    return banners && index < banners->count() ? dynamic_cast<BHFlagItem*>(banners->objectAtIndex(index))
                                               : nullptr;
}

UIScrollBannerList* rowOf(engine::TableViewCell* cell) {
    // A null cell passes through the cast as null, so this can be called on whatever the table
    // hands over.
    auto* holder = dynamic_cast<UIScrollBannerListTableViewCell*>(cell);
    return holder ? holder->getContent() : nullptr;
}

// Hides, detaches and forgets a loaded view.
template <class View> void dropView(engine::RefPtr<View>& view) {
    // A view without a parent is not on screen and only loses its reference. The reference is let
    // go last because it keeps the view alive while it is being hidden and detached.
    if (view && view->getParent()) {
        view->setIsClickAndVisible(false, true);
        view->removeFromParent();
    }
    view.reset();
}

} // namespace

// ---- the row ----

UIScrollBannerList::~UIScrollBannerList() {
    // Takes the scheduled step away with the row.
    endDownTime();
}

const UILayoutMembers<UIScrollBannerList>& UIScrollBannerList::layoutMembers() {
    using W = UIScrollBannerList;
    // The array elements are named by the Label enum, so the layout's txt01 to txt05 follow its
    // order from Map to Time. Reordering the enum is harmless here, as the names move with it.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIScrollBannerListBtn01>("UIScrollBannerListBtn01"),
        uiElement<&W::m_labels, Map>("UIScrollBannerListtxt01"),
        uiElement<&W::m_labels, Name>("UIScrollBannerListtxt02"),
        uiElement<&W::m_labels, Value>("UIScrollBannerListtxt03"),
        uiElement<&W::m_labels, Percent>("UIScrollBannerListtxt04"),
        uiElement<&W::m_labels, Time>("UIScrollBannerListtxt05"),
    };
    return rows;
}

const UILayoutButtons<UIScrollBannerList>& UIScrollBannerList::layoutButtons() {
    static const UILayoutButtons<UIScrollBannerList> rows = {
        UI_BUTTON(UIScrollBannerList, UIScrollBannerListBtn01)};
    return rows;
}

engine::LabelTTF* UIScrollBannerList::getLabel(int label) const {
    // LabelCount itself is out of range and gives null, as a negative index does.
    return label >= 0 && label < LabelCount ? m_labels[label].get() : nullptr;
}

void UIScrollBannerList::showTime() {
    uiset::text(m_labels[Time].get(), Utils::getTimeStr(m_nSeconds));
}

void UIScrollBannerList::beginDownTime(int seconds) {
    // A negative time counts as none: the row shows zero and no step is scheduled.
    m_nSeconds = seconds > 0 ? seconds : 0;
    showTime();
    // With 3 seconds the row shows 3 at once, then 2, 1 and 0 on the next three steps, and the
    // third step ends the countdown. This method does not stop an earlier countdown when given
    // zero, so a reused row has to call endDownTime first.
    if (m_nSeconds > 0)
        schedule(&UIScrollBannerList::downTime, 1.0f);
}

void UIScrollBannerList::downTime(float) {
    // Each call takes off exactly one second; the elapsed time passed in is not used.
    m_nSeconds -= 1;
    showTime();
    if (m_nSeconds < 1)
        endDownTime();
}

void UIScrollBannerList::endDownTime() {
    m_nSeconds = 0;
    unschedule(&UIScrollBannerList::downTime);
}

// ---- the banner view ----

UIFactionBanner::~UIFactionBanner() {
    // The table must not ask a window that is going.
    if (m_pUIFBScrollView) {
        m_pUIFBScrollView->setDataSource(nullptr);
        m_pUIFBScrollView->setDelegate(nullptr);
    }
}

const UILayoutMembers<UIFactionBanner>& UIFactionBanner::layoutMembers() {
    using W = UIFactionBanner;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIFactionBannerFlag>("UIFactionBannerFlag"),
        uiElement<&W::m_labels, Name>("UIFactionBannerName"),
        uiElement<&W::m_labels, Level>("UIFactionBannerLevel"),
        uiElement<&W::m_labels, Attack>("UIFactionBannerAttack"),
        uiElement<&W::m_labels, Defence>("UIFactionBannerDefence"),
        uiElement<&W::m_labels, Hp>("UIFactionBannerHp"),
        uiElement<&W::m_labels, Attack01>("UIFactionBannerAttack01"),
        uiElement<&W::m_labels, Defence01>("UIFactionBannerDefence01"),
        uiElement<&W::m_labels, Hp01>("UIFactionBannerHp01"),
        uiMember<&W::m_pUIFBDescriptionBtn>("UIFBDescriptionBtn"),
        uiMember<&W::m_pUIFBScrollView>("UIFBScrollView"),
        uiMember<&W::m_pUIFactionBannerCloseBtn>("UIFactionBannerCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIFactionBanner>& UIFactionBanner::layoutButtons() {
    static const UILayoutButtons<UIFactionBanner> rows = {
        UI_BUTTON(UIFactionBanner, UIFBDescriptionBtn), UI_BUTTON(UIFactionBanner, UIFactionBannerCloseBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIFactionBanner, UIFBDescriptionBtn)
UI_FORWARD_BUTTON(UIFactionBanner, UIFactionBannerCloseBtn)

void UIFactionBanner::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Without a table there is nothing to connect, and the rest of the window still works.
    if (!m_pUIFBScrollView)
        return;
    // The window, not the logic, is the table's source and delegate. It can be set before a logic
    // is known, and setUIFactionBannerLogic later directs the table's questions on to the logic.
    m_pUIFBScrollView->setDataSource(this);
    m_pUIFBScrollView->setDelegate(this);
    m_pUIFBScrollView->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
}

void UIFactionBanner::setUIFactionBannerLogic(UIFactionBannerLogic* logic) {
    if (!logic)
        return;
    // Both targets are set together: m_pLogic serves the forwarded buttons and the table
    // forwarding serves the rows.
    m_pLogic = logic;
    forwardTableTo(logic);
}

engine::LabelTTF* UIFactionBanner::getLabel(int label) const {
    return label >= 0 && label < LabelCount ? m_labels[label].get() : nullptr;
}

// ---- the rules popup ----

const UILayoutMembers<UIFactionBannerRule>& UIFactionBannerRule::layoutMembers() {
    using W = UIFactionBannerRule;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIFactionBannerRuleCloseBtn>("UIFactionBannerRuleCloseBtn"),
        uiMember<&W::m_pUIFactionBannerRuleTxt>("UIFactionBannerRuleTxt"),
    };
    return rows;
}

const UILayoutButtons<UIFactionBannerRule>& UIFactionBannerRule::layoutButtons() {
    static const UILayoutButtons<UIFactionBannerRule> rows = {
        UI_BUTTON(UIFactionBannerRule, UIFactionBannerRuleCloseBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIFactionBannerRule, UIFactionBannerRuleCloseBtn)

// ---- the logic ----

UIFactionBannerLogic* UIFactionBannerLogic::createUIFactionBannerLogic() {
    UIFactionBannerLogic* logic = engine::createRefWith<UIFactionBannerLogic>(engine::noInit);
    logic->init();
    return logic;
}

UIFactionBannerLogic::~UIFactionBannerLogic() {
    // The HUD holds the views as its children, so dropping the references alone would leave them
    // on screen, still pointing at this logic.
    dropView(m_pRule);
    dropView(m_pBanner);
}

bool UIFactionBannerLogic::init() {
    // Runs before the early return, so the guild pictures are requested on each init, even when
    // the views are already there.
    FactionTool::loadFactionRes();
    if (m_pBanner)
        return true;
    UIMain_0316* hud = UIMain_0316::getInstance();
    // Without a HUD the views have no parent to go to. The result is still true and m_pBanner
    // stays null, which makes InitUIFactionBanner try again.
    if (!hud)
        return true;
    auto place = [&](auto& slot, const char* layout) {
        using View = std::remove_pointer_t<decltype(slot.get())>;
        // The view type is taken from the slot, so one lambda serves both layouts. A layout that
        // fails to load, or has another type, leaves its slot null; users of m_pBanner and m_pRule
        // test for that.
        auto* view = dynamic_cast<View*>(CCBLoader::GetMe()->GetNode(layout, this));
        if (!view) {
            engine::logAt(engine::LogLevel::Warning, "banner layout %s did not load", layout);
            return;
        }
        slot = view;
        // Added to the HUD before centring, which needs a parent to centre in. The view is hidden
        // at the end and waits there until it is asked for.
        hud->addChild(view);
        view->setUIFactionBannerLogic(this);
        view->centerToParentWindow();
        view->setIsClickAndVisible(false, true);
    };
    place(m_pBanner, UIFactionBanner::kLayoutPath);
    place(m_pRule, UIFactionBannerRule::kLayoutPath);
    return true;
}

void UIFactionBannerLogic::InitUIFactionBanner(const Packets::GCFactionFlagUI* message) {
    // Covers the first opening without a HUD as well as a reopening after releaseUI, which drops
    // both views.
    if (!m_pBanner)
        init();
    if (!message || !m_pBanner)
        return;
    const BHFlagDB flag = message->m_flagDB;
    uiset::text(m_pBanner->getLabel(UIFactionBanner::Name), flag.m_strFlagName);
    uiset::text(m_pBanner->getLabel(UIFactionBanner::Level), std::to_string(flag.m_nFlagValue));
    // The order must match the enum from Attack to Hp01, because the loop adds the index to
    // Attack. Attack is 2, so the first bonus goes to label 2, the fourth to label 5 (Attack01)
    // and the sixth to label 7 (Hp01).
    const int bonuses[] = {flag.m_nBonus1, flag.m_nBonus2, flag.m_nBonus3,
                           flag.m_nBonus4, flag.m_nBonus5, flag.m_nBonus6};
    for (int i = 0; i < 6; ++i)
        uiset::text(m_pBanner->getLabel(UIFactionBanner::Attack + i), percent(bonuses[i], true));
    if (CustomTableView* table = m_pBanner->getTable())
        table->updateViewContent(true);
    // Shown last, when header and rows already hold the new values.
    m_pBanner->setIsClickAndVisible(true, true);
}

void UIFactionBannerLogic::clearData() {
    DataManager::getInstance()->removeAllBHFlagData();
    FactionTool::disposeFactionRes();
}

void UIFactionBannerLogic::releaseUI() {
    // Data goes first, then the popup, then the window. Pointers to banner items must not be used
    // after this call.
    clearData();
    dropView(m_pRule);
    dropView(m_pBanner);
}

engine::Size UIFactionBannerLogic::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

unsigned int UIFactionBannerLogic::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* banners = DataManager::getInstance()->getBHFlagDataList();
    // A missing array counts as an empty list.
    return banners ? static_cast<unsigned int>(banners->count()) : 0;
}

engine::TableViewCell* UIFactionBannerLogic::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    return reportingCall<engine::TableViewCell*>(kSource, __LINE__, "tableCellAtIndex", nullptr, [&] {
        // A cell that scrolled out is reused when the table has one; otherwise a new cell is made
        // around a freshly loaded row.
        engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
        if (!cell)
            cell = UIScrollBannerListTableViewCell::create(dynamic_cast<UIScrollBannerList*>(
                TableViewCellLoader::GetNode(TABLEVIEWCELL_BANNERLIST, this)));
        UIScrollBannerList* row = rowOf(cell);
        // A cell whose content is not a banner row goes back unfilled.
        if (!row)
            return cell;
        // A reused row stops the countdown of the banner it showed.
        row->endDownTime();
        const BHFlagItem* banner = bannerAt(idx);
        // Set both ways, since a reused row may have been hidden for an index that had no banner.
        row->setVisible(banner != nullptr);
        if (!banner)
            return cell;
        // The touch handler finds the banner again by this id, not by the row's index.
        row->setSceneID(banner->m_nSceneID);
        // The button is hidden but still needed: tableCellTouched passes it on as the handle to
        // its row.
        if (engine::ControlButton* button = row->getButton())
            button->setVisible(false);
        uiset::text(row->getLabel(UIScrollBannerList::Map),
                    DBManager::getInstance()->queryMapName(banner->m_nSceneID));
        uiset::text(row->getLabel(UIScrollBannerList::Name), banner->m_strName);
        uiset::text(row->getLabel(UIScrollBannerList::Value), std::to_string(banner->m_nValue2));
        uiset::text(row->getLabel(UIScrollBannerList::Percent), percent(banner->m_nPercent, false));
        // Starts from the time left as stored in the banner item, so a row scrolled back into view
        // begins again at that stored value.
        row->beginDownTime(banner->m_nLeftTime);
        return cell;
    });
}

void UIFactionBannerLogic::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    // The touch goes through the button because the callback takes a node and looks for the row in
    // its parent.
    if (UIScrollBannerList* row = rowOf(cell))
        onClickFactionFlagCallback(row->getButton(), 0);
}

void UIFactionBannerLogic::onClickFactionFlagCallback(engine::Node* node, int) {
    // The button must stay a direct child of the row; with another node between them the cast
    // gives null and the touch does nothing.
    auto* row = node ? dynamic_cast<UIScrollBannerList*>(node->getParent()) : nullptr;
    if (!row)
        return;
    const BHFlagItem* banner = DataManager::getInstance()->getBHFlagData(row->getSceneID());
    if (!banner)
        return;
    // The walk is started before the release, because releaseUI empties the array this banner
    // belongs to.
    CustomLabelLinkManage::getInstance()->linkHandler(banner->m_nPosX, banner->m_nPosY, banner->m_nSceneID,
                                                      kNoTarget);
    releaseUI();
}

void UIFactionBannerLogic::onClickButtonCallBack_UIFBDescriptionBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pRule)
        m_pRule->setIsClickAndVisible(true, true);
}

void UIFactionBannerLogic::onClickButtonCallBack_UIFactionBannerRuleCloseBtn(engine::Ref*,
                                                                             engine::ControlEvent) {
    // Only hides the popup, so it can be shown again without loading. Closing the banner window is
    // what removes both.
    if (m_pRule)
        m_pRule->setIsClickAndVisible(false, true);
}
