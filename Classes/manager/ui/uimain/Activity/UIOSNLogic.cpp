/*
 * Runs the open-server window from request to click. OpenUIOSN only sends a request;
 * InitUIServerActivity then rebuilds the entry list from OSData, picks the first entry and shows
 * the window, which init must have loaded before. A pick goes through selectOSNItem, which finds
 * the entry by the button's tag, gets its kind from the id and fills page 1 or hands over to
 * showBosses. Reward texts pass through parseRewards in all three displays. The boss page asks for
 * its states separately, and refrshBoss applies them to rows that are already built.
 */
#include "manager/ui/uimain/Activity/UIOSNLogic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/Event/EventInterface.h"
#include "common/UIWindow/ReportingCall.h"
#include "common/utils/Decimal.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/OpenServer/OSData.h"
#include "data/OpenServer/OpenServerPacket.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Activity/UIOSN.h"

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIOSNLogic";

// Unboxes the ids and states that travel as Ref pointers. A null or another type gives 0, since
// dynamic_cast then yields null.
int intOf(engine::Ref* object) {
    auto* boxed = dynamic_cast<engine::Integer*>(object);
    return boxed ? boxed->getValue() : 0;
}

// A whole decimal number, bounded; anything else reads as 0.
int boundedInt(const std::string& text) {
    // Lifts only the very lowest int, so -2147483648 becomes -2147483647 and the result can be
    // negated without overflow. Other values pass unchanged.
    return std::max(-INT_MAX, decimal::leading(text));
}

// Without a database the name is empty, so the caller still has a valid string to show.
std::string goodName(int id) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryGoodName(id) : std::string();
}

// The page's name, time text, description and duration.
template <class Page> void fillTexts(Page* page, const CST_CUIOSN& entry, const OSData& notice) {
    // Name and description come from the entry, while the other two texts come from the notice and
    // are therefore the same for all entries.
    uiset::text(page->getText(0), entry.m_strName);
    uiset::text(page->getText(1), notice.m_strNotice);
    uiset::text(page->getText(2), entry.m_strDescribe);
    uiset::text(page->getText(3), Utils::getTimeStr_date(notice.m_dNoticeValue));
}
} // namespace

// Reads "id*count" pieces separated by ";". For example "10*5;12*3" gives two valid items, id 10
// with count 5 and id 12 with count 3. The bool tells whether the piece could be read, and callers
// must test it before they use the reward.
std::vector<std::pair<bool, UIOSNLogic::Reward>> UIOSNLogic::parseRewards(const std::string& text) {
    std::vector<std::pair<bool, Reward>> items;
    std::vector<std::string> pieces;
    Utils::split(text, ";", pieces);
    for (const std::string& piece : pieces) {
        std::vector<std::string> parts;
        Utils::split(piece, "*", parts);
        if (parts.size() < 2) {
            // An unreadable piece keeps its place, so the rewards after it stay in their slots.
            // With "10*5;x;12*3", slot 1 is left hidden and 12 still lands in slot 2.
            items.push_back({false, Reward{}});
            continue;
        }
        // Parts after the second are ignored: "10*5*2" reads as id 10, count 5.
        items.push_back({true, Reward{boundedInt(parts[0]), boundedInt(parts[1])}});
    }
    return items;
}

// The result is autoreleased, so a caller that keeps it has to retain it. The window is not loaded
// here; that takes a separate call to init.
UIOSNLogic* UIOSNLogic::createUIOSNLogic() {
    auto* logic = new UIOSNLogic();
    logic->m_pListButtons = engine::Array::create();
    logic->autorelease();
    return logic;
}

UIOSNLogic::~UIOSNLogic() {
    if (m_pWindow) {
        // Detach comes first. Otherwise the window's destructor could call forgetWindow on a logic
        // that is already being destroyed.
        m_pWindow->detachLogic();
        if (m_pWindow->getParent())
            m_pWindow->removeFromParent();
    }
}

