#pragma once
// The HUD's function badges: small layouts placed in the HUD layout, each
// binding a button and a few decorations, forwarding its button to the HUD
// controller, looping its "170003" timeline and, for some, showing a count.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Tips/LayoutOnlyTips.h"

class UIMainLogic;

namespace badges {
// The HUD controller the badges forward to; null while the HUD is not built
// (a badge never builds it: the badges are read with the HUD layout).
UIMainLogic* hudLogic();
// Tags the panel 1 and runs the badge's looping timeline.
void runLoop(engine::Node* badge, engine::Node* panel);
// Shows or hides a node that may be missing.
void show(engine::Node* node, bool visible);
} // namespace badges

// The layout-only badges.
class ClickLightGround : public UILayoutOnlyWindow<ClickLightGround> {
public:
    UI_LAYOUT_CREATOR(ClickLightGround)
};
UI_LAYOUT_LOADER(ClickLightGround, engine::LayerLoader)

class TreasureHuntTips : public UILayoutOnlyWindow<TreasureHuntTips> {
public:
    UI_LAYOUT_CREATOR(TreasureHuntTips)
};
UI_LAYOUT_LOADER(TreasureHuntTips, engine::LayerLoader)

class FirstPayTips : public UILayoutWindow<FirstPayTips> {
public:
    UI_LAYOUT_CREATOR(FirstPayTips)
    static const UILayoutMembers<FirstPayTips>& layoutMembers();
    static const UILayoutButtons<FirstPayTips>& layoutButtons();
    void onEnter() override;
    // Raises callback event 454.
    UI_BUTTON_HANDLER(FirstPayTipsBtn)
    CCSpriteButton* getButton() const { return m_pFirstPayTipsBtn.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pFirstPayTipsBtn;
    engine::RefPtr<engine::Sprite> m_pFirstPayTipsSprite;
    engine::RefPtr<engine::LabelTTF> m_pFirstPayTipsNum;
    engine::RefPtr<engine::Node> m_pFirstPayTipsanimation;
};
UI_LAYOUT_LOADER(FirstPayTips, engine::LayerLoader)

class CorvaneTips : public UILayoutWindow<CorvaneTips> {
public:
    UI_LAYOUT_CREATOR(CorvaneTips)
    static const UILayoutMembers<CorvaneTips>& layoutMembers();
    static const UILayoutButtons<CorvaneTips>& layoutButtons();
    UI_BUTTON_HANDLER(CorvaneIcon)
    // Particle 370 at (-210, -210) on the badge, restarted.
    void refreshParticle();

private:
    engine::RefPtr<CCSpriteButton> m_pCorvaneIcon;
};
UI_LAYOUT_LOADER(CorvaneTips, engine::LayerLoader)

class PlayTips : public UILayoutWindow<PlayTips>, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(PlayTips)
    static const UILayoutMembers<PlayTips>& layoutMembers();
    static const UILayoutButtons<PlayTips>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;
    UI_BUTTON_HANDLER(PlayTipBtn)
    void refreshParticle();

private:
    engine::RefPtr<CCSpriteButton> m_pPlayTipBtn;
    engine::RefPtr<engine::Sprite> m_pPlayTipSprite;
    engine::RefPtr<engine::Sprite> m_pPlayTipSprite01;
    engine::RefPtr<engine::LabelTTF> m_pPlayTipNum;
    engine::RefPtr<engine::Node> m_panimation;
};
UI_LAYOUT_LOADER(PlayTips, engine::LayerLoader)

// The activity rewards.
class RewardTips : public UILayoutWindow<RewardTips> {
public:
    UI_LAYOUT_CREATOR(RewardTips)
    static const UILayoutMembers<RewardTips>& layoutMembers();
    static const UILayoutButtons<RewardTips>& layoutButtons();
    void onEnter() override;
    UI_BUTTON_HANDLER(ActivityBtn)
    // The count above 0 with its one- or two-digit background; nothing at 0.
    void setRewardNum(int count);
    // The animation shows exactly while the count does.
    void refreshParticle();
    engine::LabelTTF* getNum() const { return m_pActivitySubscriptNum.get(); }
    engine::Node* getAnimation() const { return m_panimation.get(); }

private:
    engine::RefPtr<engine::Sprite> m_pActivitySubscriptBack;
    engine::RefPtr<engine::Sprite> m_pActivitySubscriptBack01;
    engine::RefPtr<engine::LabelTTF> m_pActivitySubscriptNum;
    engine::RefPtr<CCSpriteButton> m_pActivityBtn;
    engine::RefPtr<engine::Node> m_panimation;
};
UI_LAYOUT_LOADER(RewardTips, engine::LayerLoader)

