// The title chooser: every titled achievement as a cell, three by three per
// page; the owned ones unlocked, the worn one highlighted. Pressing an owned
// title asks the server to wear it, and the highlight moves on its answer.
#include <cstdio>
#include <string>

#include "Packets/Achieve/CGOpenDesignation.h"
#include "Packets/CGSpaceName_51003.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/CustomControlButton.h"
#include "data/player/NetPlayerData.h"
#include "db/DBTables.h"
#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributePages.h"
#include "manager/ui/uimain/attribute/UIPlayerSpaceName.h"
#include "manager/ui/uimain/attribute/UIScrollPlayerSpaceName.h"

using namespace charwin;

namespace {

// Fills a popup with title cells, then unlocks, requests and highlights them by index.
// initSpaceNameUI builds three parallel vectors of buttons, locks and achievement ids, so one
// index means the same cell in all three. refreshSpaceName turns an id into that index to unlock a
// cell; a press goes from index back to id before it is sent. The cells must be built before
// refreshSpaceName can find an id, and releaseUISpaceName drops this state together with the
// popup.
constexpr const char* kPopupLayout = "20130603/Files/Attribute/UIPlayerSpaceName.ccbi";
constexpr const char* kCellLayout = "20130603/Files/Attribute/UIScrollPlayerSpaceName.ccbi";
constexpr const char* kIconFrame = "ui_CHBt_%d.png";
constexpr int kColumns = 3;
// Has to stay the square of kColumns: initSpaceNameUI also uses kColumns as the number of rows
// when it works out the vertical gap.
constexpr int kPerPage = 9;
constexpr uint8_t kLockOpacity = 175;

int wornTitle() {
    NetPlayerData* record = DataManager::getInstance()->m_pNetPlayerData.get();
    return record ? record->m_nAppellationID : 0;
}

// Gives a raw pointer out of a list of smart pointers, or null when the index is out of range. An
// index of -1, meaning no highlighted cell, is therefore a valid argument.
template <class List> auto* at(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

} // namespace

CustomControlButton* UIPlayerAttributeLogic::getSpaceNameButton(int index) const {
    return at(m_vecSpaceNameButtons, index);
}

engine::Sprite* UIPlayerAttributeLogic::getSpaceNameLock(int index) const {
    return at(m_vecSpaceNameLocks, index);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_lianti_CH(engine::Ref*, engine::ControlEvent) {
    // The popup is built only while the pointer is null; pressing again with it open just repeats
    // the request below.
    if (!m_pUIPlayerSpaceName) {
        m_pUIPlayerSpaceName =
            dynamic_cast<UIPlayerSpaceName*>(CCBLoader::GetMe()->GetNode(kPopupLayout, this));
        if (UIPlayerSpaceName* popup = m_pUIPlayerSpaceName.get()) {
            if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
                hud->addChild(popup);
            popup->centerToParentWindow();
            hideOrShowAttribute(false);
            popup->setVisible(true);
            popup->setUIPlayerAttributeLogic(this);
            initSpaceNameUI();
        }
    }
    Packets::CGSpaceName_51003 packet;
    SocketOutputStream::SendPacket(&packet);
}

void UIPlayerAttributeLogic::initSpaceNameUI() {
    // Cleared before the checks below, so an early return leaves empty lists and the index lookups
    // give null rather than cells of an earlier popup.
    m_vecSpaceNameButtons.clear();
    m_vecSpaceNameLocks.clear();
    m_vecSpaceNameIDs.clear();
    CustomScrollView* scroll =
        m_pUIPlayerSpaceName ? m_pUIPlayerSpaceName->m_pUIScrollPlayerSpaceName.get() : nullptr;
    DBManager* db = DBManager::getInstance();
    if (!scroll || !db)
        return;
    const std::vector<const T_ACHIEVE*> titles = db->queryAchieveIDandTitle();
    const int count = static_cast<int>(titles.size());
    // Rounds up: 9 titles give 17 / 9 = 1 page, 10 give 18 / 9 = 2, and none give 0.
    const int pages = (count + kPerPage - 1) / kPerPage;
    const engine::Size view = scroll->getViewSize();
    engine::Node* container = engine::Node::create();
    container->setContentSize(engine::Size(pages * view.width, view.height));
    scroll->setContainer(container);

    float w = 0, h = 0, mx = 0, my = 0;
    for (int i = 0; i < count; ++i) {
        auto* cell =
            dynamic_cast<UIScrollPlayerSpaceName*>(CCBLoader::GetMe()->GetNode(kCellLayout, nullptr));
        if (!cell)
            continue;
        cell->setUIPlayerAttributeLogic(this);
        container->addChild(cell);
        if (i == 0) {
            w = cell->getContentSize().width;
            h = cell->getContentSize().height;
            // The space left by three cells is split into the two gaps between them. With a view
            // 640 wide and cells of 200, mx is 20 and the columns start at 0, 220 and 440, the
            // last ending at 640.
            mx = (view.width - kColumns * w) * 0.5f;
            my = (view.height - kColumns * h) * 0.5f;
        }
        // The first page, then the second; later cells continue below it.
        const int j = i < kPerPage ? i : i - kPerPage;
        const float pageX = i < kPerPage ? 0 : view.width;
        // Index 10 becomes j = 1 on the second page: column 1, row 0, shifted right by one view
        // width. Rows run downwards from view.height - h, and the third one lands at y = 0.
        cell->setPosition(
            engine::Point((j % kColumns) * (w + mx) + pageX, (view.height - h) - (j / kColumns) * (h + my)));

        const int id = titles[i]->f_id;
        m_vecSpaceNameIDs.push_back(id);
        if (engine::Sprite* icon = cell->m_pUIScrollPlayerSpaceNameIcon01.get()) {
            // Large enough for any int: 8 characters of prefix, at most 11 of number, 4 of suffix
            // and the terminator make 24.
            char name[32];
            std::snprintf(name, sizeof name, kIconFrame, id);
            if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
                icon->setDisplayFrame(frame);
        }
        setText(cell->m_pUISPSNTxt01.get(), titles[i]->f_title);
        CustomControlButton* button = cell->m_pUIPlayerSNNode01Btn.get();
        if (button) {
            button->setTag(i);
            // Stays disabled until refreshSpaceName names this title, so a locked title cannot be
            // requested.
            button->setEnabled(false);
        }
        engine::Sprite* lock = cell->m_pUIPlayerSNNode01Lock.get();
        if (lock) {
            lock->setVisible(true);
            lock->setOpacity(kLockOpacity);
        }
        // A missing button or lock is stored as null instead of being skipped, which keeps these
        // two vectors level with the ids.
        m_vecSpaceNameButtons.emplace_back(button);
        m_vecSpaceNameLocks.emplace_back(lock);
    }
    scroll->setIsOnePage(true);
    scroll->setPageNum(pages);
    scroll->setHideEvent(true);
    scroll->reSetButtonEvent();
}

// Unlocks the cell of one title and stops at the first match; an id without a cell changes
// nothing.
void UIPlayerAttributeLogic::refreshSpaceName(int titleId) {
    for (std::size_t i = 0; i < m_vecSpaceNameIDs.size(); ++i) {
        if (m_vecSpaceNameIDs[i] != titleId)
            continue;
        const int cell = static_cast<int>(i);
        setShown(getSpaceNameLock(cell), false);
        // The worn title goes through changeSpaceName, which highlights it and leaves its button
        // disabled; another owned title only becomes pressable.
        if (titleId == wornTitle())
            changeSpaceName(cell);
        else if (CustomControlButton* button = getSpaceNameButton(cell))
            button->setEnabled(true);
        return;
    }
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPlayerSNNode01Btn(engine::Ref* sender,
                                                                       engine::ControlEvent) {
    if (auto* button = dynamic_cast<engine::Node*>(sender))
        sendChangeSpaceName(button->getTag());
}

void UIPlayerAttributeLogic::sendChangeSpaceName(int index) {
    if (index < 0 || index >= static_cast<int>(m_vecSpaceNameIDs.size()))
        return;
    // Only the choice is noted here. The highlight stays on the old cell until changeSpaceName
    // runs.
    m_nChosenSpaceName = index;
    Packets::CGOpenDesignation packet;
    packet.m_nAchieveID = m_vecSpaceNameIDs[index];
    SocketOutputStream::SendPacket(&packet);
}

void UIPlayerAttributeLogic::changeSpaceName(int index) {
    CustomControlButton* chosen = getSpaceNameButton(index);
    if (!chosen)
        return;
    m_nChosenSpaceName = index;
    // Going from cell 2 to cell 5 makes 2 pressable again and disables 5. When the index is
    // already highlighted, both buttons are left as they are.
    if (index != m_nHighlightedSpaceName) {
        if (CustomControlButton* previous = getSpaceNameButton(m_nHighlightedSpaceName)) {
            previous->setHighlighted(false);
            previous->setEnabled(true);
        }
        chosen->setHighlighted(true);
        chosen->setEnabled(false);
    }
    m_nHighlightedSpaceName = index;
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPlayerSNLeftarrow(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIPlayerSNLeftarrow");
    CustomScrollView* scroll =
        m_pUIPlayerSpaceName ? m_pUIPlayerSpaceName->m_pUIScrollPlayerSpaceName.get() : nullptr;
    if (!scroll)
        return;
    const engine::Point offset = scroll->getContentOffset();
    // Scrolling to the right makes the offset negative, so the first page is at 0 and the second
    // at minus one view width. The arrows jump between these two positions and keep y.
    if (offset.x < 0)
        scroll->setContentOffset(engine::Point(0, offset.y), false);
    scroll->reSetButtonEvent();
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPlayerSNRightarrow(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIPlayerSNRightarrow");
    CustomScrollView* scroll =
        m_pUIPlayerSpaceName ? m_pUIPlayerSpaceName->m_pUIScrollPlayerSpaceName.get() : nullptr;
    if (!scroll)
        return;
    const engine::Point offset = scroll->getContentOffset();
    if (offset.x >= 0)
        scroll->setContentOffset(engine::Point(-scroll->getViewSize().width, offset.y), false);
    scroll->reSetButtonEvent();
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPlayerSNCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIPlayerSNCloseBtn");
    setShown(m_pUIPlayerSpaceName.get(), false);
    releaseUISpaceName();
}

void UIPlayerAttributeLogic::releaseUISpaceName() {
    if (UIPlayerSpaceName* popup = m_pUIPlayerSpaceName.get()) {
        if (popup->getParent()) {
            m_vecSpaceNameButtons.clear();
            m_vecSpaceNameLocks.clear();
            m_vecSpaceNameIDs.clear();
            popup->setVisible(false);
            popup->removeFromParent();
            // The next popup has new, unhighlighted cells. With an old index of 4 kept,
            // changeSpaceName(4) would take the cell for highlighted already and skip it.
            m_nHighlightedSpaceName = -1;
        }
    }
    // A null pointer is what makes the next opening load and fill a new popup.
    m_pUIPlayerSpaceName = nullptr;
}
