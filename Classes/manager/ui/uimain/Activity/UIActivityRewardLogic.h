#pragma once
// Fills the activity hub once per opening: the growth gift pack, the
// activity reward list and the online reward, each an entry button; a
// press runs the entry and closes the hub.
#include "engine/base/Geometry.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class CustomControlButton;
class UIActivityReward;

class UIActivityRewardLogic : public UIBaseLogic {
public:
    static constexpr int kPerRow = 5;
    static constexpr const char* kGlowSheet = "images/effect/comm/activityIcon.plist";

    static UIActivityRewardLogic* create();

    void initView(UIActivityReward* window);
    void setData();
    CustomControlButton* createItemButton(const engine::Size& size, int type);
    void addActivityIconAnimate(CustomControlButton* button);
    void setButtonItemPosition(CustomControlButton* button, int index);

    void onClickButtonCallBack_UIACSVBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIACSVBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIACSVBtn03(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityRewardCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityRewardLeftarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityRewardRightarrow(engine::Ref* sender, engine::ControlEvent event);

private:
    UIActivityRewardLogic();
    void close();

    UIActivityReward* m_pWindow = nullptr; // holds this logic
};
