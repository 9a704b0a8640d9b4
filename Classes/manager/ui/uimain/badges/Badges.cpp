/*
 * Runs the small badges on the HUD: it binds their layout nodes, starts their looping timelines
 * and passes their presses on. Most presses go through forward(), which looks up the HUD
 * controller at that moment and calls the matching operation on it; the first-pay badge raises a
 * callback event instead. Where a badge shows a count, the label's own visibility is the shared
 * state: the count is set first, and refreshParticle() then reads the label to decide whether the
 * animation shows. Decorations are handled through show(), so a layout may lack some of them.
 */
#include "manager/ui/uimain/badges/Badges.h"

#include <string>

#include "common/Event/EventInterface.h"
#include "common/utils/Utils.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "manager/effect/ParticleManager.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

UI_LAYOUT_CREATE(ClickLightGround)
UI_LAYOUT_CREATE(TreasureHuntTips)
UI_LAYOUT_CREATE(FirstPayTips)
UI_LAYOUT_CREATE(CorvaneTips)
UI_LAYOUT_CREATE(PlayTips)
UI_LAYOUT_CREATE(RewardTips)
UI_LAYOUT_CREATE(RewardTips02)
UI_LAYOUT_CREATE(TreeTips)
UI_LAYOUT_CREATE(UIAssistantBtn)
UI_LAYOUT_CREATE(UIRiseOrderBtn)

namespace {

constexpr const char* kLoopSequence = "170003";
constexpr int kFirstPayEvent = 454;
constexpr PARTICLEID kCorvaneParticle = 370;
constexpr int kPanelTag = 1;

// The badge's press handed to the controller's operation.
using HudPress = void (UIMainLogic::*)(engine::Ref* sender, unsigned int event);
// Takes the operation as a member pointer, so every badge shares one null check. A press made
// while there is no HUD controller is dropped silently. The event is cast because the controller's
// operations take a plain unsigned int.
void forward(HudPress press, engine::Ref* sender, engine::ControlEvent event) {
    if (UIMainLogic* hud = badges::hudLogic())
        (hud->*press)(sender, static_cast<unsigned int>(event));
}

} // namespace

namespace badges {

// Looked up again on each call and not cached, so a badge never keeps a pointer to a controller
// that may be gone by the next press.
UIMainLogic* hudLogic() {
    UIMain_0316* layer = UIMain_0316::getExistingInstance();
    return layer ? layer->getUIMainLogic() : nullptr;
}

// The badge itself must not be null; the callers here pass this. The panel may be missing, and
// then only the tagging is skipped.
void runLoop(engine::Node* badge, engine::Node* panel) {
    if (panel)
        panel->setTag(kPanelTag);
    // The timeline belongs to the badge and not to the panel. The cast yields null when the user
    // object is missing or of another type, and the badge then simply stays still.
    if (auto* animation = dynamic_cast<engine::LayoutAnimationManager*>(badge->getUserObject()))
        animation->runSequenceNamed(kLoopSequence);
}

// Accepts null so that callers can pass an optional layout node without testing it first.
void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

} // namespace badges

using badges::show;

// ---- FirstPayTips ----

const UILayoutMembers<FirstPayTips>& FirstPayTips::layoutMembers() {
    // Built once on the first call and shared by all instances. Each string must match the node
    // name in the layout, including odd capitals such as the small "a" in "FirstPayTipsanimation".
    static const UILayoutMembers<FirstPayTips> rows = {
        uiMember<&FirstPayTips::m_pFirstPayTipsBtn>("FirstPayTipsBtn"),
        uiMember<&FirstPayTips::m_pFirstPayTipsSprite>("FirstPayTipsSprite"),
        uiMember<&FirstPayTips::m_pFirstPayTipsNum>("FirstPayTipsNum"),
        uiMember<&FirstPayTips::m_pFirstPayTipsanimation>("FirstPayTipsanimation"),
    };
    return rows;
}
const UILayoutButtons<FirstPayTips>& FirstPayTips::layoutButtons() {
    static const UILayoutButtons<FirstPayTips> rows = {UI_BUTTON(FirstPayTips, FirstPayTipsBtn)};
    return rows;
}
// The base class must enter first, as with any overridden onEnter. The loop is requested on every
// entry, so a badge that is removed and added again starts moving again.
void FirstPayTips::onEnter() {
    UILayoutWindow<FirstPayTips>::onEnter();
    badges::runLoop(this, m_pFirstPayTipsanimation.get());
}
// Does not use forward(): the event is raised even when there is no HUD controller.
void FirstPayTips::onClickButtonCallBack_FirstPayTipsBtn(engine::Ref* /*sender*/,
                                                         engine::ControlEvent /*event*/) {
    Events::EventInterface::ExecuteCallbackEvent(kFirstPayEvent);
}