bool UIOSNLogic::init() {
    reportingCall(kSource, __LINE__, "init", false, [this] {
        // A second call keeps the loaded window and does not add another to the HUD.
        if (m_pWindow)
            return true;
        // The sheet's frames go into the cache before the layout is loaded, so that nodes in the
        // layout can find them.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
        auto* window = dynamic_cast<UIOSN*>(CCBLoader::GetMe()->GetNode(UIOSN::kLayoutPath, this));
        if (!window) {
            MyAssert(kSource, __LINE__, "init", "window", "%s did not load", UIOSN::kLayoutPath);
            return false;
        }
        m_pWindow = window;
        // The window joins its parent before it is centred, because centring works from the
        // parent.
        if (UIMain_0316* hud = UIMain_0316::getInstance())
            hud->addChild(window);
        window->setUIOSNLogic(this);
        window->centerToParentWindow();
        // The window starts out closed, with the same arguments as the close button uses.
        // InitUIServerActivity opens it once the list is filled.
        window->setIsClickAndVisible(false, true);
        return true;
    });
    // True even if the layout did not load. In that case m_pWindow stays null and the methods
    // below that depend on it return early.
    return true;
}

void UIOSNLogic::OpenUIOSN() {
    OpenServerPacket::requestOpenServerUI();
}

void UIOSNLogic::InitUIServerActivity() {
    reportingCall(kSource, __LINE__, "InitUIServerActivity", false, [this] {
        OSData* notice = DataManager::getInstance()->getOSData();
        CustomScrollView* list = m_pWindow ? m_pWindow->getList() : nullptr;
        if (!notice || !list || !list->getContainer())
            return true;
        list->getContainer()->removeAllChildren();
        list->getContainer()->setPositionY(0);
        // The button list and the selection refer to buttons of the rows just removed, so both are
        // cleared before new rows arrive. A stale selection would be used by the next
        // selectOSNItem.
        m_pListButtons->removeAllObjects();
        m_pSelectedButton = nullptr;
        int total = 0;
        // The count is capped at the array's size, so a larger value in the notice can't read past
        // the entries.
        const int count = std::min(notice->m_nCount, OSData::ENTRY_MAX);
        for (int i = 0; i < count; ++i)
            total += addUIScrollOSN(notice->m_arrEntries[i], list->getContainer());
        updateItemPosition(total, list, false);
        // Picks the first entry as a click would, so the page is filled before the window opens.
        // If that entry is a boss entry, this also sends the boss request.
        if (m_pListButtons->count() > 0)
            selectOSNItem(m_pListButtons->objectAtIndex(0));
        m_pWindow->setIsClickAndVisible(true, true);
        return true;
    });
}

// Returns the row's height for the caller's running total, or 0 if the row did not load and
// nothing was added. A row without a button is still added and counted, but can't be picked.
int UIOSNLogic::addUIScrollOSN(const CST_CUIOSN& entry, engine::Node* container) {
    auto* row = dynamic_cast<UIScrollOSN*>(CCBLoader::GetMe()->GetNode(UIScrollOSN::kLayoutPath, this));
    if (!row || !container)
        return 0;
    CustomControlButton* button = row->getButton();
    if (button)
        m_pListButtons->addObject(button);
    row->setLogic(this);
    container->addChild(row);
    if (button) {
        // The id in the tag is how selectOSNItem gets from the button back to its entry.
        button->setTag(entry.m_nID);
        button->setUserObject(engine::String::create(entry.m_strName));
        button->setTitleForState(entry.m_strName, engine::kControlStateNormal);
        button->setTitleForState(entry.m_strName, engine::kControlStateHighlighted);
        if (auto* title = dynamic_cast<engine::LabelTTF*>(button->getTitleLabel()))
            title->setString(entry.m_strName);
    }
    return static_cast<int>(row->getContentSize().height);
}

