#pragma once
// The older four-page forge: the window shell with its four tabs and the
// pages strengthen (1), attribute change (2), attribute reset with line
// locks (3) and degree promote (4). The views bind their nodes (public: the
// controller draws them) and forward every press to the controller once it
// is set; the controller decides.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CheckButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomTime.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/equipstrengthen/old/UIEquipStrengLogic.h"

using OldForgeLabel = engine::RefPtr<engine::LabelTTF>;
using OldForgeIcon = engine::RefPtr<engine::Sprite>;
using OldForgeButton = engine::RefPtr<CCSpriteButton>;
using OldForgeCheck = engine::RefPtr<CheckButton>;

// A page keeps the controller as a plain pointer (the window holds it); a
// null controller is ignored.
template <class W> class UIOldForgePage : public UILayoutWindow<W>, public engine::NodeLoaderListener {
public:
    void setUIEquipStrengLogic(UIEquipStrengLogic* logic) {
        if (logic)
            m_pEquipStrengLogic = logic;
    }
    UIEquipStrengLogic* getUIEquipStrengLogic() const { return m_pEquipStrengLogic; }

    EffectEquipColor* getQualityFrame() const { return m_pQualityFrame.get(); }

protected:
    // Adds the quality frame at the equipment icon, once.
    void addQualityFrame(engine::Sprite* icon);
    // A check button in place of a layout button, calling `press` of this
    // page; the layout button leaves the page.
    CheckButton* replaceByCheckButton(CCSpriteButton* button,
                                      void (W::*press)(engine::Ref*, engine::ControlEvent));

    UIEquipStrengLogic* m_pEquipStrengLogic = nullptr;
    engine::RefPtr<EffectEquipColor> m_pQualityFrame;
};

// Strengthen with the luck charm.
class UIEquipStrengthLayer1 : public UIOldForgePage<UIEquipStrengthLayer1>, public engine::EditBoxDelegate {
public:
    static constexpr int kLuckBonus = 15;

    UI_LAYOUT_CREATOR(UIEquipStrengthLayer1)
    static const UILayoutMembers<UIEquipStrengthLayer1>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthLayer1>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxReturn(engine::EditBox* editBox) override;
    UI_BUTTON_HANDLER(ESL1Btn1)
    UI_BUTTON_HANDLER(ESL1Btn2)
    UI_BUTTON_HANDLER(ESL1Btn3)
    UI_BUTTON_HANDLER(ESL1Btn4)
    UI_BUTTON_HANDLER(ESL1Btn5)

    OldForgeIcon m_pESL1Icon1;
    OldForgeButton m_pESL1Btn1;
    OldForgeIcon m_pESL1Icon2;
    OldForgeButton m_pESL1Btn2;
    OldForgeIcon m_pESL1Icon3;
    OldForgeButton m_pESL1Btn3;
    OldForgeButton m_pESL1Btn4;
    OldForgeLabel m_pESL1Label1;
    OldForgeLabel m_pESL1Label2;
    OldForgeLabel m_pESL1Label3;
    OldForgeLabel m_pESL1Label4;
    OldForgeLabel m_pESL1Label5;
    OldForgeLabel m_pESL1Label6;
    OldForgeButton m_pESL1Btn5;
    engine::RefPtr<CustomEditBox> m_pESL1Inputbox;
    OldForgeLabel m_pESL1NumLabel1;
    OldForgeLabel m_pESL1NumLabel2;

    OldForgeCheck m_pLuckCheck;
    engine::RefPtr<CustomTime> m_pCountdown;
    int m_nStonesNeeded = 0;
};
UI_LAYOUT_LOADER(UIEquipStrengthLayer1, engine::LayerLoader)

// Attribute change: labels 2k-1 and 2k hold line k's name and value.
class UIEquipStrengthLayer2 : public UIOldForgePage<UIEquipStrengthLayer2> {
public:
    static constexpr int kLines = 4;

    UI_LAYOUT_CREATOR(UIEquipStrengthLayer2)
    static const UILayoutMembers<UIEquipStrengthLayer2>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthLayer2>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    UI_BUTTON_HANDLER(ESL2Btn1)
    UI_BUTTON_HANDLER(ESL2Btn2)
    UI_BUTTON_HANDLER(ESL2Btn3)

