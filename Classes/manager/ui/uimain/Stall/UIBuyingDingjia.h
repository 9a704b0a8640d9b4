/*
 * Gives the stall controller access to the nodes of the price popup. The popup neither checks nor
 * stores a price: the boxes and labels are only handed out, and a confirm press goes straight to
 * the controller, which has to read them.
 */
#pragma once
// The price popup of the own stall: the bag item to put on it, the cash and
// gold price boxes with the prices taken so far, and the confirm button.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Stall/StallWindow.h"

// Two static tables describe the layout, so they can be read without an instance; the fields
// belong to each popup.
class UIBuyingDingjia : public StallWindow<UIBuyingDingjia> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Buying/UIBuyingDingjia.ccbi";
    UI_LAYOUT_CREATOR(UIBuyingDingjia)
    static const UILayoutMembers<UIBuyingDingjia>& layoutMembers();
    static const UILayoutButtons<UIBuyingDingjia>& layoutButtons();

    UI_BUTTON_HANDLER(UIBDJCloseBtn)
    UI_BUTTON_HANDLER(UIBDJSsBtn)

    CCSpriteButton* getCloseButton() const { return m_pUIBDJCloseBtn.get(); }
    engine::LabelTTF* getItemName() const { return m_pUIBDJItemName.get(); }
    engine::Sprite* getItemIcon() const { return m_pUIBDJItem01.get(); }
    engine::LabelTTF* getItemCount() const { return m_pUIBDjItemNum01.get(); }
    // Cash and gold are told apart by number alone: box1 and Number01 are cash, box2 and Number02
    // are gold. Swapping one pair would show or read a price in the wrong currency.
    CustomEditBox* getCashBox() const { return m_pUIBDJbox1.get(); }
    CustomEditBox* getGoldBox() const { return m_pUIBDJbox2.get(); }
    CCSpriteButton* getConfirmButton() const { return m_pUIBDJSsBtn.get(); }
    engine::LabelTTF* getCashLabel() const { return m_pUIBDJNumber01.get(); }
    engine::LabelTTF* getGoldLabel() const { return m_pUIBDJNumber02.get(); }

private:
    // Held by counted reference, while the getters above lend bare pointers that are null until
    // the layout is bound.
    engine::RefPtr<CCSpriteButton> m_pUIBDJCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIBDJItemName;
    engine::RefPtr<engine::Sprite> m_pUIBDJItem01;
    engine::RefPtr<engine::LabelTTF> m_pUIBDjItemNum01;
    engine::RefPtr<CustomEditBox> m_pUIBDJbox1;
    engine::RefPtr<CustomEditBox> m_pUIBDJbox2;
    engine::RefPtr<CCSpriteButton> m_pUIBDJSsBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIBDJNumber01;
    engine::RefPtr<engine::LabelTTF> m_pUIBDJNumber02;
};

UI_LAYOUT_LOADER(UIBuyingDingjia, engine::LayerLoader)
