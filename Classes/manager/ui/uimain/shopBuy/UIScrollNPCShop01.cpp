/*
 * Fills the rows of a goods page and passes their presses on. The page class adds no behaviour of
 * its own; its rows are found by tag and filled through initView. That call stores the receiver
 * and the goods id, sets the labels and icon, and connects the bar. A later press on the bar runs
 * onPressItemHandler, which sends the stored id to the receiver.
 */
#include "manager/ui/uimain/shopBuy/UIScrollNPCShop01.h"

#include <string>

#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/GoodsItem.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"

UI_LAYOUT_CREATE(UIScrollNPCShop01)
UI_LAYOUT_CREATE(UIScrollNPCShop01Item)

const UILayoutMembers<UIScrollNPCShop01>& UIScrollNPCShop01::layoutMembers() {
    // Empty, since the page keeps no pointers to its nodes.
    static const UILayoutMembers<UIScrollNPCShop01> rows;
    return rows;
}

const UILayoutButtons<UIScrollNPCShop01>& UIScrollNPCShop01::layoutButtons() {
    static const UILayoutButtons<UIScrollNPCShop01> rows;
    return rows;
}

const UILayoutMembers<UIScrollNPCShop01Item>& UIScrollNPCShop01Item::layoutMembers() {
    using W = UIScrollNPCShop01Item;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pNPCShopItemBar1>("NPCShopItemBar1"),
        uiMember<&W::m_pNPCShopItemIcon1>("NPCShopItemIcon1"),
        uiMember<&W::m_pNPCShopItemNameLabel1>("NPCShopItemNameLabel1"),
        uiMember<&W::m_pNPCShopItemCostBack1>("NPCShopItemCostBack1"),
        uiMember<&W::m_pNPCShopItemCostIcon1>("NPCShopItemCostIcon1"),
        uiMember<&W::m_pNPCShopItemCostNumLabel1>("NPCShopItemCostNumLabel1"),
        uiMember<&W::m_pNPCShopItemNode>("NPCShopItemNode"),
    };
    return rows;
}

const UILayoutButtons<UIScrollNPCShop01Item>& UIScrollNPCShop01Item::layoutButtons() {
    static const UILayoutButtons<UIScrollNPCShop01Item> rows;
    return rows;
}

void UIScrollNPCShop01Item::initView(GoodsItem* goods, engine::Ref* target, SelCallFuncO callback) {
    m_pTarget = target;
    m_pCallback = callback;
    // Only the id is kept, so a press doesn't need the goods record any more. Null goods give id
    // 0, an empty name and price 0, and leave the icon as it was.
    m_nGoodsID = goods ? goods->f_id : 0;
    if (m_pNPCShopItemNameLabel1)
        m_pNPCShopItemNameLabel1->setString(goods ? goods->f_name : std::string());
    if (m_pNPCShopItemCostNumLabel1)
        m_pNPCShopItemCostNumLabel1->setString(std::to_string(goods ? goods->f_buy_price : 0));
    if (m_pNPCShopItemIcon1 && goods)
        Utils::setTexture2DByIconID(m_pNPCShopItemIcon1.get(), goods->f_big_ico);
    const auto press = engine::controlSelector(&UIScrollNPCShop01Item::onPressItemHandler);
    if (m_pNPCShopItemBar1) {
        // Removing the action first lets a row be filled again without one press being reported
        // twice.
        m_pNPCShopItemBar1->removeTargetWithActionForControlEvents(this, press,
                                                                   engine::kControlEventTouchUpInside);
        m_pNPCShopItemBar1->addTargetWithActionForControlEvents(this, press,
                                                                engine::kControlEventTouchUpInside);
    }
    // One mark per row, made on the first fill and shown for goods the
    // player's job or level cannot use.
    if (!m_pUnusable && m_pNPCShopItemIcon1)
        if (engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->spriteFrameByName(kUnusableFrame)) {
            m_pUnusable.reset(engine::Sprite::createWithSpriteFrame(frame));
            m_pUnusable->setAnchorPoint(engine::Point(0, 0));
            const engine::Size size = m_pUnusable->getContentSize();
            const engine::Point at = m_pNPCShopItemIcon1->getPosition();
            // With its anchor at the lower left corner, the mark is moved back by half its size to
            // centre on the icon's position: an icon at (50, 40) and a mark of 80 by 60 give (10,
            // 10).
            m_pUnusable->setPosition(engine::Point(at.x - size.width / 2, at.y - size.height / 2));
            addChild(m_pUnusable.get());
        }
    // Set on every fill, so a mark left from earlier goods disappears when the new ones are usable
    // or null.
    if (m_pUnusable)
        m_pUnusable->setVisible(goods && !DataManager::getInstance()->getGoodsIsUse(goods->f_id));
}

void UIScrollNPCShop01Item::onPressItemHandler(engine::Ref*, engine::ControlEvent) {
    // The id travels as an engine::Integer because the callback takes a Ref; the receiver has to
    // cast it back.
    if (m_pTarget && m_pCallback)
        (m_pTarget->*m_pCallback)(engine::Integer::create(m_nGoodsID));
}
