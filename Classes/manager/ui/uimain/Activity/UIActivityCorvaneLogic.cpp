/*
 * Runs the membership gift window: it requests page data, draws a page when its reply event
 * arrives, and sends claims. A tab press goes through showItem, which sends the request and
 * switches the page; onEvent later calls the matching show method, which reads its record from
 * DataManager. Item clicks read the same records again, using tags that encode list positions. A
 * window must be bound through setUIActivityCorvane before replies have an effect, and releaseUI
 * undoes the binding. The popup is built on first use, the grade cells at binding.
 */
#include "manager/ui/uimain/Activity/UIActivityCorvaneLogic.h"

#include <algorithm>
#include <string>

#include "Packets/Activity/CGGiftContent.h"
#include "Packets/Corvane/CorvaneMessages.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/TextFormat.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/vip/CorvaneData.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/Activity/ItemTipEvent.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane01.h"
#include "manager/ui/uimain/Activity/UIActivityCorvane01ListItem.h"
#include "manager/ui/uimain/Activity/UIActivityCorvaneItem01.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIActivityCorvaneLogic";
constexpr const char* kPopupLayout = "20130603/Files/Activity/UIActivityCorvane01.ccbi";
constexpr const char* kRowLayout = "20130603/Files/Activity/UIActivityCorvane01ListItem.ccbi";
constexpr const char* kCellLayout = "20130603/Files/Activity/UIActivityCorvaneItem01.ccbi";

constexpr int kOpenEvent = 393;
// Heard from init on like kOpenEvent, but onEvent does no work for it beyond returning 1.
constexpr int kQuietEvent = 394;
constexpr int kNewHandEvent = 395;
constexpr int kDayEvent = 396;
constexpr int kGradeEvent = 397;
constexpr int kReceiveEvent = 398;
constexpr int kAllGradeEvent = 399;
// Raised here, not listened for: onEvent sends it before drawing the day, grade and all-levels
// replies.
constexpr int kBusyOffEvent = 174;

// Kinds for the content requests; the claims use the separate constants of CGCorvaneReceive.
constexpr int kNewHandKind = 8;
constexpr int kDayKind = 9;
// One of these on the player is enough to disable the light button.
constexpr int kLightBuffs[] = {60014, 60010, 60016};
// Entry n - 1 belongs to text n; the 0 makes showDay skip text 4.
constexpr int kDayTextIds[] = {100136, 100137, 100138, 0, 100140};
constexpr int kFirstOtherText = 100141;
// Ids 100141 to 100146 fill texts 1 to 6.
constexpr int kOtherTextCount = 6;

// The grade grid: two columns of 350, rows 220 apart from the top at 880.
constexpr float kGradeColumn = 350;
// Row r sits at 880 - 220r, so the fifth row is at 0.
constexpr float kGradeTop = 880;
constexpr float kGradeRow = 220;
constexpr float kGradeWidth = 700;
// Five rows of 220 fill this exactly, so it has to change together with the row height.
constexpr float kGradeHeight = 1100;
constexpr int kGradePages = 5;
// The x of the shown items of a cell, by how many it shows.
constexpr float kItemX[3][3] = {{116, 0, 0}, {56, 176, 0}, {26, 116, 206}};
// Keys of the item cells in the grid: key x 100 + index.
constexpr int kGradeTagScale = 100;

// Top row first, 110 apart; eight rows make the 880 of kPopupHeight.
constexpr float kRowYs[] = {770, 660, 550, 440, 330, 220, 110, 0};
constexpr float kPopupWidth = 500;
constexpr float kPopupHeight = 880;

// An exception from the body ends in a MyAssert report instead of passing straight to the caller.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

void send(Packets::Packet& packet) {
    SocketOutputStream::SendPacket(&packet);
}

void raise(int event) {
    Events::EVENTPARAM param;
    Events::EventInterface::ExecuteCallbackEvent(event, &param);
}

