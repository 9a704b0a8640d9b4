#pragma once
// The HUD's newbie-gift panel: offers to open a gift item from the bag once
// the player's level reaches the gift pack's level.
#include "common/Event/EventDefine.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class XinshoulibaoEffect : public UILayoutWindow<XinshoulibaoEffect> {
public:
    UI_LAYOUT_CREATOR(XinshoulibaoEffect)
    static const UILayoutMembers<XinshoulibaoEffect>& layoutMembers();
    static const UILayoutButtons<XinshoulibaoEffect>& layoutButtons();
    // Shows the panel for the item in that bag cell: the open button, its
    // text and the glow when the own player's level suffices, the red text
    // with the needed level and a disabled button when it does not.
    void initView(int itemId, int cell, int ignored);
    // Replaces the glow (at first its placeholder) by particle 303 in its
    // place and visibility.
    void refreshAction();
    // Hides the panel and forgets the item.
    void close();
    // Callback event 13 asks for a new prompt with the changed item; 208 and
    // 297 for a new prompt over the whole bag.
    int onEvent(Events::EventInfo& info);
    // Uses the item: CGItemUse with its id and cell.
    UI_BUTTON_HANDLER(XinshoulibaoBtn1)
    UI_BUTTON_HANDLER(XinshoulibaoBtn2)

    int getItemId() const { return m_nItemId; }
    int getCell() const { return m_nCell; }
    CCSpriteButton* getOpenButton() const { return m_pXinshoulibaoBtn1.get(); }
    engine::LabelTTF* getLabel() const { return m_pXinshoulibaoLabel.get(); }
    engine::LabelTTF* getRedLabel() const { return m_pXinshoulibaoLabelRed.get(); }
    engine::Node* getGlow() const { return m_plibaotexiao.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pXinshoulibaoBtn1;
    engine::RefPtr<CCSpriteButton> m_pXinshoulibaoBtn2;
    engine::RefPtr<engine::Sprite> m_pXinshoulibaoEffect;
    engine::RefPtr<engine::LabelTTF> m_pXinshoulibaoLabel;
    engine::RefPtr<engine::LabelTTF> m_pXinshoulibaoLabelRed;
    // The glow: the layout's placeholder until refreshAction replaces it.
    engine::RefPtr<engine::Node> m_plibaotexiao;
    int m_nItemId = 0;
    int m_nCell = 0;
};
UI_LAYOUT_LOADER(XinshoulibaoEffect, engine::LayerLoader)