// Sizes the container to the larger of the view and the total length, then places the children in
// order from the far end. Vertically the first child is at the top: with a view 250 high and three
// rows of 100, the height is 300 and the rows sit at y 200, 100 and 0. With a view 400 high they
// sit at 300, 200 and 100, so the gap is at the bottom.
void UIOSNLogic::updateItemPosition(int length, CustomScrollView* view, bool horizontal) {
    if (!view || !view->getContainer())
        return;
    const engine::Size visible = view->getViewSize();
    engine::Array* rows = view->getContainer()->getChildren();
    if (horizontal) {
        const float width = std::max(visible.width, static_cast<float>(length));
        view->setContentSize(engine::Size(width, visible.height));
        view->leftContent();
        // Horizontally the first child goes to the right end and later ones to its left.
        // showBosses adds its rows in reverse to suit this.
        float x = width;
        for (std::size_t i = 0; rows && i < rows->count(); ++i) {
            auto* row = static_cast<engine::Node*>(rows->objectAtIndex(i));
            x -= row->getContentSize().width;
            row->setPosition(engine::Point(x, 0));
        }
        return;
    }
    const float height = std::max(visible.height, static_cast<float>(length));
    view->setContentSize(engine::Size(visible.width, height));
    view->topContent();
    float y = height;
    for (std::size_t i = 0; rows && i < rows->count(); ++i) {
        auto* row = static_cast<engine::Node*>(rows->objectAtIndex(i));
        y -= row->getContentSize().height;
        row->setPosition(engine::Point(0, y));
    }
}

// Gives the position in the notice's entries, or -1 without a notice or a match. If an id occurs
// twice, the first one wins.
int UIOSNLogic::getItemIndex(int id) const {
    OSData* notice = DataManager::getInstance()->getOSData();
    if (!notice)
        return -1;
    const int count = std::min(notice->m_nCount, OSData::ENTRY_MAX);
    for (int i = 0; i < count; ++i)
        if (notice->m_arrEntries[i].m_nID == id)
            return i;
    return -1;
}

int UIOSNLogic::getItemType(int id) {
    struct Range {
        int first;
        int last;
        Kind kind;
    };
    // Both ends of a range are included: 166 is a boss entry, 167 is not. An id in none of the
    // ranges, such as 141, falls through to reward rows.
    static const Range kPages[] = {{140, 140, kThreeRewards}, {150, 150, kTwoRewards}, {160, 166, kBosses}};
    for (const Range& range : kPages)
        if (id >= range.first && id <= range.last)
            return range.kind;
    return kRewardRows;
}

void UIOSNLogic::onClickButtonCallBack_UIScrollOSNBtn(engine::Ref* sender, engine::ControlEvent) {
    selectOSNItem(sender);
}

void UIOSNLogic::selectOSNItem(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Control*>(sender);
    if (!button || !m_pWindow)
        return;
    // The old button is enabled before the new one is disabled. In this order, picking the same
    // button again still leaves it disabled.
    if (auto* previous = dynamic_cast<engine::Control*>(m_pSelectedButton))
        previous->setEnabled(true);
    m_pSelectedButton = button;
    button->setEnabled(false);
    const int index = getItemIndex(button->getTag());
    OSData* notice = DataManager::getInstance()->getOSData();
    // The notice may have changed since the buttons were built, so the tag may no longer match an
    // entry. The pages then stay as they were.
    if (index < 0 || !notice)
        return;
    const CST_CUIOSN& entry = notice->m_arrEntries[index];
    const int kind = getItemType(entry.m_nID);
    UIOSNLayer01* page1 = m_pWindow->getPage1();
    UIOSNLayer02* page2 = m_pWindow->getPage2();
    // showBosses switches the pages itself, so it is called before page 1 is made visible.
    if (kind == kBosses) {
        showBosses(entry);
        return;
    }
    uiset::shown(page1, true);
    uiset::shown(page2, false);
    if (!page1)
        return;
    fillTexts(page1, entry, *notice);
    // Exactly one condition holds for the kinds that get this far, so one node is shown and the
    // other two are hidden.
    for (int which = 1; which <= 3; ++which)
        uiset::shown(page1->getNode(which), (which == 1 && kind == kThreeRewards) ||
                                                (which == 2 && kind == kTwoRewards) ||
                                                (which == 3 && kind == kRewardRows));
    if (kind == kRewardRows) {
        showRewardRows(entry);
        return;
    }
    const bool three = kind == kThreeRewards;
    const int slots = three ? UIOSNLayer01::kThree : UIOSNLayer01::kTwo;
    // These two kinds use only the first reward text. With no pairs the list is empty and all
    // slots stay hidden.
    const auto items = entry.m_nPairCount > 0 ? parseRewards(entry.m_arrRewardTexts[0])
                                              : std::vector<std::pair<bool, Reward>>{};
    const auto tip = static_cast<UIItemActionClick::SelCallFuncO>(&UIOSNLogic::onClickItemCallback);
    for (int k = 0; k < slots; ++k) {
        UIItemActionClick* icon = three ? page1->getThreeIcon(k) : page1->getTwoIcon(k);
        engine::LabelTTF* label = three ? page1->getThreeLabel(k) : page1->getTwoLabel(k);
        // The slots are reused from one pick to the next, so each is hidden first. Otherwise a
        // slot without a reward would still show that of the previous entry.
        uiset::shown(icon, false);
        uiset::shown(label, false);
        if (static_cast<std::size_t>(k) >= items.size() || !items[static_cast<std::size_t>(k)].first)
            continue;
        const Reward& reward = items[static_cast<std::size_t>(k)].second;
        if (icon) {
            // The boxed id comes back as the argument of onClickItemCallback when the icon is
            // clicked.
            icon->initView(reward.id, reward.count, this, tip, engine::Integer::create(reward.id), 0);
            icon->setItemNumVisible(true);
        }
        uiset::text(label, goodName(reward.id));
        uiset::shown(icon, true);
        uiset::shown(label, true);
    }
}

