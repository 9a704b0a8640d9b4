#pragma once
// The guild information window: a static help page with four tabs
// (relations, knowledge, chat inquiry, position permissions). Only the
// permissions page is in service; the other tabs show an empty holder and
// the not-yet-open tip. Its texts come from the layout alone.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIFactionInformationLogic;

class UIFactionInformation : public UILayoutWindow<UIFactionInformation, UIFactionInformationLogic>,
                             public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionInformation.ccbi";
    // The tabs, in their order.
    enum FactionInformationLayer {
        FactionInformationLayer_Relations = 0,
        FactionInformationLayer_Knowledge = 1,
        FactionInformationLayer_ChatInquiry = 2,
        FactionInformationLayer_PositionPermissions = 3,
        FactionInformationLayer_Count = 4,
    };

    UI_LAYOUT_CREATOR(UIFactionInformation)
    ~UIFactionInformation() override;
    static const UILayoutMembers<UIFactionInformation>& layoutMembers();
    static const UILayoutButtons<UIFactionInformation>& layoutButtons();

    // The HUD's logic of the window: a new UIFactionInformationLogic (the caller's reference).
    static engine::Ref* createLogic();
    void setUILogic(UIBaseLogic* logic) override;
    void detachLogic() { m_pLogic = nullptr; }

    // Opens on the permissions tab; the other pages' contents stay hidden for good.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Shows the holder of the tab and highlights its button; the others hidden and plain.
    void showLayer(int tab);
    // Takes the holders off the UI stack (the window is closing).
    void unstackLayers();

    UI_BUTTON_HANDLER(FactionInformationCloseBtn)
    UI_BUTTON_HANDLER(FactionRelationsBtn)
    UI_BUTTON_HANDLER(FactionKnowledgeBtn)
    UI_BUTTON_HANDLER(FactionChatInquiryBtn)
    UI_BUTTON_HANDLER(FactionPositionPermissionsBtn)

    engine::ControlButton* getTab(int tab) const;
    engine::Layer* getHolder(int tab) const;
    engine::ScrollView* getPage(int tab) const;

private:
    // A tab other than permissions: its page (through the logic) and the tip.
    void pressClosedTab(int tab);

    engine::RefPtr<CCSpriteButton> m_pFactionInformationCloseBtn;
    engine::RefPtr<engine::Node> m_pFactionInformationLeftNode;
    std::array<engine::RefPtr<engine::ControlButton>, FactionInformationLayer_Count> m_tabs;
    std::array<engine::RefPtr<engine::ScrollView>, FactionInformationLayer_Count> m_pages;
    std::array<engine::RefPtr<engine::Layer>, FactionInformationLayer_Count> m_holders;
};
UI_LAYOUT_LOADER(UIFactionInformation, engine::LayerLoader)

// The relations page.
class UIFactionInformation_01 : public UILayoutWindow<UIFactionInformation_01> {
public:
    UI_LAYOUT_CREATOR(UIFactionInformation_01)
    static const UILayoutMembers<UIFactionInformation_01>& layoutMembers();
    static const UILayoutButtons<UIFactionInformation_01>& layoutButtons();

private:
    std::array<engine::RefPtr<engine::LabelTTF>, 6> m_labels;
};
UI_LAYOUT_LOADER(UIFactionInformation_01, engine::LayerLoader)

// The knowledge page.
class UIFactionInformation_02 : public UILayoutWindow<UIFactionInformation_02> {
public:
    UI_LAYOUT_CREATOR(UIFactionInformation_02)
    static const UILayoutMembers<UIFactionInformation_02>& layoutMembers();
    static const UILayoutButtons<UIFactionInformation_02>& layoutButtons();

private:
    engine::RefPtr<engine::LabelTTF> m_pFactionKnowledgeTime;
    engine::RefPtr<engine::LabelTTF> m_pFactionKnowledgeTxt;
};
UI_LAYOUT_LOADER(UIFactionInformation_02, engine::LayerLoader)

// The chat inquiry page.
class UIFactionInformation_03 : public UILayoutWindow<UIFactionInformation_03> {
public:
    UI_LAYOUT_CREATOR(UIFactionInformation_03)
    static const UILayoutMembers<UIFactionInformation_03>& layoutMembers();
    static const UILayoutButtons<UIFactionInformation_03>& layoutButtons();

private:
    engine::RefPtr<engine::LabelTTF> m_pFactionChatInquiryID;
    engine::RefPtr<engine::LabelTTF> m_pFactionKnowledgeTxt;
    engine::RefPtr<engine::LabelTTF> m_pFactionChatInquiryTxt;
    engine::RefPtr<engine::Node> m_pFactionChatInquiryNode;
};
UI_LAYOUT_LOADER(UIFactionInformation_03, engine::LayerLoader)

// The position permissions page: everything on it is the layout's.
class UIFactionInformation_04 : public UILayoutWindow<UIFactionInformation_04> {
public:
    UI_LAYOUT_CREATOR(UIFactionInformation_04)
    static const UILayoutMembers<UIFactionInformation_04>& layoutMembers();
    static const UILayoutButtons<UIFactionInformation_04>& layoutButtons();
};
UI_LAYOUT_LOADER(UIFactionInformation_04, engine::LayerLoader)
