#pragma once
// The escort window: five targets with one to five stars, the current one
// marked, a refresh of the target for items (or the premium currency), the
// escort task's accept button and a rules popup. The HUD keeps one window;
// the window holds its controller.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/Array.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIGRHS;
class UIGRHSDescribe;

class UIGRHSLogic : public UIBaseLogic {
public:
    static constexpr int kTargetCount = 5;
    // Target k is monster kFirstMonster + k.
    static constexpr int kFirstMonster = 41101;
    static constexpr int kRefreshGoods = 1025;
    // Premium currency for each missing refresh item.
    static constexpr int kPricePerItem = 30;
    static constexpr int kPurchaseText = 100335;

    // Auto-released, having built the window; null when that fails.
    static UIGRHSLogic* create(UIGRHS* window);
    bool initUI(UIGRHS* window);
    // Values 1 to 7 of the server's push: target index, a shown value, the
    // refresh cost, three shown values, the task id.
    void setContent(int index, int value2, int cost, int value4, int value5, int value6, int taskId);
    void closeUI();
    // Refresh items in the bag, expired ones left out.
    static int getGoodNum(int goodsId);

    void onClickButtonCallBack_UIGRHSCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGRHSBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGRHSBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGRHSBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGRHSDescribeCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    // The purchase box's confirm.
    void useYuanbao(engine::Ref* sender);

    int getTaskId() const { return m_nTaskId; }
    int getCost() const { return m_nCost; }
    int getIndex() const { return m_nIndex; }
    UIGRHSDescribe* getDescribe() const { return m_pDescribe; }

private:
    UIGRHS* m_pWindow = nullptr;
    UIGRHSDescribe* m_pDescribe = nullptr;
    engine::RefPtr<engine::Array> m_pPersons;
    int m_nTaskId = 0;
    int m_nCost = 0;
    int m_nIndex = 0;
};

class UIGRHSPerson : public UILayoutWindow<UIGRHSPerson> {
public:
    UI_LAYOUT_CREATOR(UIGRHSPerson)
    static const UILayoutMembers<UIGRHSPerson>& layoutMembers();
    static const UILayoutButtons<UIGRHSPerson>& layoutButtons();

    engine::LabelTTF* getName() const { return m_pPersonName.get(); }
    engine::Sprite* getPicture() const { return m_pPersonSprite.get(); }
    // Stars 1 to 5.
    engine::Sprite* getStar(int number) const { return m_pStars[number - 1].get(); }
    engine::Scale9Sprite* getSelected() const { return m_pGRHSPersonSelected.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pPersonName;
    engine::RefPtr<engine::Sprite> m_pPersonSprite;
    std::array<engine::RefPtr<engine::Sprite>, 5> m_pStars;
    engine::RefPtr<engine::Scale9Sprite> m_pGRHSPersonSelected;
};
UI_LAYOUT_LOADER(UIGRHSPerson, engine::LayerLoader)

class UIGRHS : public UILayoutWindow<UIGRHS, UIGRHSLogic> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Gameplay/UIGRHS.ccbi";

    UI_LAYOUT_CREATOR(UIGRHS)
    static const UILayoutMembers<UIGRHS>& layoutMembers();
    static const UILayoutButtons<UIGRHS>& layoutButtons();

    // Makes the controller once.
    void initLogic();

    UI_BUTTON_HANDLER(UIGRHSCloseBtn)
    UI_BUTTON_HANDLER(UIGRHSBtn1)
    UI_BUTTON_HANDLER(UIGRHSBtn2)
    UI_BUTTON_HANDLER(UIGRHSBtn3)

    // Labels 1 to 6.
    engine::LabelTTF* getLabel(int number) const { return m_pLabels[number - 1].get(); }
    // Cells 1 to 5.
    UIGRHSPerson* getPerson(int number) const { return m_pPersons[number - 1].get(); }
    CCSpriteButton* getButton(int number) const { return m_pButtons[number].get(); }

private:
    // The close button, then buttons 1 to 3.
    std::array<engine::RefPtr<CCSpriteButton>, 4> m_pButtons;
    std::array<engine::RefPtr<engine::LabelTTF>, 6> m_pLabels;
    std::array<engine::RefPtr<UIGRHSPerson>, 5> m_pPersons;
};
UI_LAYOUT_LOADER(UIGRHS, engine::LayerLoader)

class UIGRHSDescribe : public UILayoutWindow<UIGRHSDescribe, UIGRHSLogic> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Gameplay/UIGRHSDescribe.ccbi";

    UI_LAYOUT_CREATOR(UIGRHSDescribe)
    static const UILayoutMembers<UIGRHSDescribe>& layoutMembers();
    static const UILayoutButtons<UIGRHSDescribe>& layoutButtons();
    void setUILogic(UIGRHSLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UIGRHSDescribeCloseBtn)

    CCSpriteButton* getCloseBtn() const { return m_pUIGRHSDescribeCloseBtn.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIGRHSDescribeCloseBtn;
};
UI_LAYOUT_LOADER(UIGRHSDescribe, engine::LayerLoader)