// Call it only from selectOSNItem or after the same checks: the window and page 1 are used here
// without a null test.
void UIOSNLogic::showRewardRows(const CST_CUIOSN& entry) {
    UIOSNLayer01* page = m_pWindow->getPage1();
    CustomScrollView* scroll = page->getScroll();
    if (!scroll || !scroll->getContainer())
        return;
    scroll->getContainer()->removeAllChildren();
    const auto tip = static_cast<UIItemActionClick::SelCallFuncO>(&UIOSNLogic::onClickItemCallback);
    int total = 0;
    // Line texts and reward texts are read with the same index, so the cap covers both arrays.
    const int pairs = std::min<int>(entry.m_nPairCount, CST_CUIOSN::PAIR_MAX);
    for (int i = 0; i < pairs; ++i) {
        auto* row = dynamic_cast<UIScrollOSNLayer01*>(
            CCBLoader::GetMe()->GetNode(UIScrollOSNLayer01::kLayoutPath, this));
        if (!row)
            continue;
        scroll->getContainer()->addChild(row);
        // Only rows that loaded add to the total, so a skipped row leaves no gap.
        total += static_cast<int>(row->getContentSize().height);
        uiset::text(row->getLabel(), entry.m_arrLineTexts[i]);
        const auto items = parseRewards(entry.m_arrRewardTexts[i]);
        for (int k = 0; k < UIScrollOSNLayer01::kIcons; ++k) {
            UIItemActionClick* icon = row->getIcon(k);
            uiset::shown(icon, false);
            if (!icon || static_cast<std::size_t>(k) >= items.size() ||
                !items[static_cast<std::size_t>(k)].first)
                continue;
            const Reward& reward = items[static_cast<std::size_t>(k)].second;
            icon->initView(reward.id, reward.count, this, tip, engine::Integer::create(reward.id), 0);
            icon->setItemNumVisible(true);
            icon->setVisible(true);
        }
    }
    updateItemPosition(total, scroll, false);
    scroll->setIsOnePage(true);
    scroll->setPageNum(entry.m_nPairCount);
    scroll->setHideEvent(true);
    scroll->reSetButtonEvent();
}

