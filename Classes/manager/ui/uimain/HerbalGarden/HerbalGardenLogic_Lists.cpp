// The garden controller's lists: the sowing window with the bag's seeds and
// the friends list with the visits.
#include <algorithm>
#include <string>

#include "Packets/Farm/TOS/FarmRequests.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "manager/UIManager.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/ui/uimain/HerbalGarden/HerbalGardenLogic.h"
#include "manager/ui/uimain/HerbalGarden/HerbalGardenSteps.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGarden.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenFriend.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenSowing.h"

using herbalgarden::send;
using herbalgarden::setText;
using herbalgarden::setVisible;
using herbalgarden::tagOf;

namespace {

// Shown in place of a friend's level the server hides.
constexpr int kHiddenLevelText = 2061;

} // namespace

// ---- The sowing window ----

void HerbalGardenLogic::initUIHerbalGardenSowing() {
    // GetNode takes this controller along with the layout path. If the result is null or of
    // another type, the cast gives null and m_pSowing stays empty, so the callers test m_pSowing
    // after calling this.
    auto* window = dynamic_cast<UIHerbalGardenSowing*>(
        CCBLoader::GetMe()->GetNode(UIHerbalGardenSowing::kLayoutPath, this));
    if (!window)
        return;
    m_pSowing = window;
    window->setIsClickAndVisible(false, true);
    window->setHerbalGardenLogic(this);
    // The buttons start with the row numbers 1 to 5 as tags; refreshSeedlist replaces a tag with
    // the seed's id once its row holds a seed.
    for (int row = 0; row < kSeedRows; ++row)
        if (CCSpriteButton* button = window->getButtons()[row].get())
            button->setTag(row + 1);
    if (m_pWindow)
        UIManager::getInstance()->addUI(m_pWindow, window);
}

// Opens the sowing window for the whole garden: it collects the bag's seeds anew on each press,
// switches sow() to its one-touch branch and draws the list. The window is built on the first
// press only.
void HerbalGardenLogic::onClickButtonCallBack_HBAllSowingBtn(engine::Ref*, engine::ControlEvent) {
    if (!m_pSowing)
        initUIHerbalGardenSowing();
    if (m_pSowing)
        m_pSowing->setIsClickAndVisible(true, true);
    if (!m_pSeeds)
        m_pSeeds = engine::Array::create();
    // The array is reused, so it is emptied first; otherwise each press would append the same
    // seeds again.
    m_pSeeds->removeAllObjects();
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    // Without a bag the list stays empty and the code below still runs: the rows are hidden and
    // the shop node is shown.
    if (!bag) {
        engine::checkLine(herbalgarden::kLogicSource, "onClickButtonCallBack_HBAllSowingBtn", __LINE__);
    } else {
        DBManager* db = DBManager::getInstance();
        for (int cell : bag->allKeys()) {
            auto* goods = bag->objectForKeyAs<BaseGoods>(cell);
            // Each bag cell gets a fresh item that queryGood fills from the database, since the
            // array keeps the items themselves. Goods of a kind other than kSeedKind are dropped.
            // Cells are not merged, so a seed lying in two cells takes two rows.
            GoodsItem* seed = goods ? GoodsItem::createGoods() : nullptr;
            if (seed && db->queryGood(goods->getId(), seed) && seed->f_kind == kSeedKind)
                m_pSeeds->addObject(seed);
        }
    }
    // The page count depends on the finished list, so it is taken after the loop; the right arrow
    // uses it as its limit.
    m_nSeedPageCount = herbalgarden::pagesOf(m_pSeeds->count(), kSeedRows);
    m_nOneTouchSowing = 1;
    refreshSeedlist();
    if (m_pSowing)
        setVisible(m_pSowing->getShopNode(), m_pSeeds->count() == 0);
}