// A missing list or an entry that is not an Integer reads as 0; the day click handler relies on
// this to skip its tip.
int intAt(engine::Array* list, std::size_t index) {
    auto* value = list ? dynamic_cast<engine::Integer*>(list->objectAtIndex(index)) : nullptr;
    return value ? value->getValue() : 0;
}

// A null list counts as empty, so a bounds check against it also covers missing data.
std::size_t countOf(engine::Array* list) {
    return list ? list->count() : 0;
}

// -1 is no list index, so the click handlers reject a wrong object with a sign test.
int tagOf(engine::Ref* object) {
    auto* value = dynamic_cast<engine::Integer*>(object);
    return value ? value->getValue() : -1;
}

// Accepts null, so callers need no check for a button the layout lacks.
void setEnabled(CCSpriteButton* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

// The y of a marker on its track for a container's y: moved from `base` by
// `travel` per `span` of scroll, then kept to [low, high].
float markerY(float containerY, float base, float span, float travel, float low, float high) {
    // The container's y goes negative as the marker climbs: in the grade list, -330 gives 118 +
    // (330 / 660) * 222 = 229.
    float y = base - (containerY / span) * travel;
    if (y > high)
        y = high;
    // The bounds catch overscroll: a container y of 20 in the grade list gives about 111, which is
    // raised to 118.
    if (y < low)
        y = low;
    return y;
}

// May be null; callers then treat the player as level 0 and not a member.
const NetPlayerData* ownPlayer() {
    return DataManager::getInstance()->m_pNetPlayerData.get();
}

} // namespace

// The popup hangs on the window's parent, not on the window, so it is taken out of the scene here.
UIActivityCorvaneLogic::~UIActivityCorvaneLogic() {
    if (m_pPopup)
        m_pPopup->removeFromParent();
}

// Registers just the opening events; listenOnce adds the reply events when a request is sent.
bool UIActivityCorvaneLogic::init() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIActivityCorvaneLogic::onEvent);
    for (int event : {kOpenEvent, kQuietEvent})
        Events::EventInterface::PushCallbackEvent(event, this, handler);
    return true;
}

// Null for an index outside the cells built so far, which can be fewer than kGradeCells if a
// layout failed to load.
UIActivityCorvaneItem01* UIActivityCorvaneLogic::getGradeCell(int i) const {
    return i >= 0 && i < static_cast<int>(m_vecGradeCells.size()) ? m_vecGradeCells[i].get() : nullptr;
}

// The rows exist once the popup is built, so before that every index gives null.
UIActivityCorvane01ListItem* UIActivityCorvaneLogic::getPopupRow(int k) const {
    return k >= 0 && k < static_cast<int>(m_vecPopupRows.size()) ? m_vecPopupRows[k].get() : nullptr;
}

// Tab, layer and claim pointers of the former window go first, so that nothing later enables or
// hides one of its nodes. Null just unbinds.
void UIActivityCorvaneLogic::setUIActivityCorvane(UIActivityCorvane* window) {
    m_pWindow = window;
    m_vecTabs.clear();
    m_vecLayers.clear();
    m_pCurrentTab = nullptr;
    m_pCurrentLayer = nullptr;
    m_pPendingClaim = nullptr;
    if (!window)
        return;
    for (int p = 0; p < UIActivityCorvane::kPages; ++p) {
        m_vecTabs.emplace_back(window->getTab(p));
        m_vecLayers.emplace_back(window->getLayer(p));
        // All pages start hidden, because showItem hides no more than the page it showed last.
        if (engine::Node* layer = window->getLayer(p))
            layer->setVisible(false);
    }
    // The cells are built at binding, so a grade reply just has to fill them.
    initUpGradepackage();
}

void UIActivityCorvaneLogic::showUI() {
    showItem(0);
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(true, true);
}

