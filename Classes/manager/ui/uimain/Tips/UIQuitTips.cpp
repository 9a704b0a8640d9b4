/*
 * Ends the game from the quit dialog, by a path chosen from the channel id. Cancel only changes
 * the dialog's visibility. The quit button either ends the director at once, after a host exit
 * call on some channels, or puts a forum question on the running scene. In that case the press
 * returns early and TipsErrorHandler, called back by the question box, ends the director instead.
 */
#include "manager/ui/uimain/Tips/UIQuitTips.h"

#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Tips/UITips2.h"

UI_LAYOUT_CREATE(UIQuitTips)

namespace {
const char kQuestionLayout[] = "20130603/Files/Tips/UITips2.ccbi";
constexpr int kForumChannel = 1002;

// Channels whose host quits the game itself.
bool hostQuits(int channel) {
    // None of these ids is kForumChannel, so a press takes the host exit or asks the forum
    // question, not both.
    return channel == 1021 || channel == 1023 || channel == 1040;
}
} // namespace

const UILayoutMembers<UIQuitTips>& UIQuitTips::layoutMembers() {
    static const UILayoutMembers<UIQuitTips> rows = {
        uiMember<&UIQuitTips::m_pCancel>("QuitTipscancel"),
        uiMember<&UIQuitTips::m_pQuit>("QuitTipsBtn"),
    };
    return rows;
}

const UILayoutButtons<UIQuitTips>& UIQuitTips::layoutButtons() {
    static const UILayoutButtons<UIQuitTips> rows = {UI_BUTTON(UIQuitTips, QuitTipscancel),
                                                     UI_BUTTON(UIQuitTips, QuitTipsBtn)};
    return rows;
}

void UIQuitTips::onClickButtonCallBack_QuitTipscancel(engine::Ref* /*sender*/,
                                                      engine::ControlEvent /*event*/) {
    changeVisibleState();
}

void UIQuitTips::onClickButtonCallBack_QuitTipsBtn(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    const int channel = Utils::getChannelId();
    if (hostQuits(channel))
        Utils::exitGameMode2();
    if (channel == kForumChannel) {
        // The question goes on the running scene rather than into this dialog, with a z order of
        // 999.
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        auto* question = dynamic_cast<UITips2*>(CCBLoader::GetMe()->GetNode(kQuestionLayout, this));
        if (!scene || !question)
            return;
        scene->addChild(question, kForumQuestionZOrder);
        question->centerToParentWindow();
        question->setIsClickAndVisible(true, true);
        // Both buttons share one handler, and the boxed integer tells them apart: 0 from the
        // first, 1 from the second.
        question->initDate(Language::GetText(kForumQuestionText), this,
                           tipsSelector(&UIQuitTips::TipsErrorHandler), engine::Integer::create(0),
                           tipsSelector(&UIQuitTips::TipsErrorHandler), engine::Integer::create(1),
                           UITips2::kCloseSecond);
        return;
    }
    engine::Director::getInstance()->end();
}

void UIQuitTips::TipsErrorHandler(engine::Ref* answer) {
    auto* value = dynamic_cast<engine::Integer*>(answer);
    // An answer that is null or not an Integer fails the cast and skips the forum, yet the game
    // still ends.
    if (value && value->getValue() == 0)
        Utils::goToLunTan();
    engine::Director::getInstance()->end();
}
