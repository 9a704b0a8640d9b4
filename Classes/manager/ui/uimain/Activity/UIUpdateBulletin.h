#pragma once
// The update bulletin: the title, the text in one of two layouts (with a
// reward or without), the reward item with its text, the receive button
// and the received mark. The HUD makes the window on the bulletin's event
// and hands it the controller of its registry; the text views' containers
// are text layers of their own. UIUpdateBulletinNew is a further bulletin
// layout with a title, a text view and a close button.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIUpdateBulletinLogic;

// The text layer of the view with a reward.
class UIUpdateBulletinTxt : public UILayoutWindow<UIUpdateBulletinTxt> {
public:
    UI_LAYOUT_CREATOR(UIUpdateBulletinTxt)
    static const UILayoutMembers<UIUpdateBulletinTxt>& layoutMembers();
    static const UILayoutButtons<UIUpdateBulletinTxt>& layoutButtons();
    engine::LabelTTF* getText() const { return m_pUIUpdateBulletinTxt01.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIUpdateBulletinTxt01;
};

// The text layer of the view without a reward.
class UIUpdateBulletinTxtNew : public UILayoutWindow<UIUpdateBulletinTxtNew> {
public:
    UI_LAYOUT_CREATOR(UIUpdateBulletinTxtNew)
    static const UILayoutMembers<UIUpdateBulletinTxtNew>& layoutMembers();
    static const UILayoutButtons<UIUpdateBulletinTxtNew>& layoutButtons();
    engine::LabelTTF* getText() const { return m_pUIUpdateBulletinTxtNew01.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIUpdateBulletinTxtNew01;
};

class UIUpdateBulletin : public UILayoutWindow<UIUpdateBulletin, UIUpdateBulletinLogic> {
public:
    static constexpr const char* kSheets[] = {"20130603/ResourcesNew/UI_n_BgMain.plist",
                                              "20130603/ResourcesNew/UI_n_CommonButton_01.plist",
                                              "20130603/ResourcesNew/UI_n_Title_01.plist"};

    UI_LAYOUT_CREATOR(UIUpdateBulletin)
    // Drops the unused frames of the window's sprite sheets.
    ~UIUpdateBulletin() override;
    static const UILayoutMembers<UIUpdateBulletin>& layoutMembers();
    static const UILayoutButtons<UIUpdateBulletin>& layoutButtons();

    // The HUD's binding: the registry's controller.
    void setUILogic(UIBaseLogic* logic) override;
    // Links window and controller both ways.
    void setUIUpdateBulletinLogic(UIUpdateBulletinLogic* logic);

    UI_BUTTON_HANDLER(UIUpdateBulletinBtn01)
    UI_BUTTON_HANDLER(UIUpdateBulletinCloseBtn)

    UIItemAction* getItem() const { return m_pUIUpdateBulletinItemIcon.get(); }
    engine::Sprite* getReceivedMark() const { return m_pUIUpdateBulletinPic01.get(); }
    CCSpriteButton* getReceiveBtn() const { return m_pUIUpdateBulletinBtn01.get(); }
    engine::LabelTTF* getRewardText() const { return m_pUIUpdateBulletinTxt01.get(); }
    engine::LabelTTF* getTitle() const { return m_pUIUpdateBulletinTxt02.get(); }
    engine::Node* getRewardNode() const { return m_pUIUpdateBulletinNode1.get(); }
    engine::Node* getTextNode() const { return m_pUIUpdateBulletinNode2.get(); }
    CustomScrollView* getRewardView() const { return m_pUIUpdateBulletinTxtView.get(); }
    CustomScrollView* getTextView() const { return m_pUIUpdateBulletinTxtView2.get(); }

private:
    engine::RefPtr<UIItemAction> m_pUIUpdateBulletinItemIcon;
    engine::RefPtr<engine::Sprite> m_pUIUpdateBulletinPic01;
    engine::RefPtr<CCSpriteButton> m_pUIUpdateBulletinBtn01;
    engine::RefPtr<engine::LabelTTF> m_pUIUpdateBulletinTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUIUpdateBulletinTxt02;
    engine::RefPtr<CCSpriteButton> m_pUIUpdateBulletinCloseBtn;
    engine::RefPtr<engine::Node> m_pUIUpdateBulletinNode1;
    engine::RefPtr<CustomScrollView> m_pUIUpdateBulletinTxtView;
    engine::RefPtr<engine::Node> m_pUIUpdateBulletinNode2;
    engine::RefPtr<CustomScrollView> m_pUIUpdateBulletinTxtView2;
};

class UIUpdateBulletinNew : public UILayoutWindow<UIUpdateBulletinNew> {
public:
    UI_LAYOUT_CREATOR(UIUpdateBulletinNew)
    static const UILayoutMembers<UIUpdateBulletinNew>& layoutMembers();
    static const UILayoutButtons<UIUpdateBulletinNew>& layoutButtons();

    // Hides the window.
    void onClickButtonCallBack_UIUpdateBulletinNewCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getTitle() const { return m_pUIUpdateBulletinNewTxt02.get(); }
    CustomScrollView* getTextView() const { return m_pUIUpdateBulletinNewTxtView.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIUpdateBulletinNewTxt02;
    engine::RefPtr<CCSpriteButton> m_pUIUpdateBulletinNewCloseBtn;
    engine::RefPtr<CustomScrollView> m_pUIUpdateBulletinNewTxtView;
};

UI_LAYOUT_LOADER(UIUpdateBulletinTxt, engine::LayerLoader)
UI_LAYOUT_LOADER(UIUpdateBulletinTxtNew, engine::LayerLoader)
UI_LAYOUT_LOADER(UIUpdateBulletin, engine::LayerLoader)
UI_LAYOUT_LOADER(UIUpdateBulletinNew, engine::LayerLoader)