// Starts the page's data and switches to it. Pages 0 to 2 become visible before their reply comes,
// so until then they keep their former content; page 3 has fixed texts and is filled at once.
void UIActivityCorvaneLogic::showItem(int page) {
    switch (page) {
    case 0:
        sendNewHand();
        break;
    case 1:
        sendDay();
        break;
    case 2:
        sendGrade();
        break;
    case 3:
        showOther();
        break;
    default:
        break;
    }
    // With no window bound m_vecTabs is empty, so the switch is skipped although a request may
    // have gone out above.
    if (page < 0 || page >= static_cast<int>(m_vecTabs.size()))
        return;
    // Old tab on, then new tab off: choosing the current page again still ends with its tab
    // disabled.
    setEnabled(m_pCurrentTab, true);
    m_pCurrentTab = m_vecTabs[page].get();
    setEnabled(m_pCurrentTab, false);
    // Hiding comes before showing, so reselecting the same page leaves it visible.
    if (m_pCurrentLayer)
        m_pCurrentLayer->setVisible(false);
    m_pCurrentLayer = m_vecLayers[page].get();
    if (m_pCurrentLayer)
        m_pCurrentLayer->setVisible(true);
}

// Closing also tears the window down; it is not kept hidden for the next opening.
void UIActivityCorvaneLogic::hideUI() {
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(false, true);
    releaseUI();
}

void UIActivityCorvaneLogic::releaseUI() {
    // The popup is a sibling of the window, so removing the window would not take it along.
    if (m_pPopup && m_pPopup->getParent())
        m_pPopup->removeFromParent();
    m_pPopup = nullptr;
    m_pCurrentTab = nullptr;
    m_pCurrentLayer = nullptr;
    m_pPendingClaim = nullptr;
    m_vecPopupRows.clear();
    m_vecGradeCells.clear();
    m_vecTabs.clear();
    m_vecLayers.clear();
    // The member is cleared while a local keeps the pointer, so an event raised during removal
    // finds no window bound.
    UIActivityCorvane* window = m_pWindow;
    m_pWindow = nullptr;
    if (!window)
        return;
    // The window holds this controller and may go inside its own button's press.
    keepUntilFrameEnd({window, this});
    window->removeMe();
}

// Adds the handler if it is not registered yet, so repeated tab presses do not make one reply run
// onEvent twice.
void UIActivityCorvaneLogic::listenOnce(int event) {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIActivityCorvaneLogic::onEvent);
    if (Events::EventInterface::GetCallbackEventCountByMemberFunc(event, this, handler) == 0)
        Events::EventInterface::PushCallbackEvent(event, this, handler);
}

// The handler is in place before the request leaves, here and in the other methods that call
// listenOnce, so a quick reply finds a listener.
void UIActivityCorvaneLogic::sendNewHand() {
    listenOnce(kNewHandEvent);
    Packets::CGGiftContent request;
    request.m_nKind = kNewHandKind;
    send(request);
}

void UIActivityCorvaneLogic::sendDay() {
    listenOnce(kDayEvent);
    Packets::CGGiftContent request;
    request.m_nKind = kDayKind;
    send(request);
}

void UIActivityCorvaneLogic::sendGrade() {
    listenOnce(kGradeEvent);
    Packets::CGCorvaneUpdatePackage request;
    send(request);
}

// The reply opens the popup through showAllGrade, the same method the popup button calls directly.
void UIActivityCorvaneLogic::sendAllGrade() {
    listenOnce(kAllGradeEvent);
    Packets::CGCorvaneLevelPackage request;
    send(request);
}

// No reply handler is added for this claim. The button goes off at once against a second press,
// and the next showNewHand sets it from the record.
void UIActivityCorvaneLogic::sendReceiveNews() {
    Packets::CGCorvaneReceive request;
    request.m_nKind = Packets::CGCorvaneReceive::kNewHandKind;
    send(request);
    setEnabled(m_pWindow ? m_pWindow->getRewardBtn() : nullptr, false);
}

// Follows sendReceiveNews; here showDay sets the button again, from m_bCanReceiveA.
void UIActivityCorvaneLogic::sendReceiveDay() {
    Packets::CGCorvaneReceive request;
    request.m_nKind = Packets::CGCorvaneReceive::kDayKind;
    send(request);
    setEnabled(m_pWindow ? m_pWindow->getDayBtn() : nullptr, false);
}

void UIActivityCorvaneLogic::sendLight() {
    Packets::CGCorvaneLight request;
    send(request);
}