// ---- CorvaneTips ----

const UILayoutMembers<CorvaneTips>& CorvaneTips::layoutMembers() {
    // CorvaneIcon is both the picture and the button, so the same name appears in the member table
    // and in the button table.
    static const UILayoutMembers<CorvaneTips> rows = {uiMember<&CorvaneTips::m_pCorvaneIcon>("CorvaneIcon")};
    return rows;
}
const UILayoutButtons<CorvaneTips>& CorvaneTips::layoutButtons() {
    static const UILayoutButtons<CorvaneTips> rows = {UI_BUTTON(CorvaneTips, CorvaneIcon)};
    return rows;
}
void CorvaneTips::onClickButtonCallBack_CorvaneIcon(engine::Ref* sender, engine::ControlEvent event) {
    forward(&UIMainLogic::onClickButtonCallBack_CorvaneIcon, sender, event);
}
// Does nothing when the particle manager has no such particle. Otherwise the particle is attached
// on the first call and only restarted on later ones.
void CorvaneTips::refreshParticle() {
    engine::Node* particle = ParticleManager::getInstance()->getParticle(kCorvaneParticle);
    if (!particle)
        return;
    // A node can have only one parent, so a particle that is already attached must not be added
    // again.
    if (!particle->getParent()) {
        particle->setPosition(engine::Point(-210, -210));
        addChild(particle);
    }
    Utils::resetParticleSystem(particle);
}

// ---- PlayTips ----

const UILayoutMembers<PlayTips>& PlayTips::layoutMembers() {
    static const UILayoutMembers<PlayTips> rows = {
        uiMember<&PlayTips::m_pPlayTipBtn>("PlayTipBtn"),
        uiMember<&PlayTips::m_pPlayTipSprite>("PlayTipSprite"),
        uiMember<&PlayTips::m_pPlayTipSprite01>("PlayTipSprite01"),
        uiMember<&PlayTips::m_pPlayTipNum>("PlayTipNum"),
        uiMember<&PlayTips::m_panimation>("animation"),
    };
    return rows;
}
const UILayoutButtons<PlayTips>& PlayTips::layoutButtons() {
    static const UILayoutButtons<PlayTips> rows = {UI_BUTTON(PlayTips, PlayTipBtn)};
    return rows;
}
// Hides the count and both of its backgrounds as soon as the layout is read, so placeholder
// content from the layout does not appear. Nothing else in this class shows them again.
void PlayTips::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    show(m_pPlayTipSprite.get(), false);
    show(m_pPlayTipSprite01.get(), false);
    show(m_pPlayTipNum.get(), false);
}
void PlayTips::onEnter() {
    UILayoutWindow<PlayTips>::onEnter();
    badges::runLoop(this, m_panimation.get());
}
void PlayTips::onClickButtonCallBack_PlayTipBtn(engine::Ref* sender, engine::ControlEvent event) {
    forward(&UIMainLogic::onClickButtonCallBack_PlayTipBtn, sender, event);
}
// This badge has no visible count to follow, so a refresh simply hides the animation panel.
void PlayTips::refreshParticle() {
    show(m_panimation.get(), false);
}

// ---- RewardTips ----