    OldForgeIcon m_pESL2Icon1;
    OldForgeButton m_pESL2Btn1;
    OldForgeIcon m_pESL2Icon2;
    OldForgeButton m_pESL2Btn2;
    OldForgeButton m_pESL2Btn3;
    OldForgeLabel m_pESL2Label1;
    std::array<OldForgeLabel, kLines> m_arrNames;
    std::array<OldForgeLabel, kLines> m_arrValues;
    OldForgeLabel m_pESL2Label2;
    OldForgeLabel m_pESL2Label3;
    OldForgeLabel m_pESL2NumLabel1;

    int m_nLines = 0;
    int m_nGoodsNeeded = 0;
};
UI_LAYOUT_LOADER(UIEquipStrengthLayer2, engine::LayerLoader)

// Attribute value reset: per line its name, value, companion, third number
// and lock.
class UIEquipStrengthLayer3 : public UIOldForgePage<UIEquipStrengthLayer3> {
public:
    static constexpr int kLines = 4;

    UI_LAYOUT_CREATOR(UIEquipStrengthLayer3)
    static const UILayoutMembers<UIEquipStrengthLayer3>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthLayer3>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    UI_BUTTON_HANDLER(ESL3Btn1)
    UI_BUTTON_HANDLER(ESL3Btn2)
    UI_BUTTON_HANDLER(ESL3Btn3)
    UI_BUTTON_HANDLER(ESL3Btn4)
    UI_BUTTON_HANDLER(ESL3Btn5)
    UI_BUTTON_HANDLER(ESL3Btn6)
    UI_BUTTON_HANDLER(ESL3Btn7)

    OldForgeIcon m_pESL3Icon1;
    OldForgeButton m_pESL3Btn1;
    OldForgeIcon m_pESL3Icon2;
    OldForgeButton m_pESL3Btn2;
    OldForgeButton m_pESL3Btn3;
    OldForgeLabel m_pESL3Label1;
    std::array<OldForgeLabel, kLines> m_arrNames;
    std::array<OldForgeLabel, kLines> m_arrValues;
    std::array<OldForgeLabel, kLines> m_arrCompanions;
    std::array<OldForgeLabel, kLines> m_arrThirds;
    OldForgeLabel m_pESL3Label2;
    OldForgeLabel m_pESL3Label3;
    // ESL3Btn4 to ESL3Btn7, replaced by the lock check buttons.
    std::array<OldForgeButton, kLines> m_arrLockButtons;
    OldForgeLabel m_pESL3NumLabel1;

    std::array<OldForgeCheck, kLines> m_arrLocks;
    int m_nLines = 0;
    int m_nLocked = 0;
    int m_nBaseCost = 0;
};
UI_LAYOUT_LOADER(UIEquipStrengthLayer3, engine::LayerLoader)

// Degree promote with up to three materials.
class UIEquipStrengthLayer4 : public UIOldForgePage<UIEquipStrengthLayer4> {
public:
    UI_LAYOUT_CREATOR(UIEquipStrengthLayer4)
    static const UILayoutMembers<UIEquipStrengthLayer4>& layoutMembers();
    static const UILayoutButtons<UIEquipStrengthLayer4>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    UI_BUTTON_HANDLER(ESL4Btn1)
    UI_BUTTON_HANDLER(ESL4Btn2)
    UI_BUTTON_HANDLER(ESL4Btn3)
    UI_BUTTON_HANDLER(ESL4Btn4)
    UI_BUTTON_HANDLER(ESL4Btn5)
    UI_BUTTON_HANDLER(ESL4Btn6)
    UI_BUTTON_HANDLER(ESL4Btn7)

