#pragma once
// The achievement window's decisions: which category and tab layer show,
// the list and claim requests, the detail popup and wearing a title.
#include "Packets/Achieve/AchieveMessages.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class CCSpriteButton;
class UIAchievement;
class UIAchievementLayer;
class UIAchievementPopup;
namespace engine {
class Control;
}

class UIAchievementLogic : public UIBaseLogic {
public:
    // The tab layer (1 to 4) and the index of its category button of a
    // category; layer 0 for a category no tab shows.
    struct Place {
        int layer;
        int button;
    };
    static Place placeOf(int category);

    static UIAchievementLogic* createLogic();
    bool init() { return true; }

    void setUIAchievement(UIAchievement* window) { m_pWindow = window; }
    void initView();
    void showAchievementWithTypeAndID(int category);
    void switchoverLayer(UIAchievementLayer* layer, engine::Control* tab);
    void requestAchieveList();
    void showAchievementPopup(const Packets::CAchieveItem& item);
    // A category button of the current layer was pressed.
    void chooseCategory(int category);
    // Wears the title of an achievement from the popup: the window then goes.
    void wearFromPopup(int achieveId);

    void onClickButtonCallBack_AchievementCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_AchievementLeftBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_AchievementLeftBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_AchievementLeftBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_AchievementLeftBtn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_AchievementLayer1ConfirmBtn(engine::Ref* sender, engine::ControlEvent event);

    int getCurrentType() const { return m_nCurrentType; }
    UIAchievementLayer* getCurrentLayer() const { return m_pCurrentLayer; }
    engine::Control* getSelectedTab() const { return m_pSelectedTab; }
    UIAchievementPopup* getPopup() const { return m_pPopup; }

private:
    // A tab: the category it opens on and the layer's button to select, if any.
    void openTab(int layer, int category, engine::Ref* sender);

    UIAchievement* m_pWindow = nullptr; // holds this logic
    engine::Control* m_pSelectedTab = nullptr;
    int m_nCurrentType = 0;
    UIAchievementLayer* m_pCurrentLayer = nullptr; // a child of the window
    UIAchievementPopup* m_pPopup = nullptr;        // a child of the window
};
