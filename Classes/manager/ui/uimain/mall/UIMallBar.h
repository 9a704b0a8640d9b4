#pragma once
// One goods row of the mall: icon, name, use description, unit price and the
// currency's icon, the mark, the buy button (the quick-buy dialog) and the
// look-up button (the item's description).
#include "common/Event/EventDefine.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "data/MallList.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIMallLogic;

class UIMallBar : public UILayoutWindow<UIMallBar, UIMallLogic>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Mall/UIMallBar.ccbi";

    UI_LAYOUT_CREATOR(UIMallBar)
    ~UIMallBar() override;
    static const UILayoutMembers<UIMallBar>& layoutMembers();
    static const UILayoutButtons<UIMallBar>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Fills the row from its record; false for a lijin row.
    void intView(MallList::CMallItem item, bool yuanbao);
    // Not held: the logic outlives its rows' use of it.
    void setUIMallLogic(UIMallLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(MallItemBuyBtn1)
    UI_BUTTON_HANDLER(MallItemLookupBtn)

    const MallList::CMallItem& getItem() const { return m_item; }
    bool isYuanbao() const { return m_bYuanbao; }
    engine::Sprite* getMark() const { return m_pMallItemMark.get(); }
    engine::Sprite* getCurrencyIcon() const { return m_pMallItemicon3.get(); }
    engine::LabelTTF* getPrice() const { return m_pMallItemPriceNum1.get(); }

    // 31: the worn piece's details (kept until the answer for its point);
    // 30: the goods model's details, shown in the item popup.
    int onEvent(Events::EventInfo& info);

private:
    void listen(int event, int value);

    MallList::CMallItem m_item;
    bool m_bYuanbao = true;

    engine::RefPtr<engine::Sprite> m_pMallItemicon1;
    engine::RefPtr<engine::Sprite> m_pMallItemicon2;
    engine::RefPtr<engine::Sprite> m_pMallItemicon3;
    engine::RefPtr<engine::LabelTTF> m_pMallItemName1;
    engine::RefPtr<engine::LabelTTF> m_pMallItemPriceNum1;
    engine::RefPtr<engine::LabelTTF> m_pMallItemName;
    engine::RefPtr<CustomSpriteButton> m_pMallItemBuyBtn1;
    engine::RefPtr<engine::Node> m_pMallItemNode01;
    engine::RefPtr<engine::Sprite> m_pMallItemMark;
    engine::RefPtr<CustomControlButton> m_pMallItemLookupBtn;
};
UI_LAYOUT_LOADER(UIMallBar, engine::LayerLoader)