// The reply is matched to a cell through m_pPendingClaim, which the claim handler sets before this
// call.
void UIActivityCorvaneLogic::sendReceiveGrade(int level) {
    listenOnce(kReceiveEvent);
    Packets::CGCorvaneDayReceive request;
    request.m_nLevel = level;
    send(request);
}

// The tag comes back to the callback as an Integer, so it has to be enough to find the goods
// again.
void UIActivityCorvaneLogic::fillItem(UIItemActionClick* cell, int goodsId, int count,
                                      void (UIActivityCorvaneLogic::*callback)(engine::Ref*), int tag) {
    if (!cell)
        return;
    // The cast of the member pointer holds because the target passed beside it is this controller,
    // whose class declares the callback.
    cell->initView(goodsId, count, this, static_cast<UIItemActionClick::SelCallFuncO>(callback),
                   engine::Integer::create(tag), 0);
    // True goes to slots that carry an item and false to empty ones, whatever the method's name
    // suggests.
    cell->setIsHide(true);
}

// Draws up to four newcomer gifts, reading ids and counts at the same index. The id list's length
// decides how many slots show; with no window or record the page stays as it was.
void UIActivityCorvaneLogic::showNewHand() {
    CorvaneNewHandData* record = DataManager::getInstance()->getCorvaneNewHandData();
    if (!m_pWindow || !record)
        return;
    setEnabled(m_pWindow->getRewardBtn(), record->m_bCanReceive);
    DBManager* db = DBManager::getInstance();
    for (int k = 0; k < UIActivityCorvane::kNewHandItems; ++k) {
        UIItemActionClick* cell = m_pWindow->getNewHandItem(k);
        engine::LabelTTF* text = m_pWindow->getNewHandText(k);
        if (static_cast<std::size_t>(k) < countOf(record->m_arrGoods.get())) {
            const int id = intAt(record->m_arrGoods.get(), k);
            const int count = intAt(record->m_arrCount.get(), k);
            fillItem(cell, id, count, &UIActivityCorvaneLogic::onClickItemNewHandCallback, k);
            // Without the database the name is empty, so a count of 5 reads "*5".
            const std::string name = db ? db->queryGoodName(id) : std::string();
            uiset::text(text, formatText("%s*%d", {name, count}, 256));
            if (text)
                text->setVisible(true);
        } else {
            if (cell)
                cell->setIsHide(false);
            if (text)
                text->setVisible(false);
        }
    }
    showOther();
}

void UIActivityCorvaneLogic::showOther() {
    if (!m_pWindow)
        return;
    for (int n = 1; n <= kOtherTextCount; ++n)
        uiset::text(m_pWindow->getOtherText(n), Language::GetText(kFirstOtherText + n - 1));
}

// Draws the daily page from the day record and the player's membership level. Without a record the
// buttons and items stay as they were, but the texts are still set.
void UIActivityCorvaneLogic::showDay() {
    if (!m_pWindow)
        return;
    CorvaneDayData* record = DataManager::getInstance()->getCorvaneDayData();
    if (record) {
        setEnabled(m_pWindow->getDayBtn(), record->m_bCanReceiveA);
        const NetPlayerData* player = ownPlayer();
        const int level = player ? player->m_nCorvaneLevel : 0;
        // No player means level 0, which keeps the light button off; a missing buff dictionary
        // counts as unlit.
        bool lit = false;
        if (player && player->m_dicBuff)
            for (int buff : kLightBuffs)
                lit = lit || player->m_dicBuff->objectForKey(buff) != nullptr;
        setEnabled(m_pWindow->getLightBtn(), level != 0 && !lit);
        // Each level owns three goods in a row: level 2 starts at 3 * 2 - 3 = 3 and shows entries
        // 3 to 5. Level 0 starts at 0 and so shows level 1's goods, where the formula would give
        // -3.
        const int first = level != 0 ? 3 * level - 3 : 0;
        for (int k = 0; k < UIActivityCorvane::kDayItems; ++k) {
            UIItemActionClick* cell = m_pWindow->getDayItem(k);
            // The index into the whole list serves as the tag, so the popup's rows can use the
            // same click handler.
            const int index = first + k;
            if (static_cast<std::size_t>(index) < countOf(record->m_arrGoodsA.get()))
                fillItem(cell, intAt(record->m_arrGoodsA.get(), index),
                         intAt(record->m_arrCountA.get(), index),
                         &UIActivityCorvaneLogic::onClickItemDayCallback, index);
            else if (cell)
                cell->setIsHide(false);
        }
        // Tagged with kExtraDayTag, which sends the click handler to the second goods list.
        UIItemActionClick* extra = m_pWindow->getExtraDayItem();
        if (countOf(record->m_arrGoodsB.get()) > 0)
            fillItem(extra, intAt(record->m_arrGoodsB.get(), 0), intAt(record->m_arrCountB.get(), 0),
                     &UIActivityCorvaneLogic::onClickItemDayCallback, kExtraDayTag);
        else if (extra)
            extra->setIsHide(false);
    }
    for (int n = 1; n <= UIActivityCorvane::kDayTexts; ++n)
        if (kDayTextIds[n - 1] != 0)
            uiset::text(m_pWindow->getDayText(n), Language::GetText(kDayTextIds[n - 1]));
}

