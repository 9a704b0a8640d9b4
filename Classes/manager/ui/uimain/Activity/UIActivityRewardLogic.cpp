/*
 * Builds the hub's entry buttons from the state in DataManager and answers their presses. initView
 * stores the window and runs setData, which places the gift pack, the reward list and the online
 * reward under one running index, so an absent entry leaves no gap. Each button carries its entry
 * type as its tag; one shared handler reads that tag, runs the entry and closes the hub. The
 * window's content must be loaded before initView, since sizes and positions come from its
 * placeholders.
 */
#include "manager/ui/uimain/Activity/UIActivityRewardLogic.h"

#include <string>

#include "common/custom/assets/CustomAssetManager.h"
#include "common/custom/ui/CustomControlButton.h"
#include "data/DataManager.h"
#include "data/activity/ActivityOnLineData.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/CompositeActions.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Activity/ActivityEntries.h"
#include "manager/ui/uimain/Activity/UIActivityButtonLayer.h"
#include "manager/ui/uimain/Activity/UIActivityReward.h"

namespace {
// Five frames of 0.15 s make one glow loop of 0.75 s.
constexpr int kGlowFrames = 5;
constexpr float kGlowSeconds = 0.15f;
constexpr float kGlowScale = 2.25f;
} // namespace

// The glow sheet goes into the frame cache here, ahead of setData, because addActivityIconAnimate
// looks its frames up there by name.
UIActivityRewardLogic::UIActivityRewardLogic() {
    CustomAssetManager::sharedAssetManager()->loadAssetToSpriteFrameCache(kGlowSheet, kAssetCommon);
}

UIActivityRewardLogic* UIActivityRewardLogic::create() {
    auto* logic = new UIActivityRewardLogic();
    logic->autorelease();
    return logic;
}

// Meant for one call per loaded content: setData adds buttons without removing earlier ones, so a
// second call would stack a new set on the old.
void UIActivityRewardLogic::initView(UIActivityReward* window) {
    m_pWindow = window;
    setData();
}

void UIActivityRewardLogic::setData() {
    UIActivityCustomScrollView2* content = m_pWindow ? m_pWindow->getContent() : nullptr;
    if (!content || !content->getPlaceholder(0))
        return;
    const engine::Size size = content->getPlaceholder(0)->getContentSize();
    const DataManager* state = DataManager::getInstance();
    int next = 0;
    if (state->newcomerGiftShown) {
        // The gift pack can be shown before it can be opened; it then stays disabled and has no
        // glow.
        const bool openable = state->newcomerGiftReachable;
        CustomControlButton* button = createItemButton(size, activity_entries::kGiftPack);
        setButtonItemPosition(button, 0);
        button->setTag(activity_entries::kGiftPack);
        if (openable)
            addActivityIconAnimate(button);
        button->setEnabled(openable);
        content->addChild(button);
        // The layer is set up and added only if the layout loads as the expected class; otherwise
        // the button stands without it.
        if (auto* level = dynamic_cast<UIActivityButtonLayer*>(
                CCBLoader::GetMe()->GetNode(UIActivityButtonLayer::kLayoutPath, button))) {
            level->initView(openable, state->newcomerGiftLevel);
            button->addChild(level);
        }
        // Index 0 is used up only when the gift pack is shown; otherwise the reward list starts
        // there. With the gift and three list entries, the list takes 1 to 3 and the online reward
        // 4, the last place in the first row.
        next = 1;
    }
    for (const ActivityRewardEntry& entry : state->activityRewards) {
        CustomControlButton* button = createItemButton(size, entry.type);
        setButtonItemPosition(button, next++);
        button->setTag(entry.type);
        // State 1 only adds the glow. Unlike the gift pack and the online reward, a list entry is
        // not disabled here in other states.
        if (entry.state == 1)
            addActivityIconAnimate(button);
        content->addChild(button);
    }
    const ActivityOnLineData* online = state->getActivityOnLineData();
    if (online && online->getIsHaveActivity()) {
        // Until the online countdown has ended the button is shown disabled and without a glow.
        const bool ready = online->getIsActivityEnd();
        CustomControlButton* button = createItemButton(size, activity_entries::kOnlineReward);
        setButtonItemPosition(button, next++);
        button->setTag(activity_entries::kOnlineReward);
        if (ready)
            addActivityIconAnimate(button);
        button->setEnabled(ready);
        // The hub shows the cell as loaded.
        if (engine::Node* cell = CCBLoader::GetMe()->GetNode(UIActivityButtonLayer02::kLayoutPath, button))
            button->addChild(cell);
        content->addChild(button);
    }
}

