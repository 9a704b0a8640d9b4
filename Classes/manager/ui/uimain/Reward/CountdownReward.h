#pragma once
// The HUD's online-reward countdown: the time left until the next online
// reward while it counts, and a glowing ready state once the record says the
// countdown has ended.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class CountdownReward : public UILayoutWindow<CountdownReward>, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(CountdownReward)
    static const UILayoutMembers<CountdownReward>& layoutMembers();
    static const UILayoutButtons<CountdownReward>& layoutButtons();
    // Keeps the glow placeholder's position and removes the placeholder.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // The state from the online-reward record; counting starts the tick.
    void refreshView();
    // One second passed: the label counts down and the tick ends at zero.
    void refreshTime(float dt);
    void setTimeLabel();
    // Restarts the tick while time is left, and the ready state's glow.
    void refreshParticle();
    // Raises callback event 313 (the online-reward window).
    UI_BUTTON_HANDLER(CountdownRewardBtn)

    int getSecondsLeft() const { return m_nSecondsLeft; }
    engine::LabelTTF* getTimerLabel() const { return m_pCountdownTimerLabel.get(); }
    engine::Node* getCountingNode() const { return m_pCountdownRewardNode1.get(); }
    engine::Node* getReadyNode() const { return m_pCountdownRewardNode2.get(); }

private:
    engine::RefPtr<engine::Node> m_pCountdownRewardTimer;
    engine::RefPtr<engine::Node> m_pCountdownRewardNode1;
    engine::RefPtr<CCSpriteButton> m_pCountdownRewardBtn;
    engine::RefPtr<engine::Node> m_pCountdownRewardNode2;
    engine::RefPtr<engine::Node> m_pzaixianshichang;
    engine::RefPtr<engine::LabelTTF> m_pCountdownTimerLabel;
    int m_nSecondsLeft = 0;
    engine::Point m_ptGlow;
    engine::RefPtr<engine::Node> m_pGlow;
};
UI_LAYOUT_LOADER(CountdownReward, engine::LayerLoader)