// Places empty cells for showUpGrade to fill. If a cell layout fails to load the loop stops, and
// showUpGrade works with the cells that exist.
void UIActivityCorvaneLogic::initUpGradepackage() {
    m_vecGradeCells.clear();
    CustomScrollView* list = m_pWindow ? m_pWindow->getGradeList() : nullptr;
    if (!list)
        return;
    // As delegate, this controller gets scrollViewDidScroll and moves the marker.
    list->setDelegate(this);
    for (int i = 0; i < kGradeCells; ++i) {
        auto* cell = dynamic_cast<UIActivityCorvaneItem01*>(CCBLoader::GetMe()->GetNode(kCellLayout, this));
        if (!cell)
            break;
        cell->setUIActivityCorvaneLogic(this);
        // The claim handler turns this tag back into a level.
        if (CCSpriteButton* claim = cell->getClaimBtn())
            claim->setTag(i);
        // Cells run left to right, then down: i = 3 is column 1, row 1, at (350, 660).
        cell->setPosition(engine::Point(kGradeColumn * static_cast<float>(i % 2),
                                        kGradeTop - kGradeRow * static_cast<float>(i / 2)));
        if (list->getContainer())
            list->getContainer()->addChild(cell);
        m_vecGradeCells.emplace_back(cell);
    }
    list->setContentSize(engine::Size(kGradeWidth, kGradeHeight));
    list->setPageNum(kGradePages);
    list->setHideEvent(true);
    list->reSetButtonEvent();
}

