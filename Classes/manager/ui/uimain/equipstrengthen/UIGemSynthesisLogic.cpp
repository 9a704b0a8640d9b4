/*
 * Drives the gem page and its popup, from picking a stack out of the bag to showing the result.
 * showPop lists the gem stacks, chooseGem turns a slot into one of them, and sendInquireGem
 * remembers its bag cell in m_nCell, which the start button later sends. cleanUpUIGem disables
 * that button and showGemSynthesis enables it with the figures. The list is a snapshot taken when
 * the popup opens, so it does not follow later changes of the bag.
 */
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisLogic.h"

#include "Packets/equipstrengthen/CGSyntheticGems.h"
#include "common/Packet/SocketIOStream.h"
#include "data/BaseGoods.h"
#include "manager/ui/uimain/equipstrengthen/GemPageSupport.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBoth.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBothLogic.h"

using gempage::clearIcon;
using gempage::setText;
using gempage::showIcon;

// Returns an autoreleased object, so the caller must retain it to keep it; null when init fails.
UIGemSynthesisLogic* UIGemSynthesisLogic::createLogic(UIGemSynthesis* page) {
    auto* logic = new UIGemSynthesisLogic;
    if (!logic->init(page)) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

// The page's layout must be loaded by now, since the popup is fetched only here. A null page is
// accepted, and the methods that draw then do nothing.
bool UIGemSynthesisLogic::init(UIGemSynthesis* page) {
    m_pPage = page;
    m_pPopup = page ? page->getPopup() : nullptr;
    if (m_pPopup)
        m_pPopup->setUIGemSynthesisLogic(this);
    m_pGems = engine::Array::create();
    // The other methods use m_pGems without a test, so a controller without the array must not
    // come into use.
    return static_cast<bool>(m_pGems);
}

int UIGemSynthesisLogic::gemCount() const {
    return static_cast<int>(m_pGems->count());
}

// Null outside the list, which is how the unfilled slots of the last page are recognised.
BaseGoods* UIGemSynthesisLogic::gem(int i) const {
    return i >= 0 && i < gemCount()
               ? dynamic_cast<BaseGoods*>(m_pGems->objectAtIndex(static_cast<std::size_t>(i)))
               : nullptr;
}

void UIGemSynthesisLogic::refresh() {
    hidePop();
    cleanUpUIGem();
}

void UIGemSynthesisLogic::hidePop() {
    if (m_pPopup)
        m_pPopup->setIsClickAndVisible(false, true);
}

// Empties the displays but leaves m_nCell and the gem list as they are.
void UIGemSynthesisLogic::cleanUpUIGem() {
    if (!m_pPage)
        return;
    UIGemSynthesis& page = *m_pPage;
    for (engine::LabelTTF* label :
         {page.m_pGemSynthesisElementaryNum.get(), page.m_pGemSynthesisSuccessNum.get(),
          page.m_pGemSynthesisReturnNum.get(), page.m_pGemSynthesisSurplusNum.get()})
        setText(label, "");
    for (engine::Sprite* icon : {page.m_pGemSynthesisElementary.get(), page.m_pGemSynthesisSenior.get(),
                                 page.m_pGemSynthesisSuccess.get(), page.m_pGemSynthesisReturn.get(),
                                 page.m_pGemSynthesisSurplus.get()})
        clearIcon(icon);
    if (page.m_pGemSynthesisStartBtn)
        page.m_pGemSynthesisStartBtn->setEnabled(false);
    setText(page.m_pGemSynthesisConsuming2.get(), "0%");
}

void UIGemSynthesisLogic::showPop() {
    m_nPage = 0;
    // Without this the gems of the previous opening would be listed again.
    m_pGems->removeAllObjects();
    // Both ends of the id range count as gems. Each bag record is an entry of its own, so two
    // stacks of one gem take two slots.
    for (BaseGoods* record : gempage::bagRecords())
        if (record->getId() >= kFirstGem && record->getId() <= kLastGem)
            m_pGems->addObject(record);
    showPopPage(0);
    if (m_pPopup)
        m_pPopup->setIsClickAndVisible(true, true);
}

// Page 1, slot 3 is entry 1 * 8 + 2 = 10. Slots past the end are cleared, or they would still show
// the page before.
void UIGemSynthesisLogic::showPopPage(int page) {
    if (!m_pPopup)
        return;
    for (int k = 1; k <= kPageSize; ++k) {
        if (BaseGoods* record = gem(page * kPageSize + (k - 1))) {
            showIcon(m_pPopup->getIcon(k), record->getId());
            setText(m_pPopup->getNum(k), std::to_string(record->getCount()));
        } else {
            clearIcon(m_pPopup->getIcon(k));
            setText(m_pPopup->getNum(k), "");
        }
    }
}

// An empty slot leaves the popup open and the earlier choice untouched.
void UIGemSynthesisLogic::chooseGem(int k) {
    BaseGoods* record = gem(m_nPage * kPageSize + (k - 1));
    if (!record)
        return;
    // Has to precede sendInquireGem, whose count and icon it would otherwise wipe.
    cleanUpUIGem();
    sendInquireGem(record);
}

void UIGemSynthesisLogic::sendInquireGem(BaseGoods* record) {
    if (!record || !m_pPage)
        return;
    hidePop();
    setText(m_pPage->m_pGemSynthesisElementaryNum.get(), std::to_string(record->getCount()));
    // The cell, not the goods id, tells which stack is meant when the synthesis starts.
    m_nCell = record->getIndex();
    showIcon(m_pPage->m_pGemSynthesisElementary.get(), record->getId());
}

void UIGemSynthesisLogic::sendStartGemSynthesis(int cell) {
    Packets::CGSyntheticGems packet;
    // The packet carries 16 bits, so the cell must fit in them.
    packet.m_nIndex = static_cast<int16_t>(cell);
    SocketOutputStream::SendPacket(&packet);
}

void UIGemSynthesisLogic::showGemSynthesis(const Packets::Message::GemSynthesis& figures) {
    if (!m_pPage)
        return;
    showIcon(m_pPage->m_pGemSynthesisElementary.get(), figures.m_nSourceGem);
    showIcon(m_pPage->m_pGemSynthesisSenior.get(), figures.m_nResultGem);
    // Odds come in hundredths of a percent and the fraction is cut off: 7550 shows as "75%".
    setText(m_pPage->m_pGemSynthesisConsuming2.get(), std::to_string(figures.m_nOdds / 100) + "%");
    if (m_pPage->m_pGemSynthesisStartBtn)
        m_pPage->m_pGemSynthesisStartBtn->setEnabled(true);
}

// A result of 0 leaves the page unchanged.
void UIGemSynthesisLogic::gemSynthesis(int result, int goods1, int count1, int goods2, int count2, int goods3,
                                       int count3, int cell) {
    if (result == 0 || !m_pPage)
        return;
    UIGemSynthesis& page = *m_pPage;
    showIcon(page.m_pGemSynthesisSuccess.get(), goods1);
    setText(page.m_pGemSynthesisSuccessNum.get(), std::to_string(count1));
    showIcon(page.m_pGemSynthesisReturn.get(), goods2);
    setText(page.m_pGemSynthesisReturnNum.get(), std::to_string(count2));
    showIcon(page.m_pGemSynthesisSurplus.get(), goods3);
    setText(page.m_pGemSynthesisSurplusNum.get(), std::to_string(count3));
    // The stack is read afresh from its cell to show what remains. sendInquireGem is called
    // directly because chooseGem would clear the result just drawn.
    if (BaseGoods* rest = gempage::bagRecord(cell))
        sendInquireGem(rest);
}

void UIGemSynthesisLogic::onClickButtonCallBack_GemSynthesisCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Closing belongs to the shell, which takes both pages with it. If the page's parent is not
    // the shell, the press does nothing.
    auto* shell = m_pPage ? dynamic_cast<UIGemSynthesisBoth*>(m_pPage->getParent()) : nullptr;
    if (UIGemSynthesisBothLogic* logic = shell ? shell->getLogic() : nullptr)
        logic->closeUI();
}

void UIGemSynthesisLogic::onClickButtonCallBack_GemSynthesisInputBtn(engine::Ref*, engine::ControlEvent) {
    showPop();
}

void UIGemSynthesisLogic::onClickButtonCallBack_GemSynthesisStartBtn(engine::Ref*, engine::ControlEvent) {
    // m_nCell starts at 0, which means nothing has been chosen.
    if (m_nCell >= 1)
        sendStartGemSynthesis(m_nCell);
}

void UIGemSynthesisLogic::onClickButtonCallBack_GemSynthesisPopupCloseBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    hidePop();
}

void UIGemSynthesisLogic::onClickButtonCallBack_GemSynthesisLeftBtn(engine::Ref*, engine::ControlEvent) {
    if (m_nPage < 1)
        return;
    --m_nPage;
    showPopPage(m_nPage);
}

void UIGemSynthesisLogic::onClickButtonCallBack_GemSynthesisRightBtn(engine::Ref*, engine::ControlEvent) {
    // Stops before an empty page: with 16 gems page 1 is the last, as 2 * 8 >= 16, while a 17th
    // opens page 2.
    if ((m_nPage + 1) * kPageSize >= gemCount())
        return;
    ++m_nPage;
    showPopPage(m_nPage);
}
