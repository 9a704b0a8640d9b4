/*
 * Shows a list of granted goods on one of two layers, chosen by how many came. Loading the layout
 * hides both layers; initView then clears every cell, picks the layer and hands each item to fill.
 * Cells are addressed from 1 through getCell and getName, with the number after the last array
 * cell standing for the single one. Both close buttons end in leave.
 */
#include "manager/ui/uimain/Activity/UIActivityCDKeyReward.h"

#include <algorithm>

#include "db/DBManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"

UI_LAYOUT_CREATE(UIActivityCDKeyReward)

const UILayoutMembers<UIActivityCDKeyReward>& UIActivityCDKeyReward::layoutMembers() {
    using W = UIActivityCDKeyReward;
    // Layout names 01 to 07 map to indexes 0 to 6. Number 08 has members of its own, as it is used
    // only for a single item.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityCDKeyRewardCloseBtn>("UIActivityCDKeyRewardCloseBtn"),
        uiMember<&W::m_pUIActivityCDKeyReward02CloseBtn>("UIActivityCDKeyReward02CloseBtn"),
        uiMember<&W::m_pUIActivityCDKeyRewardlayer01>("UIActivityCDKeyRewardlayer01"),
        uiMember<&W::m_pUIActivityCDKeyRewardlayer02>("UIActivityCDKeyRewardlayer02"),
        uiElement<&W::m_arrCells, 0>("UIActivityCDKeyItemicon01"),
        uiElement<&W::m_arrCells, 1>("UIActivityCDKeyItemicon02"),
        uiElement<&W::m_arrCells, 2>("UIActivityCDKeyItemicon03"),
        uiElement<&W::m_arrCells, 3>("UIActivityCDKeyItemicon04"),
        uiElement<&W::m_arrCells, 4>("UIActivityCDKeyItemicon05"),
        uiElement<&W::m_arrCells, 5>("UIActivityCDKeyItemicon06"),
        uiElement<&W::m_arrCells, 6>("UIActivityCDKeyItemicon07"),
        uiElement<&W::m_arrNames, 0>("UIActivityCDKeyID01"),
        uiElement<&W::m_arrNames, 1>("UIActivityCDKeyID02"),
        uiElement<&W::m_arrNames, 2>("UIActivityCDKeyID03"),
        uiElement<&W::m_arrNames, 3>("UIActivityCDKeyID04"),
        uiElement<&W::m_arrNames, 4>("UIActivityCDKeyID05"),
        uiElement<&W::m_arrNames, 5>("UIActivityCDKeyID06"),
        uiElement<&W::m_arrNames, 6>("UIActivityCDKeyID07"),
        uiMember<&W::m_pUIActivityCDKeyItemicon08>("UIActivityCDKeyItemicon08"),
        uiMember<&W::m_pUIActivityCDKeyID08>("UIActivityCDKeyID08"),
    };
    return rows;
}

const UILayoutButtons<UIActivityCDKeyReward>& UIActivityCDKeyReward::layoutButtons() {
    using W = UIActivityCDKeyReward;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIActivityCDKeyRewardCloseBtn),
        // The layout spells this selector with a blank.
        UI_BUTTON_SELECTOR(W, UIActivityCDKeyReward02CloseBtn, "onClick UIActivityCDKeyReward02CloseBtn:"),
    };
    return rows;
}

// Keeps the layout's placeholder cells out of sight until initView has goods to show. This loop
// works on the arrays directly and so counts from 0, unlike the getters.
void UIActivityCDKeyReward::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    for (int k = 0; k < kCells; ++k) {
        if (m_arrCells[k])
            m_arrCells[k]->setVisible(false);
        if (m_arrNames[k])
            m_arrNames[k]->setVisible(false);
    }
    for (engine::Node* layer : {m_pUIActivityCDKeyRewardlayer01.get(), m_pUIActivityCDKeyRewardlayer02.get()})
        if (layer)
            layer->setVisible(false);
}

// Here k counts from 1, as in getCell. The cell and its name are handled separately, so if one is
// not bound the other is still filled.
void UIActivityCDKeyReward::fill(int k, const Packets::CActivityCDKeyList::ActivityCDKeyGoods& goods) {
    if (UIItemActionClick* cell = getCell(k)) {
        // The three nulls leave the cell without a target, callback or user object from this
        // window.
        cell->initView(goods.m_nGoodsID, goods.m_nCount, nullptr, nullptr, nullptr, 0);
        cell->setVisible(true);
    }
    if (engine::LabelTTF* name = getName(k)) {
        DBManager* db = DBManager::getInstance();
        // With no database the name becomes an empty string, which also replaces the text of an
        // earlier item.
        name->setString(db ? db->queryGoodName(goods.m_nGoodsID) : std::string());
        name->setVisible(true);
    }
}

void UIActivityCDKeyReward::initView(const Packets::CActivityCDKeyList& list) {
    // The single cell too: a window shown again must not keep the last list's item.
    for (int k = 1; k <= kCells + 1; ++k) {
        if (getCell(k))
            getCell(k)->setVisible(false);
        if (getName(k))
            getName(k)->setVisible(false);
    }
    const auto& goods = list.m_goods.m_list;
    // An empty list falls on the single side: layer 2 is shown with its cell and name still
    // hidden.
    const bool many = goods.size() >= 2;
    if (engine::Node* layer = getLayer(1))
        layer->setVisible(many);
    if (engine::Node* layer = getLayer(2))
        layer->setVisible(!many);
    if (many) {
        // Goods beyond the seventh are not shown: a list of 9 fills cells 1 to 7, from entries 0
        // to 6.
        const int shown = std::min<int>(static_cast<int>(goods.size()), kCells);
        for (int k = 1; k <= shown; ++k)
            fill(k, goods[k - 1]);
    } else if (goods.size() == 1) {
        // kCells + 1 is 8, the number by which getCell and getName reach the single item's
        // members.
        fill(kCells + 1, goods[0]);
    }
}

// The window is hidden first, which needs neither scene nor HUD; the HUD is then told to release
// it if both exist.
void UIActivityCDKeyReward::leave() {
    setIsClickAndVisible(false, true);
    GameScene* scene = GameScene::getRunningGameScene();
    if (UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr)
        hud->releaseUIActivityCDKeyReward();
}

void UIActivityCDKeyReward::onClickButtonCallBack_UIActivityCDKeyRewardCloseBtn(engine::Ref*,
                                                                                engine::ControlEvent) {
    leave();
}

void UIActivityCDKeyReward::onClickButtonCallBack_UIActivityCDKeyReward02CloseBtn(engine::Ref*,
                                                                                  engine::ControlEvent) {
    leave();
}
