#pragma once
// The item unite page of the gem synthesis shell: the picked item, the
// product, three possible outcomes with counts, the unite stones added and
// the success rate, with buttons to pick, unite once or in batch, and close.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIItemUniteLogic;

class UIItemUnite : public UILayoutWindow<UIItemUnite, UIItemUniteLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/EquipStrength/UIItemUnite.ccbi";
    UI_LAYOUT_CREATOR(UIItemUnite)
    static const UILayoutMembers<UIItemUnite>& layoutMembers();
    static const UILayoutButtons<UIItemUnite>& layoutButtons();
    // Makes the logic on first need; it lives as long as the page.
    void initLogic();
    UI_BUTTON_HANDLER(ItemUniteCloseBtn)
    UI_BUTTON_HANDLER(ItemUniteInputBtn)
    UI_BUTTON_HANDLER(ItemUniteBatchBtn)
    UI_BUTTON_HANDLER(ItemUniteStartBtn)
    CustomEditBox* getInputBox() const { return m_pItemUniteInputBox.get(); }
    engine::LabelTTF* getRateLabel() const { return m_pItemUniteConsuming2.get(); }
    CCSpriteButton* getStartButton() const { return m_pItemUniteStartBtn.get(); }
    // The three outcomes of a unite, 0 to 2: each one's goods and its count.
    engine::Sprite* getOutcomeIcon(int k) const {
        const engine::RefPtr<engine::Sprite>* icons[] = {&m_pItemUniteIcon1, &m_pItemUniteIcon2,
                                                         &m_pItemUniteIcon3};
        return k >= 0 && k < 3 ? icons[k]->get() : nullptr;
    }
    engine::LabelTTF* getOutcomeCount(int k) const {
        const engine::RefPtr<engine::LabelTTF>* counts[] = {&m_pvSuccessNum, &m_pItemUniteReturnNum,
                                                            &m_pItemUniteSurplusNum};
        return k >= 0 && k < 3 ? counts[k]->get() : nullptr;
    }

private:
    friend class UIItemUniteLogic;
    engine::RefPtr<engine::Sprite> m_pItemUniteElementary;
    engine::RefPtr<engine::LabelTTF> m_pItemUniteElementaryNum;
    engine::RefPtr<engine::Sprite> m_pItemUniteSenior;
    engine::RefPtr<engine::Sprite> m_pItemUniteIcon1;
    engine::RefPtr<engine::Sprite> m_pItemUniteIcon2;
    engine::RefPtr<engine::Sprite> m_pItemUniteIcon3;
    engine::RefPtr<engine::LabelTTF> m_pvSuccessNum;
    engine::RefPtr<engine::LabelTTF> m_pItemUniteReturnNum;
    engine::RefPtr<engine::LabelTTF> m_pItemUniteSurplusNum;
    engine::RefPtr<engine::Sprite> m_pItemUniteIcon4;
    engine::RefPtr<engine::LabelTTF> m_pItemUniteSpecialNum;
    engine::RefPtr<CustomEditBox> m_pItemUniteInputBox;
    engine::RefPtr<engine::LabelTTF> m_pItemUniteConsuming1;
    engine::RefPtr<engine::LabelTTF> m_pItemUniteConsuming2;
    engine::RefPtr<CCSpriteButton> m_pItemUniteInputBtn;
    engine::RefPtr<CCSpriteButton> m_pItemUniteStartBtn;
    engine::RefPtr<CCSpriteButton> m_pItemUniteBatchBtn;
    engine::RefPtr<CCSpriteButton> m_pItemUniteCloseBtn;
};
UI_LAYOUT_LOADER(UIItemUnite, engine::LayerLoader)