const UILayoutMembers<RewardTips>& RewardTips::layoutMembers() {
    static const UILayoutMembers<RewardTips> rows = {
        uiMember<&RewardTips::m_pActivitySubscriptBack>("ActivitySubscriptBack"),
        uiMember<&RewardTips::m_pActivitySubscriptBack01>("ActivitySubscriptBack01"),
        uiMember<&RewardTips::m_pActivitySubscriptNum>("ActivitySubscriptNum"),
        uiMember<&RewardTips::m_pActivityBtn>("ActivityBtn"),
        uiMember<&RewardTips::m_panimation>("animation"),
    };
    return rows;
}
const UILayoutButtons<RewardTips>& RewardTips::layoutButtons() {
    static const UILayoutButtons<RewardTips> rows = {UI_BUTTON(RewardTips, ActivityBtn)};
    return rows;
}
void RewardTips::onEnter() {
    UILayoutWindow<RewardTips>::onEnter();
    badges::runLoop(this, m_panimation.get());
}
void RewardTips::onClickButtonCallBack_ActivityBtn(engine::Ref* sender, engine::ControlEvent event) {
    forward(&UIMainLogic::onClickButtonCallBack_ActivityBtn, sender, event);
}
// Hides everything first and then shows what the count needs, so a change from 10 to 9 leaves no
// wide background behind. A count of 7 shows "7" on the first background, 12 shows "12" on the
// second, and 0 or a negative count shows nothing.
void RewardTips::setRewardNum(int count) {
    show(m_pActivitySubscriptBack.get(), false);
    show(m_pActivitySubscriptBack01.get(), false);
    show(m_pActivitySubscriptNum.get(), false);
    if (count > 0) {
        if (m_pActivitySubscriptNum) {
            m_pActivitySubscriptNum->setString(std::to_string(count));
            m_pActivitySubscriptNum->setVisible(true);
        }
        // The first background fits one digit, so 9 is the last count that uses it. Only the
        // chosen one is shown, since both were hidden above.
        show(count < 10 ? m_pActivitySubscriptBack.get() : m_pActivitySubscriptBack01.get(), true);
    }
    // Has to come last, because it reads the label visibility that was just set.
    refreshParticle();
}
// Reads the label instead of taking a count, so it can be called at any time. A missing label
// counts as hidden and hides the animation too.
void RewardTips::refreshParticle() {
    show(m_panimation.get(), m_pActivitySubscriptNum && m_pActivitySubscriptNum->isVisible());
}

// ---- RewardTips02 ----

const UILayoutMembers<RewardTips02>& RewardTips02::layoutMembers() {
    static const UILayoutMembers<RewardTips02> rows = {
        uiMember<&RewardTips02::m_pRewardTips02TipBtn>("RewardTips02TipBtn"),
        uiMember<&RewardTips02::m_pRewardTips02TipSprite>("RewardTips02TipSprite"),
        uiMember<&RewardTips02::m_pRewardTips02TipSprite01>("RewardTips02TipSprite01"),
        uiMember<&RewardTips02::m_pRewardTips02TipNum>("RewardTips02TipNum"),
        uiMember<&RewardTips02::m_panimation>("animation"),
    };
    return rows;
}
const UILayoutButtons<RewardTips02>& RewardTips02::layoutButtons() {
    static const UILayoutButtons<RewardTips02> rows = {UI_BUTTON(RewardTips02, RewardTips02TipBtn)};
    return rows;
}
void RewardTips02::onEnter() {
    UILayoutWindow<RewardTips02>::onEnter();
    badges::runLoop(this, m_panimation.get());
}
// The target operation is named differently from this button: the press goes to the controller's
// ActivityRewardBtn handler, not to one called RewardTips02TipBtn.
void RewardTips02::onClickButtonCallBack_RewardTips02TipBtn(engine::Ref* sender, engine::ControlEvent event) {
    forward(&UIMainLogic::onClickButtonCallBack_ActivityRewardBtn, sender, event);
}
// Keeps the same signature as RewardTips::setRewardNum but ignores the value: 5 and 0 both end
// with the number, the backgrounds and the animation hidden.
void RewardTips02::setRewardNum(int /*count*/) {
    show(m_pRewardTips02TipSprite.get(), false);
    show(m_pRewardTips02TipSprite01.get(), false);
    show(m_pRewardTips02TipNum.get(), false);
    refreshParticle();
}
void RewardTips02::refreshParticle() {
    show(m_panimation.get(), false);
}

// ---- TreeTips ----

const UILayoutMembers<TreeTips>& TreeTips::layoutMembers() {
    static const UILayoutMembers<TreeTips> rows = {
        uiMember<&TreeTips::m_pTreeBtn>("TreeBtn"),
        uiMember<&TreeTips::m_pTreeIcon1>("TreeIcon1"),
        uiMember<&TreeTips::m_pTreeIcon2>("TreeIcon2"),
        uiMember<&TreeTips::m_pTreeSubscriptBack>("TreeSubscriptBack"),
        uiMember<&TreeTips::m_pTreeSubscriptBack01>("TreeSubscriptBack01"),
        uiMember<&TreeTips::m_pTreeSubscriptNum>("TreeSubscriptNum"),
        uiMember<&TreeTips::m_panimation>("animation"),
    };
    return rows;
}
const UILayoutButtons<TreeTips>& TreeTips::layoutButtons() {
    static const UILayoutButtons<TreeTips> rows = {UI_BUTTON(TreeTips, TreeBtn)};
    return rows;
}
// Starts the timeline only; whether the panel is visible is decided by refreshParticle().
void TreeTips::onEnter() {
    UILayoutWindow<TreeTips>::onEnter();
    badges::runLoop(this, m_panimation.get());
}
void TreeTips::onClickButtonCallBack_TreeBtn(engine::Ref* sender, engine::ControlEvent event) {
    forward(&UIMainLogic::onClickButtonCallBack_TreeBtn, sender, event);
}
// The label and backgrounds are changed from outside through the getters, so this must be called
// after such a change or the animation keeps its former state.
void TreeTips::refreshParticle() {
    show(m_panimation.get(), m_pTreeSubscriptNum && m_pTreeSubscriptNum->isVisible());
}