// Cell i takes the package stored under gradeKey(i); cells beyond the number of packages are
// hidden.
void UIActivityCorvaneLogic::showUpGrade() {
    CorvaneDayGrade* grade = DataManager::getInstance()->getCorvaneDayGrade();
    if (!m_pWindow || !grade || !grade->m_dicGradeGoods)
        return;
    const int packages = static_cast<int>(grade->m_dicGradeGoods->count());
    const NetPlayerData* player = ownPlayer();
    const bool member = player && player->m_bCorvaneMember;
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    const int characterLevel = attributes ? attributes->m_nLevel : 0;
    for (int i = 0; i < static_cast<int>(m_vecGradeCells.size()); ++i) {
        UIActivityCorvaneItem01* cell = m_vecGradeCells[i].get();
        if (i >= packages) {
            cell->setVisible(false);
            continue;
        }
        cell->setVisible(true);
        const int key = CorvaneDayGrade::gradeKey(i);
        // A missing entry counts as not yet claimed.
        auto* received = grade->m_dicGradeReceived
                             ? grade->m_dicGradeReceived->objectForKeyAs<engine::Integer>(key)
                             : nullptr;
        // Membership and level decide whether the button can be pressed, and an earlier claim
        // hides it. For key 30, a member of level 29 sees the button disabled.
        if (CCSpriteButton* claim = cell->getClaimBtn()) {
            claim->setEnabled(member && characterLevel >= key);
            claim->setVisible(!received || received->getValue() == 0);
        }
        uiset::text(cell->getLevelText(), formatText("LV %d", {key}, 64));
        auto* ids = grade->m_dicGradeGoods->objectForKeyAs<engine::Array>(key);
        auto* counts =
            grade->m_dicGradeCount ? grade->m_dicGradeCount->objectForKeyAs<engine::Array>(key) : nullptr;
        // Capped at three, the number of item slots and of rows in kItemX.
        const int shown =
            static_cast<int>(std::min<std::size_t>(countOf(ids), UIActivityCorvaneItem01::kItems));
        for (int k = 0; k < UIActivityCorvaneItem01::kItems; ++k) {
            UIItemActionClick* item = cell->getItem(k);
            if (!item)
                continue;
            if (k < shown) {
                // Key 30 with k = 2 gives tag 3002, which the click handler splits back into 30
                // and 2; this needs k below 100.
                fillItem(item, intAt(ids, k), intAt(counts, k),
                         &UIActivityCorvaneLogic::onClickItemUpGradeCallback, key * kGradeTagScale + k);
                // k < shown means shown is at least 1, so the row index cannot be negative. Two
                // items stand at x 56 and 176.
                item->setPositionX(kItemX[shown - 1][k]);
            } else {
                item->setIsHide(false);
            }
        }
    }
    if (CustomScrollView* list = m_pWindow->getGradeList())
        list->topContent();
}

// Builds the popup if there is none; later calls stop at the first check until releaseUI clears
// it.
void UIActivityCorvaneLogic::initUIActivityCorvane01() {
    if (m_pPopup || !m_pWindow)
        return;
    auto* popup = dynamic_cast<UIActivityCorvane01*>(CCBLoader::GetMe()->GetNode(kPopupLayout, this));
    if (!popup)
        return;
    m_pPopup = popup;
    if (engine::Node* parent = m_pWindow->getParent())
        parent->addChild(popup);
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    const engine::Size size = popup->getContentSize();
    // Half the spare room goes to each side: a screen 640 wide and a popup 500 wide give x = 70.
    popup->setPosition(engine::Point((screen.width - size.width) / 2, (screen.height - size.height) / 2));
    // Stays hidden until showAllGrade has filled the rows.
    popup->setIsClickAndVisible(false, true);
    popup->setUIActivityCorvaneLogic(this);
    CustomScrollView* list = popup->getList();
    if (!list)
        return;
    list->setDelegate(this);
    for (float y : kRowYs) {
        auto* row = dynamic_cast<UIActivityCorvane01ListItem*>(CCBLoader::GetMe()->GetNode(kRowLayout, this));
        if (!row)
            break;
        row->setPosition(engine::Point(0, y));
        if (list->getContainer())
            list->getContainer()->addChild(row);
        m_vecPopupRows.emplace_back(row);
    }
    list->setContentSize(engine::Size(kPopupWidth, kPopupHeight));
    list->setPageNum(kPopupRows);
    list->setHideEvent(true);
    list->reSetButtonEvent();
}

// Row k stands for membership level k + 1. Goods come from the day record as it is now; without
// one the badges are still set and the popup still opens.
void UIActivityCorvaneLogic::showAllGrade() {
    initUIActivityCorvane01();
    if (!m_pPopup)
        return;
    CorvaneDayData* record = DataManager::getInstance()->getCorvaneDayData();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (int k = 0; k < static_cast<int>(m_vecPopupRows.size()); ++k) {
        UIActivityCorvane01ListItem* row = m_vecPopupRows[k].get();
        // Row 0 asks for UI_Corvane_Lv01.png; if no such frame is found the badge keeps its
        // picture.
        if (engine::Sprite* badge = row->getBadge())
            if (engine::SpriteFrame* frame =
                    frames->spriteFrameByName(formatText("UI_Corvane_Lv0%d.png", {k + 1}, 64)))
                badge->setDisplayFrame(frame);
        if (!record)
            continue;
        for (int j = 0; j < UIActivityCorvane01ListItem::kItems; ++j) {
            // Row 2 takes entries 6 to 8, the same ones showDay picks for level 3.
            const int index = 3 * k + j;
            if (static_cast<std::size_t>(index) < countOf(record->m_arrGoodsA.get()))
                fillItem(row->getItem(j), intAt(record->m_arrGoodsA.get(), index),
                         intAt(record->m_arrCountA.get(), index),
                         &UIActivityCorvaneLogic::onClickItemDayCallback, index);
        }
    }
    m_pPopup->setIsClickAndVisible(true, true);
    if (CustomScrollView* list = m_pPopup->getList())
        list->topContent();
}