// The growth rewards: their count is never shown.
class RewardTips02 : public UILayoutWindow<RewardTips02> {
public:
    UI_LAYOUT_CREATOR(RewardTips02)
    static const UILayoutMembers<RewardTips02>& layoutMembers();
    static const UILayoutButtons<RewardTips02>& layoutButtons();
    void onEnter() override;
    UI_BUTTON_HANDLER(RewardTips02TipBtn)
    void setRewardNum(int count);
    void refreshParticle();

private:
    engine::RefPtr<CCSpriteButton> m_pRewardTips02TipBtn;
    engine::RefPtr<engine::Sprite> m_pRewardTips02TipSprite;
    engine::RefPtr<engine::Sprite> m_pRewardTips02TipSprite01;
    engine::RefPtr<engine::LabelTTF> m_pRewardTips02TipNum;
    engine::RefPtr<engine::Node> m_panimation;
};
UI_LAYOUT_LOADER(RewardTips02, engine::LayerLoader)

// The blessing tree; its count is set by the HUD controller.
class TreeTips : public UILayoutWindow<TreeTips> {
public:
    UI_LAYOUT_CREATOR(TreeTips)
    static const UILayoutMembers<TreeTips>& layoutMembers();
    static const UILayoutButtons<TreeTips>& layoutButtons();
    void onEnter() override;
    UI_BUTTON_HANDLER(TreeBtn)
    // The animation shows exactly while the count does.
    void refreshParticle();
    engine::LabelTTF* getNum() const { return m_pTreeSubscriptNum.get(); }
    engine::Sprite* getBack() const { return m_pTreeSubscriptBack.get(); }
    engine::Sprite* getBack01() const { return m_pTreeSubscriptBack01.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pTreeBtn;
    engine::RefPtr<engine::Sprite> m_pTreeIcon1;
    engine::RefPtr<engine::Sprite> m_pTreeIcon2;
    engine::RefPtr<engine::Sprite> m_pTreeSubscriptBack;
    engine::RefPtr<engine::Sprite> m_pTreeSubscriptBack01;
    engine::RefPtr<engine::LabelTTF> m_pTreeSubscriptNum;
    engine::RefPtr<engine::Node> m_panimation;
};
UI_LAYOUT_LOADER(TreeTips, engine::LayerLoader)

class UIAssistantBtn : public UILayoutWindow<UIAssistantBtn> {
public:
    UI_LAYOUT_CREATOR(UIAssistantBtn)
    static const UILayoutMembers<UIAssistantBtn>& layoutMembers();
    static const UILayoutButtons<UIAssistantBtn>& layoutButtons();
    UI_BUTTON_HANDLER(UIAssistantBtn01)
    void setReach(bool flag);
    engine::Sprite* getFlag() const { return m_pUIAssistantBtnFlag.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIAssistantBtn01;
    engine::RefPtr<engine::Sprite> m_pUIAssistantBtnFlag;
};
UI_LAYOUT_LOADER(UIAssistantBtn, engine::LayerLoader)

class UIRiseOrderBtn : public UILayoutWindow<UIRiseOrderBtn>, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UIRiseOrderBtn)
    static const UILayoutMembers<UIRiseOrderBtn>& layoutMembers();
    static const UILayoutButtons<UIRiseOrderBtn>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    UI_BUTTON_HANDLER(UIRiseOrderBtn01)
    void setRiseOrderNum(int count);
    void setRiseOrderVisible(bool flag);
    void runRiseOrderEffect();
    engine::LabelTTF* getNum() const { return m_pRiseOrderNum.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIRiseOrderBtn01;
    engine::RefPtr<engine::Sprite> m_pRiseOrderSprite;
    engine::RefPtr<engine::Sprite> m_pRiseOrderSprite01;
    engine::RefPtr<engine::LabelTTF> m_pRiseOrderNum;
    engine::RefPtr<engine::Node> m_pRiseOrderanimation;
};
UI_LAYOUT_LOADER(UIRiseOrderBtn, engine::LayerLoader)