// Draws one page of m_pSeeds. With five rows a page, row 2 of page 1 shows entry 7; rows past the
// end of the list are hidden.
void HerbalGardenLogic::refreshSeedlist() {
    if (!m_pSowing || !m_pSeeds)
        return;
    DBManager* db = DBManager::getInstance();
    for (int row = 0; row < kSeedRows; ++row) {
        // Compared unsigned: a negative page shows nothing.
        const auto index = static_cast<unsigned>(row + kSeedRows * m_nSeedPage);
        engine::Node* node = m_pSowing->getNodes()[row].get();
        auto* seed =
            index < m_pSeeds->count() ? dynamic_cast<GoodsItem*>(m_pSeeds->objectAtIndex(index)) : nullptr;
        // Only the row's node is hidden here; its texts and its button's tag keep their last
        // values until a seed is drawn there again.
        if (!seed) {
            setVisible(node, false);
            continue;
        }
        const int id = seed->f_id;
        setText(m_pSowing->getNames()[row].get(), seed->f_name);
        herbalgarden::setIcon(m_pSowing->getIcons()[row].get(), seed->f_ico);
        setText(m_pSowing->getMatureTimes()[row].get(), herbalgarden::timeText(db->querySeedmatureTime(id)));
        setText(m_pSowing->getWitherTimes()[row].get(), herbalgarden::timeText(db->querySeedWitherTime(id)));
        setVisible(node, true);
        // The tag carries the seed's id to the sowing button's handler, which has no other way to
        // know which row was pressed.
        if (CCSpriteButton* button = m_pSowing->getButtons()[row].get())
            button->setTag(id);
        setText(m_pSowing->getCounts()[row].get(), std::to_string(Utils::getTargetItemNum(id)));
    }
}

void HerbalGardenLogic::onClickButtonCallBack_HBSowingBtn(engine::Ref* sender, engine::ControlEvent) {
    sow(tagOf(sender));
}

// The guide sows its fixed seed without reading a row, so it does not depend on the page being
// shown.
void HerbalGardenLogic::onClickButtonCallBack_HBSowingBtn_Guide() {
    sow(kGuideSeed);
}

// Both modes only send a request; no plot is changed here. A zero m_nOneTouchSowing names the
// chosen plot, the seed and the player, while any other value sends the seed alone.
void HerbalGardenLogic::sow(int seed) {
    m_nChosenSeed = seed;
    if (m_nOneTouchSowing == 0) {
        Packets::CGSowing ask;
        // The plot travels as one byte, which is ample for a garden of kPlots plots.
        ask.m_nPlot = static_cast<uint8_t>(m_nChosenPlot);
        ask.m_nSeedID = m_nChosenSeed;
        ask.m_nPlayerID = playerId;
        send(ask);
    } else {
        Packets::CGAutoSeed ask;
        ask.m_nSeedID = m_nChosenSeed;
        send(ask);
    }
    if (m_pSowing)
        m_pSowing->changeVisibleState();
}

void HerbalGardenLogic::onClickButtonCallBack_HBSowingLeftarrow(engine::Ref*, engine::ControlEvent) {
    m_nSeedPage = std::max(m_nSeedPage - 1, 0);
    refreshSeedlist();
}

void HerbalGardenLogic::onClickButtonCallBack_HBSowingRightarrow(engine::Ref*, engine::ControlEvent) {
    // With 3 pages the page stops at 2. With none, min(0 + 1, -1) gives -1 and the outer max
    // brings it back to 0.
    m_nSeedPage = std::max(std::min(m_nSeedPage + 1, m_nSeedPageCount - 1), 0);
    refreshSeedlist();
}

void HerbalGardenLogic::onClickButtonCallBack_HerbalGardenSowingCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pSowing)
        m_pSowing->changeVisibleState();
}

void HerbalGardenLogic::onClickButtonCallBack_HBSowingGotoShopBtn(engine::Ref* sender,
                                                                  engine::ControlEvent event) {
    // The sowing window changes state before the shop's own handler runs, and the press is handed
    // on unchanged.
    if (m_pSowing)
        m_pSowing->changeVisibleState();
    onClickButtonCallBack_HBShopBtn(sender, event);
}

// ---- The friends list ----