// Makes a button without text, with the entry's normal picture as background and its pressed
// picture while highlighted. The content size is set along with the preferred size because
// addActivityIconAnimate centres the glow on it.
CustomControlButton* UIActivityRewardLogic::createItemButton(const engine::Size& size, int type) {
    const activity_entries::EntryType& entry = activity_entries::entryOf(type, false);
    CustomControlButton* button = CustomControlButton::create(engine::LabelTTF::create("", "", 12),
                                                              activity_entries::picture(entry.normal));
    button->setPreferredSize(size);
    button->setContentSize(size);
    // Entry buttons of every type share this handler, so the caller must set the tag for a press
    // to find its entry.
    button->addTargetWithActionForControlEvents(
        this, engine::controlSelector(&UIActivityRewardLogic::onClickButtonCallBack_UIACSVBtn01),
        engine::kControlEventTouchUpInside);
    button->setBackgroundSpriteForState(activity_entries::picture(entry.pressed),
                                        engine::kControlStateHighlighted);
    return button;
}

// Lays an endlessly repeating glow over the middle of the button. The button must already have its
// size, and as its child the glow goes away with it.
void UIActivityRewardLogic::addActivityIconAnimate(CustomControlButton* button) {
    if (!button)
        return;
    engine::Animation* animation = engine::Animation::create();
    for (int i = 0; i < kGlowFrames; ++i) {
        const std::string name = "activityicon" + std::to_string(i) + ".png";
        // A frame absent from the cache is skipped, which shortens the loop.
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
            animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(kGlowSeconds);
    engine::Sprite* glow = engine::Sprite::create();
    glow->setScale(kGlowScale);
    const engine::Size size = button->getContentSize();
    glow->setPosition(engine::Point(size.width * 0.5f, size.height * 0.5f));
    glow->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    button->addChild(glow);
}

// Works out the place from the three placeholders: the first two give the column step, the third
// the height of the second row. With the first at x 60 and the second at x 160 the step is 100, so
// index 3 lands at x 360 in the first row and index 7 at 60 + 100 * 2 = 260 in the second. If a
// placeholder is missing, the button keeps its position.
void UIActivityRewardLogic::setButtonItemPosition(CustomControlButton* button, int index) {
    UIActivityCustomScrollView2* content = m_pWindow ? m_pWindow->getContent() : nullptr;
    if (!button || !content || !content->getPlaceholder(0) || !content->getPlaceholder(1) ||
        !content->getPlaceholder(2))
        return;
    const engine::Point p1 = content->getPlaceholder(0)->getPosition();
    const engine::Point p2 = content->getPlaceholder(1)->getPosition();
    const engine::Point p3 = content->getPlaceholder(2)->getPosition();
    const float step = p2.x - p1.x;
    if (index < kPerRow)
        button->setPosition(engine::Point(p1.x + step * index, p1.y));
    else
        button->setPosition(engine::Point(p1.x + step * (index - kPerRow), p3.y));
}

void UIActivityRewardLogic::close() {
    if (!m_pWindow)
        return;
    // The hub and this logic may go with the release: keep both to the end.
    engine::RefPtr<engine::Ref> self(this);
    // Hiding comes before the release, as the window pointer may no longer be valid after it.
    // Without a running game scene or a HUD the hub is only hidden.
    m_pWindow->setIsClickAndVisible(false, true);
    GameScene* scene = GameScene::getRunningGameScene();
    if (UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr)
        hud->releaseUIActivityReward();
}

void UIActivityRewardLogic::onClickButtonCallBack_UIACSVBtn01(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button)
        return;
    // The entry runs before the hub closes: the tag is read from a button that belongs to the hub
    // and may go with it.
    activity_entries::press(button->getTag(), false);
    close();
}

// The placeholders carry no entry.
void UIActivityRewardLogic::onClickButtonCallBack_UIACSVBtn02(engine::Ref*, engine::ControlEvent) {}
void UIActivityRewardLogic::onClickButtonCallBack_UIACSVBtn03(engine::Ref*, engine::ControlEvent) {}

void UIActivityRewardLogic::onClickButtonCallBack_UIActivityRewardCloseBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    close();
}

void UIActivityRewardLogic::onClickButtonCallBack_UIActivityRewardLeftarrow(engine::Ref*,
                                                                            engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIActivityRewardLeftarrow");
}

void UIActivityRewardLogic::onClickButtonCallBack_UIActivityRewardRightarrow(engine::Ref*,
                                                                             engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIActivityRewardRightarrow");
}
