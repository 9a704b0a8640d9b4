/*
 * Fills one level panel: its gift slots, its scrolling description and its title. The logic calls
 * initView again on the same panel for another level, so slots, text and sizes are reset before
 * they are filled. A pressed slot comes back through lookGood with the goods ID it was given.
 */
#include "manager/ui/uimain/mall/UIMallXJFYNode.h"

#include <string>

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/utils/Language.h"
#include "data/activity/ActivityGoodsList.h"
#include "db/DBManager.h"
#include "engine/base/Value.h"
#include "manager/ui/GoodsLookUp.h"

UI_LAYOUT_CREATE(UIMallXJFYScroll)
UI_LAYOUT_CREATE(UIMallXJFYNode)

const UILayoutMembers<UIMallXJFYScroll>& UIMallXJFYScroll::layoutMembers() {
    static const UILayoutMembers<UIMallXJFYScroll> rows = {
        uiMember<&UIMallXJFYScroll::m_ptextlabel>("textlabel")};
    return rows;
}

const UILayoutButtons<UIMallXJFYScroll>& UIMallXJFYScroll::layoutButtons() {
    static const UILayoutButtons<UIMallXJFYScroll> rows;
    return rows;
}

const UILayoutMembers<UIMallXJFYNode>& UIMallXJFYNode::layoutMembers() {
    using W = UIMallXJFYNode;
    // The array counts from 0 and the layout from 01, so getSlot(1) returns element 0, which is
    // UIMallXJFYItem01.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIMallXJFYNodeTxt01>("UIMallXJFYNodeTxt01"),
        uiMember<&W::m_pUIMallXJFYScroll>("UIMallXJFYScroll"),
        uiElement<&W::m_arrSlots, 0>("UIMallXJFYItem01"),
        uiElement<&W::m_arrSlots, 1>("UIMallXJFYItem02"),
        uiElement<&W::m_arrSlots, 2>("UIMallXJFYItem03"),
        uiElement<&W::m_arrSlots, 3>("UIMallXJFYItem04"),
        uiElement<&W::m_arrSlots, 4>("UIMallXJFYItem05"),
    };
    return rows;
}

const UILayoutButtons<UIMallXJFYNode>& UIMallXJFYNode::layoutButtons() {
    // Empty because slot presses arrive through the callback set in initView, not through a layout
    // button.
    static const UILayoutButtons<UIMallXJFYNode> rows;
    return rows;
}

void UIMallXJFYNode::initView(int level, const CXJFYEGoodsList* gifts) {
    m_nLevel = level;
    // Hiding all slots first keeps a longer earlier list from showing through: after five gifts, a
    // list of three leaves the last two hidden.
    for (auto& slot : m_arrSlots)
        if (slot)
            slot->setVisible(false);
    // A null list counts as empty, and entries past the fifth are not shown.
    const std::size_t filled = gifts ? std::min<std::size_t>(gifts->m_vecGoods.size(), kSlots) : 0;
    for (std::size_t k = 0; k < filled; ++k) {
        const VipGiftGoodsEntry& gift = gifts->m_vecGoods[k];
        if (UIItemActionClick* slot = m_arrSlots[k].get()) {
            // The ID is passed twice: as a number for the slot's display and boxed as the object
            // lookGood receives.
            slot->initView(gift.m_nGoodsID, gift.m_nAmount, this,
                           static_cast<UIItemActionClick::SelCallFuncO>(&UIMallXJFYNode::lookGood),
                           engine::Integer::create(gift.m_nGoodsID), 0);
            slot->setVisible(true);
        }
    }

    if (CustomScrollView* view = m_pUIMallXJFYScroll.get()) {
        auto* container = dynamic_cast<UIMallXJFYScroll*>(view->getContainer());
        if (engine::LabelTTF* text = container ? container->getText() : nullptr) {
            // Starts empty, so a query that writes nothing clears the previous level's
            // description.
            std::string desc;
            DBManager::getInstance()->queryVipDesc(level + kDescriptionBase, desc);
            text->setString(desc);
            text->setPosition(engine::Point(text->getPosition().x, 0));
            const engine::Size viewSize = view->getViewSize();
            // Undoes the size a longer description may have left. The text's height is read after
            // setString because it depends on the new text.
            container->setContentSize(viewSize);
            const float height = text->getContentSize().height;
            // In a view 200 high, a text of 320 enlarges the content to 320 and stays at y 0. A
            // text of 80 moves up to y 120, so that it starts at the top rather than the bottom.
            if (height > viewSize.height)
                view->setContentSize(engine::Size(viewSize.width, height));
            else
                text->setPosition(engine::Point(text->getPosition().x, viewSize.height - height));
        }
        // Comes after the sizing, since where the top lies depends on the content's height.
        view->topContent();
    }
    if (m_pUIMallXJFYNodeTxt01)
        m_pUIMallXJFYNodeTxt01->setString(Language::GetText(kTitleText, "%d", level));
}

void UIMallXJFYNode::lookGood(engine::Ref* goodsID) {
    goodslookup::raise(goodsID, getParent());
}