void HerbalGardenLogic::onClickButtonCallBack_HBFriendBtn(engine::Ref*, engine::ControlEvent) {
    if (!m_pFriend) {
        m_pFriend = herbalgarden::loadSideWindow<UIHerbalGardenFriend>(this, m_pWindow);
        // A newly built window has no friends to show yet, so its rows are hidden until
        // refreshFriend fills them.
        if (m_pFriend) {
            m_pFriend->setIsClickAndVisible(false, true);
            for (const auto& row : m_pFriend->getNodes())
                setVisible(row.get(), false);
        }
    }
    if (m_pFriend)
        m_pFriend->setIsClickAndVisible(true, true);
    // The list is requested on every press, not only when the window is first built.
    send(Packets::CGFriends());
}

// Draws one page of the friends list: with five rows a page, row 3 of page 2 is friend 13.
void HerbalGardenLogic::refreshFriend() {
    if (!m_pFriend)
        return;
    for (int row = 0; row < kFriendRows; ++row) {
        const int index = row + kFriendRows * m_nFriendPage;
        engine::Node* node = m_pFriend->getNodes()[row].get();
        // The friend count is held apart from the vector, so an index must lie below both before
        // the vector is read. A negative index hides the row as well.
        if (index < 0 || index >= m_nFriendCount || index >= static_cast<int>(m_vecFriends.size())) {
            setVisible(node, false);
            continue;
        }
        const FarmFriendList::FarmFriend& mate = m_vecFriends[index];
        setVisible(node, true);
        setText(m_pFriend->getNames()[row].get(), mate.m_strName);
        // The level itself is shown only when m_nShowLevel is not 0; a level of 35 then reads
        // "lv.35".
        setText(m_pFriend->getLevels()[row].get(), mate.m_nShowLevel == 0
                                                       ? Language::GetText(kHiddenLevelText)
                                                       : "lv." + std::to_string(mate.m_nLevel));
        if (engine::Sprite* head = m_pFriend->getHeads()[row].get())
            Utils::setTexture2DByPlayerHeadID(head, mate.m_nHead);
        // Both markers are inverted: a marker is visible while its field is 0.
        setVisible(m_pFriend->getMarkersTwo()[row].get(), mate.m_nMarker2 == 0);
        setVisible(m_pFriend->getMarkersOne()[row].get(), mate.m_nMarker1 == 0);
        // The tag holds the friend's player id, which the look-up button sends as the garden to
        // visit.
        if (CCSpriteButton* button = m_pFriend->getButtons()[row].get())
            button->setTag(mate.m_nPlayerID);
    }
}

void HerbalGardenLogic::onClickButtonCallBack_HBFriendBtn1(engine::Ref*, engine::ControlEvent) {
    if (m_pFriend)
        m_pFriend->changeVisibleState();
}

// The visit is only requested here, and the list window changes state without waiting for the
// answer.
void HerbalGardenLogic::onClickButtonCallBack_HBFriendLookUp(engine::Ref* sender, engine::ControlEvent) {
    Packets::CGcheckOtherFarm ask;
    ask.m_nFriendID = tagOf(sender);
    send(ask);
    if (m_pFriend)
        m_pFriend->changeVisibleState();
}

void HerbalGardenLogic::onClickButtonCallBack_HBFriendLeftarrow(engine::Ref*, engine::ControlEvent) {
    m_nFriendPage = std::max(m_nFriendPage - 1, 0);
    refreshFriend();
}

void HerbalGardenLogic::onClickButtonCallBack_HBFriendRightarrow(engine::Ref*, engine::ControlEvent) {
    m_nFriendPage = std::min(m_nFriendPage + 1, m_nFriendPageCount - 1);
    // With a single page, min(0 + 1, 0) leaves page 0, which is already drawn, so nothing is
    // redrawn.
    if (m_nFriendPage > 0)
        refreshFriend();
}

// Visits the friend in the first row by way of the normal handler. The id comes from that button's
// tag, so refreshFriend must have drawn the row beforehand.
void HerbalGardenLogic::onClickButtonCallBack_friend1_Guide() {
    if (m_pFriend)
        onClickButtonCallBack_HBFriendLookUp(m_pFriend->getButtons()[0].get(),
                                             engine::kControlEventTouchUpInside);
}