// A container y of 0 puts the marker at 118 and -660 puts it at 340.
void UIActivityCorvaneLogic::updateGradeSlider() {
    CustomScrollView* list = m_pWindow ? m_pWindow->getGradeList() : nullptr;
    engine::Sprite* marker = m_pWindow ? m_pWindow->getGradeMarker() : nullptr;
    if (!list || !marker || !list->getContainer())
        return;
    marker->setPositionY(markerY(list->getContainer()->getPosition().y, 118, 660, 222, 118, 340));
}

// The marker rests at 134, two above its low bound; a container y of -440 gives 344, which is cut
// to 342.
void UIActivityCorvaneLogic::updateLevelSlider() {
    CustomScrollView* list = m_pPopup ? m_pPopup->getList() : nullptr;
    engine::Sprite* marker = m_pPopup ? m_pPopup->getMarker() : nullptr;
    if (!list || !marker || !list->getContainer())
        return;
    marker->setPositionY(markerY(list->getContainer()->getPosition().y, 134, 440, 210, 132, 342));
}

// One delegate serves both lists, so the view pointer tells which marker to move.
void UIActivityCorvaneLogic::scrollViewDidScroll(engine::ScrollView* view) {
    if (!view)
        return;
    if (m_pWindow && view == m_pWindow->getGradeList())
        updateGradeSlider();
    else if (m_pPopup && view == m_pPopup->getList())
        updateLevelSlider();
}

void UIActivityCorvaneLogic::scrollViewDidZoom(engine::ScrollView*) {}

// The list is read anew at the click, so the index is checked again in case the record has changed
// since drawing.
void UIActivityCorvaneLogic::onClickItemNewHandCallback(engine::Ref* tag) {
    CorvaneNewHandData* record = DataManager::getInstance()->getCorvaneNewHandData();
    const int k = tagOf(tag);
    if (record && k >= 0 && static_cast<std::size_t>(k) < countOf(record->m_arrGoods.get()))
        raiseItemTip(intAt(record->m_arrGoods.get(), k));
}

// Serves the daily page and the popup rows. Tags below kExtraDayTag index the first goods list;
// the rest mean the extra item.
void UIActivityCorvaneLogic::onClickItemDayCallback(engine::Ref* tag) {
    CorvaneDayData* record = DataManager::getInstance()->getCorvaneDayData();
    const int index = tagOf(tag);
    if (!record || index < 0)
        return;
    const int id =
        index < kExtraDayTag ? intAt(record->m_arrGoodsA.get(), index) : intAt(record->m_arrGoodsB.get(), 0);
    if (id != 0)
        raiseItemTip(id);
}

// Undoes the tag made in showUpGrade: 1001 gives key 10 and index 1.
void UIActivityCorvaneLogic::onClickItemUpGradeCallback(engine::Ref* tag) {
    CorvaneDayGrade* grade = DataManager::getInstance()->getCorvaneDayGrade();
    const int value = tagOf(tag);
    if (!grade || !grade->m_dicGradeGoods || value < 0)
        return;
    auto* ids = grade->m_dicGradeGoods->objectForKeyAs<engine::Array>(value / kGradeTagScale);
    const int index = value % kGradeTagScale;
    if (static_cast<std::size_t>(index) < countOf(ids))
        raiseItemTip(intAt(ids, index));
}