// ---- UIAssistantBtn ----

const UILayoutMembers<UIAssistantBtn>& UIAssistantBtn::layoutMembers() {
    static const UILayoutMembers<UIAssistantBtn> rows = {
        uiMember<&UIAssistantBtn::m_pUIAssistantBtn01>("UIAssistantBtn01"),
        uiMember<&UIAssistantBtn::m_pUIAssistantBtnFlag>("UIAssistantBtnFlag"),
    };
    return rows;
}
const UILayoutButtons<UIAssistantBtn>& UIAssistantBtn::layoutButtons() {
    static const UILayoutButtons<UIAssistantBtn> rows = {UI_BUTTON(UIAssistantBtn, UIAssistantBtn01)};
    return rows;
}
void UIAssistantBtn::onClickButtonCallBack_UIAssistantBtn01(engine::Ref* sender, engine::ControlEvent event) {
    forward(&UIMainLogic::onClickButtonCallBack_UIAssistantBtn01, sender, event);
}
// Shows or hides the flag sprite only; the button stays visible and can be pressed either way.
void UIAssistantBtn::setReach(bool flag) {
    show(m_pUIAssistantBtnFlag.get(), flag);
}

// ---- UIRiseOrderBtn ----

const UILayoutMembers<UIRiseOrderBtn>& UIRiseOrderBtn::layoutMembers() {
    static const UILayoutMembers<UIRiseOrderBtn> rows = {
        uiMember<&UIRiseOrderBtn::m_pUIRiseOrderBtn01>("UIRiseOrderBtn01"),
        uiMember<&UIRiseOrderBtn::m_pRiseOrderSprite>("RiseOrderSprite"),
        uiMember<&UIRiseOrderBtn::m_pRiseOrderSprite01>("RiseOrderSprite01"),
        uiMember<&UIRiseOrderBtn::m_pRiseOrderNum>("RiseOrderNum"),
        uiMember<&UIRiseOrderBtn::m_pRiseOrderanimation>("RiseOrderanimation"),
    };
    return rows;
}
const UILayoutButtons<UIRiseOrderBtn>& UIRiseOrderBtn::layoutButtons() {
    static const UILayoutButtons<UIRiseOrderBtn> rows = {UI_BUTTON(UIRiseOrderBtn, UIRiseOrderBtn01)};
    return rows;
}
// Puts the badge in a known state once its nodes are bound: the text is "0" and all decorations
// are hidden. Called any earlier, the members would still be null and both setters would do
// nothing.
void UIRiseOrderBtn::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    setRiseOrderNum(0);
    setRiseOrderVisible(false);
}
void UIRiseOrderBtn::onClickButtonCallBack_UIRiseOrderBtn01(engine::Ref* sender, engine::ControlEvent event) {
    forward(&UIMainLogic::onClickButtonCallBack_UIRiseOrderBtn01, sender, event);
}
// Changes the text only. A count of 0 writes "0" and does not hide the label, so callers must also
// use setRiseOrderVisible().
void UIRiseOrderBtn::setRiseOrderNum(int count) {
    if (m_pRiseOrderNum)
        m_pRiseOrderNum->setString(std::to_string(count));
}
// Switches the panel, the label and both sprites together. Unlike RewardTips, it does not choose a
// background by the number of digits.
void UIRiseOrderBtn::setRiseOrderVisible(bool flag) {
    show(m_pRiseOrderanimation.get(), flag);
    show(m_pRiseOrderNum.get(), flag);
    show(m_pRiseOrderSprite.get(), flag);
    show(m_pRiseOrderSprite01.get(), flag);
}
// This badge does not override onEnter, so its loop starts only when this is called. It does not
// make the panel visible; that is up to setRiseOrderVisible().
void UIRiseOrderBtn::runRiseOrderEffect() {
    badges::runLoop(this, m_pRiseOrderanimation.get());
}
