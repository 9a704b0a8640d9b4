#pragma once
// The prestige shop's windows: the shop with its three tabs and two headers,
// its scroll page, and one shop row. They forward their buttons to the arena
// controller, which runs the shop.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/duel/UIDuel.h"

class UIDuelExchange : public UILayoutWindow<UIDuelExchange, UIDuelLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Duel/UIDuelExchange.ccbi";
    UI_LAYOUT_CREATOR(UIDuelExchange)
    static const UILayoutMembers<UIDuelExchange>& layoutMembers();
    static const UILayoutButtons<UIDuelExchange>& layoutButtons();
    UI_DUEL_LOGIC_SETTER
    UI_BUTTON_HANDLER(DuelExchangeCloseBtn)
    UI_BUTTON_HANDLER(DuelExchangeClass1)
    UI_BUTTON_HANDLER(DuelExchangeClass2)
    UI_BUTTON_HANDLER(DuelExchangeClass3)
    // The prestige of the tab-1 and tab-3 header (1) or of the tab-2 header (2).
    engine::LabelTTF* getHonourNum(int header) const {
        return header == 1 ? m_pDuelExchangeHonourNum01.get() : m_pDuelExchangeHonourNum02.get();
    }

private:
    friend class UIDuelLogic;
    engine::RefPtr<engine::Sprite> m_pUIDuelExchangett02;
    engine::RefPtr<CCSpriteButton> m_pDuelExchangeCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIDueExchageTxt01;
    engine::RefPtr<engine::LabelTTF> m_pDuelExchangeHonourNum01;
    engine::RefPtr<engine::LabelTTF> m_pUIDueExchageMSTxt01;
    engine::RefPtr<CustomScrollView> m_pScrollDuelExchange;
    engine::RefPtr<CCSpriteButton> m_pDuelExchangeClass1;
    engine::RefPtr<CCSpriteButton> m_pDuelExchangeClass2;
    engine::RefPtr<engine::LabelTTF> m_pUIDueExchageTxt02;
    engine::RefPtr<engine::LabelTTF> m_pDuelExchangeHonourNum02;
    engine::RefPtr<engine::LabelTTF> m_pUIDueExchageMSTxt02;
    engine::RefPtr<CCSpriteButton> m_pDuelExchangeClass3;
};
UI_LAYOUT_LOADER(UIDuelExchange, engine::LayerLoader)

class UIDuelBar : public UILayoutWindow<UIDuelBar, UIDuelLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Duel/UIDuelBar.ccbi";
    UI_LAYOUT_CREATOR(UIDuelBar)
    static const UILayoutMembers<UIDuelBar>& layoutMembers();
    static const UILayoutButtons<UIDuelBar>& layoutButtons();
    UI_DUEL_LOGIC_SETTER
    UI_BUTTON_HANDLER(DuelBarIcon)
    UI_BUTTON_HANDLER(DuelBarBtn)
    // The buttons' parent, whose tag is the row's 1-based index.
    engine::Node* getButtonsParent() const;
    // The price label of the tab-1 style or of the tab-2/3 style.
    engine::LabelTTF* getPrice(bool exchangeStyle) const {
        return exchangeStyle ? m_pDuelBarExpense.get() : m_pDuelBarExpense01.get();
    }

private:
    friend class UIDuelLogic;
    engine::RefPtr<CustomControlButton> m_pDuelBarIcon;
    engine::RefPtr<engine::Sprite> m_pDuelBarIconSprite;
    engine::RefPtr<engine::LabelTTF> m_pDuelBarName;
    engine::RefPtr<engine::LabelTTF> m_pDuelBarDes;
    engine::RefPtr<engine::LabelTTF> m_pDuelBarSkill;
    engine::RefPtr<engine::LabelTTF> m_pDuelBarExpense;
    engine::RefPtr<CustomSpriteButton> m_pDuelBarBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIDuelBarTxt001;
    engine::RefPtr<engine::LabelTTF> m_pDuelBarjineng;
    engine::RefPtr<engine::LabelTTF> m_pUIDuelBarTxt002;
    engine::RefPtr<engine::LabelTTF> m_pDuelBarExpense01;
};
UI_LAYOUT_LOADER(UIDuelBar, engine::LayerLoader)

// The shop's scroll page: one row built into its layout.
class UIScrollDuelExchange : public UILayoutWindow<UIScrollDuelExchange> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Duel/UIScrollDuelExchange.ccbi";
    UI_LAYOUT_CREATOR(UIScrollDuelExchange)
    static const UILayoutMembers<UIScrollDuelExchange>& layoutMembers();
    static const UILayoutButtons<UIScrollDuelExchange>& layoutButtons();
    UIDuelBar* getBar() const { return m_pScrollDuelBar.get(); }

private:
    engine::RefPtr<UIDuelBar> m_pScrollDuelBar;
};
UI_LAYOUT_LOADER(UIScrollDuelExchange, engine::LayerLoader)
