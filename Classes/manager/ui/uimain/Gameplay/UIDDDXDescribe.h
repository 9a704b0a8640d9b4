#pragma once
// The entry popup of the DDDX activity: a title and a description from its
// layout, an enter button that goes to the activity's map and a close
// button. The HUD makes it once per opening; the popup holds its controller.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIDDDXDescribe;

class UIDDDXDescribeLogic : public UIBaseLogic {
public:
    // The activity's map.
    static constexpr int kSceneID = 20322;

    // Auto-released, keeping the popup.
    static UIDDDXDescribeLogic* createLogic(UIDDDXDescribe* popup);

    // Hides the popup and lets the HUD remove it (this controller goes with it).
    void hideUI();
    void onClickButtonCallBack_UIDDDXDescribeCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIDDDXDescribeEnterBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    UIDDDXDescribe* m_pPopup = nullptr;
};

class UIDDDXDescribe : public UILayoutWindow<UIDDDXDescribe, UIDDDXDescribeLogic>,
                       public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Gameplay/UIDDDXDescribe.ccbi";

    UI_LAYOUT_CREATOR(UIDDDXDescribe)
    static const UILayoutMembers<UIDDDXDescribe>& layoutMembers();
    static const UILayoutButtons<UIDDDXDescribe>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Makes the controller once.
    void initLogic();

    UI_BUTTON_HANDLER(UIDDDXDescribeCloseBtn)
    UI_BUTTON_HANDLER(UIDDDXDescribeEnterBtn)

    CCSpriteButton* getCloseBtn() const { return m_pUIDDDXDescribeCloseBtn.get(); }
    engine::ControlButton* getEnterBtn() const { return m_pUIDDDXDescribeEnterBtn.get(); }
    engine::LabelTTF* getContent() const { return m_pUIDDDXDescribeContent.get(); }
    engine::LabelTTF* getTitle() const { return m_pUIDDDXDescribeTitle.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIDDDXDescribeCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIDDDXDescribeContent;
    engine::RefPtr<engine::LabelTTF> m_pUIDDDXDescribeTitle;
    engine::RefPtr<engine::ControlButton> m_pUIDDDXDescribeEnterBtn;
};
UI_LAYOUT_LOADER(UIDDDXDescribe, engine::LayerLoader)