    OldForgeIcon m_pESL4Icon1;
    OldForgeButton m_pESL4Btn1;
    OldForgeIcon m_pESL4Icon2;
    OldForgeButton m_pESL4Btn2;
    OldForgeIcon m_pESL4Icon3;
    OldForgeButton m_pESL4Btn3;
    OldForgeButton m_pESL4Btn5;
    OldForgeLabel m_pESL4Label1;
    OldForgeLabel m_pESL4Label2;
    OldForgeLabel m_pESL4Label3;
    OldForgeButton m_pESL4Btn6;
    OldForgeIcon m_pESL4Icon4;
    OldForgeButton m_pESL4Btn4;
    OldForgeButton m_pESL4Btn7;
    // The bag counts of goods 1004, 1005 and 1006.
    std::array<OldForgeLabel, 3> m_arrNumLabels;

    // Use goods 1005 (1) and goods 1006 (2).
    OldForgeCheck m_pCheck1;
    OldForgeCheck m_pCheck2;
    int m_nGoodsNeeded = 0;
};
UI_LAYOUT_LOADER(UIEquipStrengthLayer4, engine::LayerLoader)

class UIMainLogic;

class UIEquipStrength : public UILayoutWindow<UIEquipStrength, UIEquipStrengLogic>,
                        public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/EquipStrength/UIEquipStrength.ccbi";
    static constexpr int kPages = 4;

    UI_LAYOUT_CREATOR(UIEquipStrength)
    ~UIEquipStrength() override;
    static const UILayoutMembers<UIEquipStrength>& layoutMembers();
    static const UILayoutButtons<UIEquipStrength>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Loads the window with that owner, gives it its controller and shows
    // page 1; null when the layout's root is not this window.
    static UIEquipStrength* createShop(engine::Ref* owner);
    // The HUD's way in (the hosting row's maker): the HUD layer is the owner.
    static UIBaseLayer* createHosted(UIMainLogic& hud);
    void initEquipStrengLogic();
    void setUIEquipStrengLogic(UIEquipStrengLogic* logic);
    void setAllViewClose();
    // Enables the four tabs, then disables the open one.
    void setBtnEnable(engine::ControlButton* button);
    // Hiding first drops the controller's bag pick.
    void setIsClickAndVisible(bool visible, bool registerWithStack) override;
    using UIBaseLayer::setIsClickAndVisible;

    UI_BUTTON_HANDLER(EquipStrengthBtn1)
    UI_BUTTON_HANDLER(EquipStrengthBtn2)
    UI_BUTTON_HANDLER(EquipStrengthBtn3)
    UI_BUTTON_HANDLER(EquipStrengthBtn4)
    UI_BUTTON_HANDLER(EquipStrengthCloseBtn)

    // Tab 1-4; null for another number.
    engine::ControlButton* getTab(int tab) const;
    UIEquipStrengthLayer1* getLayer1() const { return m_pEquipStrengthLayer1.get(); }
    UIEquipStrengthLayer2* getLayer2() const { return m_pEquipStrengthLayer2.get(); }
    UIEquipStrengthLayer3* getLayer3() const { return m_pEquipStrengthLayer3.get(); }
    UIEquipStrengthLayer4* getLayer4() const { return m_pEquipStrengthLayer4.get(); }
    // Page 1-4; null for another number.
    UIBaseLayer* getPage(int page) const;
    engine::Node* getParticleMark() const { return m_pParticle.get(); }
    engine::Node* getEffect() const { return m_pEffect.get(); }
    void setEffect(engine::Node* effect) { m_pEffect = effect; }

private:
    void pressTab(int tab, void (UIEquipStrengLogic::*press)(engine::Ref*, engine::ControlEvent),
                  engine::Ref* sender, engine::ControlEvent event);

    std::array<engine::RefPtr<engine::ControlButton>, kPages> m_arrTabs;
    OldForgeButton m_pEquipStrengthCloseBtn;
    engine::RefPtr<UIEquipStrengthLayer1> m_pEquipStrengthLayer1;
    engine::RefPtr<UIEquipStrengthLayer2> m_pEquipStrengthLayer2;
    engine::RefPtr<UIEquipStrengthLayer3> m_pEquipStrengthLayer3;
    engine::RefPtr<UIEquipStrengthLayer4> m_pEquipStrengthLayer4;
    engine::RefPtr<engine::Node> m_pParticle;
    engine::RefPtr<engine::Node> m_pEffect;
};
UI_LAYOUT_LOADER(UIEquipStrength, engine::LayerLoader)