// The result lives outside the lambda, so a value set before an exception is still returned.
int UIActivityCorvaneLogic::onEvent(Events::EventInfo& info) {
    int result = 0;
    guarded("onEvent", [this, &info, &result] {
        const int event = info.eventID;
        // The opening events stay heard even while no window is bound, so a
        // window built later still opens; a reply with no window is dropped.
        if (event == kOpenEvent || event == kQuietEvent)
            result = 1;
        if (!m_pWindow)
            return;
        switch (event) {
        case kOpenEvent:
            showUI();
            break;
        case kNewHandEvent:
            showNewHand();
            break;
        case kDayEvent:
            // Raised before drawing, so it goes out even if the drawing throws.
            raise(kBusyOffEvent);
            showDay();
            break;
        case kGradeEvent:
            raise(kBusyOffEvent);
            showUpGrade();
            break;
        case kReceiveEvent:
            if (m_pPendingClaim) {
                // A reply with no parameter counts as 1, which hides the button; an answer of 0
                // leaves it visible.
                const int answer = info.executeParam ? info.executeParam->nParam1[0] : 1;
                m_pPendingClaim->setVisible(answer == 0);
                // Cleared so that a further reply without a new claim changes nothing.
                m_pPendingClaim = nullptr;
            }
            break;
        case kAllGradeEvent:
            raise(kBusyOffEvent);
            showAllGrade();
            break;
        default:
            break;
        }
    });
    return result;
}

void UIActivityCorvaneLogic::onClickButtonCallBack_UIACorvaneCloseButton(engine::Ref*, engine::ControlEvent) {
    hideUI();
}

void UIActivityCorvaneLogic::onClickButtonCallBack_UIAQPartBtn01(engine::Ref*, engine::ControlEvent) {
    showItem(0);
}

void UIActivityCorvaneLogic::onClickButtonCallBack_UIAQPartBtn02(engine::Ref*, engine::ControlEvent) {
    showItem(1);
}

void UIActivityCorvaneLogic::onClickButtonCallBack_UIAQPartBtn03(engine::Ref*, engine::ControlEvent) {
    showItem(2);
}

void UIActivityCorvaneLogic::onClickButtonCallBack_UIAQPartBtn04(engine::Ref*, engine::ControlEvent) {
    showItem(3);
}

void UIActivityCorvaneLogic::onClickButtonCallBack_GetRewardBtn(engine::Ref*, engine::ControlEvent) {
    sendReceiveNews();
}

void UIActivityCorvaneLogic::onClickButtonCallBack_UIAQPart02AllBtn(engine::Ref*, engine::ControlEvent) {
    sendReceiveDay();
}

void UIActivityCorvaneLogic::onClickButtonCallBack_UIAQPart02LvupBtn(engine::Ref*, engine::ControlEvent) {
    // Off before the request goes out; showDay turns it on again if the level is nonzero and no
    // listed buff is present.
    setEnabled(m_pWindow ? m_pWindow->getLightBtn() : nullptr, false);
    sendLight();
}

void UIActivityCorvaneLogic::onClickButtonCallBack_UIAQPart02BotnBtn(engine::Ref*, engine::ControlEvent) {
    showAllGrade();
}

void UIActivityCorvaneLogic::onClickButtonCallBack_UIAQItemUseBtn01(engine::Ref* sender,
                                                                    engine::ControlEvent) {
    auto* button = dynamic_cast<CCSpriteButton*>(sender);
    if (!button)
        return;
    // Tag 0 asks for level 1 and tag 3 for level 30.
    const int level = 10 * button->getTag();
    // Remembered before sending, so the reply event can find the button.
    m_pPendingClaim = button;
    sendReceiveGrade(level == 0 ? 1 : level);
}

void UIActivityCorvaneLogic::onClickButtonCallBack_UIACorvane01CloseButton(engine::Ref*,
                                                                           engine::ControlEvent) {
    // The popup and its rows stay built, so the next showAllGrade reuses them.
    if (m_pPopup)
        m_pPopup->setIsClickAndVisible(false, true);
}
