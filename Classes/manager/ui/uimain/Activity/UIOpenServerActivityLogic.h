#pragma once
// The open-server activity's controller: the activity list, the picked
// activity, its content layouts, claims and the wait mark. The HUD
// controller holds it from the first message on; the window is loaded hidden
// by init and shown when the list or content arrives.
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class CCSpriteButton;
class OpenServerItemDB;
class UIOpenServerActivity;

class UIOpenServerActivityLogic : public UIBaseLogic {
public:
    static constexpr const char* kSheet = "20130603/ResourcesNew/UI_n_FengceHD_01.plist";
    static constexpr int kItemTipEvent = 198;
    static constexpr int kShowWait = 173;
    static constexpr int kHideWait = 174;
    static constexpr int kGuildList = 54;
    static constexpr int kAssistantPage = 362;
    static constexpr int kGuildRecommend = 422;
    static constexpr float kWaitSeconds = 10;

    static UIOpenServerActivityLogic* createUIOpenServerActivityLogic();
    ~UIOpenServerActivityLogic() override;

    // Loads the window hidden when there is none; true.
    bool init();
    void InitUIServerActivity();
    void InitUIServerActivityLayer(int type, int page);
    void InitUILayer1(int type, int page);
    void InitUILayer2(int type, int page);
    void InitUILayer3(int type, int page);
    void updateLingQu(int type, int index);
    void updateItemPosition(int total);
    void createActTimeDataItem(int k, OpenServerItemDB* entry, int& height);
    void openWait();
    void stopWait();
    void releaseUI();

    void onClickCallBack_UIActivity(engine::Ref* button);
    void onClickButtonCallBack_OSL1Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_OSL1Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_OSL1Btn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_OSL2NodeBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_OSL1NodeBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickCallBack_LingQuAward(engine::Ref* type, engine::Ref* index);
    void onClickCallBack_AddBangHui(engine::Ref* value);
    void onClickCallBack_UIItemActionClick(engine::Ref* itemId);
    void onClickButtonCallBack_UIOpenServerActivityBtn(engine::Ref* sender, engine::ControlEvent event);

    void forgetWindow(UIOpenServerActivity* window);

    UIOpenServerActivity* getWindow() const { return m_pWindow.get(); }
    CCSpriteButton* getSelectedButton() const { return m_pSelectedButton; }
    int getSelectedType() const { return m_nSelectedType; }
    int getLastItem() const { return m_nLastItem; }
    bool isWaiting() const { return m_bWaiting; }

private:
    UIOpenServerActivityLogic() = default;
    void showRankingPage(int page);
    void showWindow();

    engine::RefPtr<UIOpenServerActivity> m_pWindow;
    CCSpriteButton* m_pSelectedButton = nullptr; // lies in the list
    int m_nSelectedType = 0;
    int m_nLastItem = 0;
    bool m_bWaiting = false;
};
