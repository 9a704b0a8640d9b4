/*
 * Declares the row and the window of the shop as two layout classes that share no state. The
 * window has a controller type and a close button that goes to it; a row has none and instead
 * carries its own target, callback and offer, set through initView. The getters hand out borrowed
 * pointers that can be null, so whoever fills a row tests each one first.
 */
#pragma once
// The couples jade shop window: ten offer rows in a list, each with the
// jade, two skills and two items, its name, price and buy button. The jade
// shop's logic owns the window and fills it.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/marriage/CCJadeData.h"

// The header needs the name alone; the source file includes the full class, which the forwarded
// button calls into.
class UIJadeShopLogic;

// One offer row.
class UICouplesJade01 : public UILayoutWindow<UICouplesJade01> {
public:
    using SelCallFuncO = void (engine::Ref::*)(engine::Ref*);
    static constexpr const char* kLayoutFile = "20130603/Files/Couples/UICouplesJade01.ccbi";
    static constexpr int kSlots = 5;

    UI_LAYOUT_CREATOR(UICouplesJade01)
    static const UILayoutMembers<UICouplesJade01>& layoutMembers();
    static const UILayoutButtons<UICouplesJade01>& layoutButtons();

    void initView(engine::Ref* target, SelCallFuncO callback, CCJadeData* offer);
    UI_BUTTON_HANDLER(UICouplesJade01Button)

    engine::LabelTTF* getNameLabel() const { return m_pUICouplesJade01PlayerID01.get(); }
    engine::LabelTTF* getPriceLabel() const { return m_pUICouplesJade01Number01.get(); }
    engine::Sprite* getCurrency() const { return m_picon.get(); }
    // Counts from 1: slot 1 is m_arrSlots[0] and slot 5 is m_arrSlots[4], while 0 or 6 gives null.
    UIItemActionClick* getSlot(int k) const {
        return k >= 1 && k <= kSlots ? m_arrSlots[k - 1].get() : nullptr;
    }
    CCJadeData* getOffer() const { return m_pOffer.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUICouplesJade01PlayerID01;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesJade01Number01;
    engine::RefPtr<engine::Sprite> m_picon;
    engine::RefPtr<CCSpriteButton> m_pUICouplesJade01Button;
    std::array<engine::RefPtr<UIItemActionClick>, kSlots> m_arrSlots;
    engine::Ref* m_pTarget = nullptr; // the shop's logic, which owns the window
    SelCallFuncO m_pCallback = nullptr;
    // Held here because the press that passes it on comes long after initView has returned.
    engine::RefPtr<CCJadeData> m_pOffer;
};
UI_LAYOUT_LOADER(UICouplesJade01, engine::LayerLoader)

class UICouplesJadeShop : public UILayoutWindow<UICouplesJadeShop, UIJadeShopLogic> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Couples/UICouplesJadeShop.ccbi";
    static constexpr int kRows = 10;
    static constexpr float kRowHeight = 140;

    UI_LAYOUT_CREATOR(UICouplesJadeShop)
    static const UILayoutMembers<UICouplesJadeShop>& layoutMembers();
    static const UILayoutButtons<UICouplesJadeShop>& layoutButtons();

    // Ten rows, row 0 at the top of a content 1400 high.
    void createScrollChilds();
    // A null logic is ignored, so one set earlier stays in place.
    void setUIJadeShopLogic(UIJadeShopLogic* logic);
    UI_BUTTON_HANDLER(UICouplesJadeShopCloseButton)

    UICouplesJade01* getRow(int i) const { return i >= 0 && i < kRows ? m_arrRows[i].get() : nullptr; }

private:
    engine::RefPtr<CCSpriteButton> m_pUICouplesJadeShopCloseButton;
    engine::RefPtr<engine::ScrollView> m_pUICouplesJadeShopList;
    // A second reference beside the scroll list's own; an element stays null until
    // createScrollChilds has loaded its row.
    std::array<engine::RefPtr<UICouplesJade01>, kRows> m_arrRows;
};
UI_LAYOUT_LOADER(UICouplesJadeShop, engine::LayerLoader)
