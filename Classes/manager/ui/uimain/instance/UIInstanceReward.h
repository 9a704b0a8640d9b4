#pragma once
// The clear-reward window: the clear time, a number and the dungeon's reward
// item. It shows itself 3 seconds after each clear message; both buttons
// hide it and leave the dungeon.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/instance/DungeonView.h"

class UIInstanceReward : public DungeonView<UIInstanceReward, UIBaseLogic> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Instance/UIInstanceReward.ccbi";
    // "%d%d": minutes and seconds.
    static constexpr int kTimeText = 1335;
    static constexpr float kShowDelay = 3.0f;

    UI_LAYOUT_CREATOR(UIInstanceReward)
    static const UILayoutMembers<UIInstanceReward>& layoutMembers();
    static const UILayoutButtons<UIInstanceReward>& layoutButtons();

    // Fills the window from a clear message (the time in milliseconds and
    // the number) and the current dungeon's reward, hides it and shows it
    // kShowDelay seconds later.
    void showReward(int milliseconds, int number);
    // Shows the window and stacks it.
    void initInstanceReward();
    // The take-reward request; nothing calls it.
    void sendReward();

    UI_BUTTON_HANDLER(InstanceRewardConfirmBtn)
    UI_BUTTON_HANDLER(InstanceRewardCloseBtn)

    CCSpriteButton* getConfirmBtn() const { return m_pInstanceRewardConfirmBtn.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pInstanceRewardCloseBtn.get(); }
    engine::LabelTTF* getTimeLabel() const { return m_pInstanceRewardTimeLabel.get(); }
    engine::LabelTTF* getRewardLabel() const { return m_pInstanceRewardLabel.get(); }
    engine::LabelTTF* getNumLabel() const { return m_pInstanceRewardNumLabel.get(); }
    UIItemActionClick* getItem() const { return m_pInstanceRewardItem.get(); }

private:
    // Hides the window and leaves the dungeon.
    void leave(const char* handlerName);

    engine::RefPtr<CCSpriteButton> m_pInstanceRewardConfirmBtn;
    engine::RefPtr<engine::LabelTTF> m_pInstanceRewardTimeLabel;
    engine::RefPtr<CCSpriteButton> m_pInstanceRewardCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pInstanceRewardLabel;
    engine::RefPtr<engine::LabelTTF> m_pInstanceRewardNumLabel;
    engine::RefPtr<UIItemActionClick> m_pInstanceRewardItem;
};
UI_LAYOUT_LOADER(UIInstanceReward, engine::LayerLoader)
