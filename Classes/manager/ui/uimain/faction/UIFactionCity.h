#pragma once
// The windows of a city-owning guild: the city (its master's name in a
// scroll view, the way to the tax window, two functions not open yet) and
// the tax (the rate, yesterday's taxes, the taxes left, and collecting them).
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionCityLogic;
class UIFactionTaxLogic;

// The city window's scroll content.
class UIScrollFactionCity : public UILayoutWindow<UIScrollFactionCity> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIScrollFactionCity.ccbi";
    UI_LAYOUT_CREATOR(UIScrollFactionCity)
    static const UILayoutMembers<UIScrollFactionCity>& layoutMembers();
    static const UILayoutButtons<UIScrollFactionCity>& layoutButtons();
    void setFactionCityMasterName(const std::string& name);
    engine::LabelTTF* getMasterName() const { return m_pFactionCityMasterName.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pFactionCityMasterName;
};
UI_LAYOUT_LOADER(UIScrollFactionCity, engine::LayerLoader)

// Window 8.
class UIFactionCity : public FactionRegistryWindow<UIFactionCity, UIFactionCityLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionCity.ccbi";
    UI_LAYOUT_CREATOR(UIFactionCity)
    ~UIFactionCity() override;
    static const UILayoutMembers<UIFactionCity>& layoutMembers();
    static const UILayoutButtons<UIFactionCity>& layoutButtons();

    // The content back at its top and the master's name empty.
    void resetContent();
    CustomScrollView* getScroll() const { return m_pScrollFactionCity.get(); }
    UIScrollFactionCity* getContent() const;

    UI_BUTTON_HANDLER(FactionCityCloseBtn)
    UI_BUTTON_HANDLER(FactionCityTaxRateBtn)
    UI_BUTTON_HANDLER(FactionCityReputationStoreBtn)
    UI_BUTTON_HANDLER(FactionCitySiegeTimeBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionCityCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionCityTaxRateBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionCityReputationStoreBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionCitySiegeTimeBtn;
    engine::RefPtr<CustomScrollView> m_pScrollFactionCity;
};
UI_LAYOUT_LOADER(UIFactionCity, engine::LayerLoader)

class UIFactionCityLogic : public FactionWindowLogic<UIFactionCity> {
public:
    static constexpr int UILOGIC_SLOT = 8;
    static constexpr int kWindowID = 8;
    static constexpr int kOpenEvent = 74;
    static constexpr int kCloseEvent = 75;
    static UIFactionCityLogic* create();
    // Listens to 74 and 75; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the window; once shown, resets it and asks for the city master.
    void showUI();
    void updateUI() {}

    void onClickButtonCallBack_FactionCityCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    void onClickButtonCallBack_FactionCityTaxRateBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionCityReputationStoreBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionCitySiegeTimeBtn(engine::Ref*, engine::ControlEvent);
};

// Window 9.
class UIFactionTax : public FactionRegistryWindow<UIFactionTax, UIFactionTaxLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionTax.ccbi";
    UI_LAYOUT_CREATOR(UIFactionTax)
    ~UIFactionTax() override;
    static const UILayoutMembers<UIFactionTax>& layoutMembers();
    static const UILayoutButtons<UIFactionTax>& layoutButtons();

    // The rate in hundredths of a percent, shown truncated to whole percent,
    // and the two tax amounts.
    void setContent(int rate, double yesterday, double surplus);
    engine::LabelTTF* getRate() const { return m_pFactionTaxCurrentTaxRate.get(); }
    engine::LabelTTF* getYesterday() const { return m_pFactionTaxYesterDayAddTaxes.get(); }
    engine::LabelTTF* getSurplus() const { return m_pFactionTaxSurplusTaxes.get(); }

    UI_BUTTON_HANDLER(FactionTaxCloseBtn)
    UI_BUTTON_HANDLER(FactionTaxGetBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionTaxCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionTaxGetBtn;
    engine::RefPtr<engine::LabelTTF> m_pFactionTaxCurrentTaxRate;
    engine::RefPtr<engine::LabelTTF> m_pFactionTaxYesterDayAddTaxes;
    engine::RefPtr<engine::LabelTTF> m_pFactionTaxSurplusTaxes;
};
UI_LAYOUT_LOADER(UIFactionTax, engine::LayerLoader)

class UIFactionTaxLogic : public FactionWindowLogic<UIFactionTax> {
public:
    static constexpr int UILOGIC_SLOT = 9;
    static constexpr int kWindowID = 9;
    static constexpr int kOpenEvent = 76;
    static constexpr int kCloseEvent = 77;
    static constexpr int kContentEvent = 78;
    static UIFactionTaxLogic* create();
    // Listens to 76, 77 and 78; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the window; once shown, asks for the tax figures.
    void showUI();
    void updateUI() {}

    void onClickButtonCallBack_FactionTaxCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    // Closes first, then asks to collect: no refresh follows.
    void onClickButtonCallBack_FactionTaxGetBtn(engine::Ref*, engine::ControlEvent);
};