void UIOSNLogic::showBosses(const CST_CUIOSN& entry) {
    // The states are asked for on each pick of a boss entry; until refrshBoss gets them, the new
    // rows show no flag.
    OpenServerPacket::requestOpenServerUIBoss();
    UIOSNLayer01* page1 = m_pWindow->getPage1();
    UIOSNLayer02* page2 = m_pWindow->getPage2();
    uiset::shown(page1, false);
    uiset::shown(page2, true);
    OSData* notice = DataManager::getInstance()->getOSData();
    if (!page2 || !notice)
        return;
    fillTexts(page2, entry, *notice);
    CustomScrollView* scroll = page2->getScroll();
    if (!scroll || !scroll->getContainer())
        return;
    scroll->getContainer()->removeAllChildren();
    DBManager* db = DBManager::getInstance();
    int picture = 0;
    int total = 0;
    const int pairs = std::min<int>(entry.m_nPairCount, CST_CUIOSN::PAIR_MAX);
    // Runs backwards because the first child ends up at the right. With three bosses 100 wide in a
    // view of 300 or less, boss 2 sits at x 200, boss 1 at 100 and boss 0 at 0, so they read in
    // order from the left.
    for (int j = pairs - 1; j >= 0; --j) {
        // Each boss has its own record, found by the entry's id plus its index: entry 160 with j 2
        // looks up 162.
        if (db)
            db->queryOSN(entry.m_nID + j, picture);
        auto* row = dynamic_cast<UIScrollOSNLayer02*>(
            CCBLoader::GetMe()->GetNode(UIScrollOSNLayer02::kLayoutPath, nullptr));
        if (!row)
            continue;
        scroll->getContainer()->addChild(row);
        const auto items = parseRewards(entry.m_arrRewardTexts[j]);
        // Only the first reward is shown. If it is absent or unreadable, a default Reward takes
        // its place and the text is still written.
        const Reward reward = !items.empty() && items.front().first ? items.front().second : Reward{};
        uiset::text(row->getName(), entry.m_arrLineTexts[j]);
        uiset::shown(row->getFlag(), false);
        uiset::text(row->getReward(), goodName(reward.id) + "*" + std::to_string(reward.count));
        if (engine::Sprite* avatar = row->getAvatar()) {
            char file[64];
            // The number is padded to three digits, so 7 gives icon_act_007.png. Even the longest
            // int needs 41 bytes with the terminator, which fits the buffer.
            std::snprintf(file, sizeof file, "images/gameplay/icon_act_%03d.png", picture);
            if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file))
                avatar->initWithTexture(texture);
        }
        // Widths are summed here, not heights, because this list is laid out horizontally.
        total += static_cast<int>(row->getContentSize().width);
    }
    scroll->setIsOnePage(true);
    scroll->setPageNum(entry.m_nPairCount);
    updateItemPosition(total, scroll, true);
}

void UIOSNLogic::refrshBoss(engine::Array* states) {
    UIOSNLayer02* page = m_pWindow ? m_pWindow->getPage2() : nullptr;
    // States that arrive when another page is showing are dropped; the next pick of a boss entry
    // asks for them again.
    if (!states || !page || !page->isVisible() || !page->getScroll() || !page->getScroll()->getContainer())
        return;
    engine::Array* rows = page->getScroll()->getContainer()->getChildren();
    const std::size_t n = states->count();
    for (std::size_t i = 0; rows && i < rows->count() && i < n; ++i) {
        auto* row = dynamic_cast<UIScrollOSNLayer02*>(rows->objectAtIndex(i));
        // The rows were added last boss first, so the states are read from the end. With three
        // rows and states 1, 0, 0, row 0 takes the last state and row 2, which is boss 0, takes
        // the 1 and shows its flag. This pairing needs one state for each row.
        if (row)
            uiset::shown(row->getFlag(), intOf(states->objectAtIndex(n - 1 - i)) != 0);
    }
}

void UIOSNLogic::onClickItemCallback(engine::Ref* itemId) {
    Events::EVENTPARAM param;
    param.nParam1[0] = 1;
    // The id boxed in initView; an argument that is not an Integer is sent as 0.
    param.nParam1[1] = intOf(itemId);
    param.nParam1[5] = -1;
    Events::EventInterface::ExecuteCallbackEvent(kItemTipEvent, &param);
}

void UIOSNLogic::onClickButtonCallBack_UIOSNCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(false, true);
    // The picked button stays disabled, which does no harm because InitUIServerActivity builds new
    // buttons before the window opens again.
    m_pSelectedButton = nullptr;
}

void UIOSNLogic::forgetWindow(UIOSN* window) {
    // Only the window held now counts, so the end of some other window can't clear the current
    // one.
    if (m_pWindow.get() != window)
        return;
    // The selected button belongs to the window's list and must not be used after the window is
    // gone.
    m_pSelectedButton = nullptr;
    m_pWindow.reset();
}
