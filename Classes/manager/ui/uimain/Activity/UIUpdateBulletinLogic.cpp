/*
 * Drives the update bulletin from two events and two buttons. The bulletin event fills and shows
 * the window through showUI, the receive button only sends a request, and the answer comes back as
 * the second event, where recordUI swaps the button for the mark. The window must have been linked
 * through setUIUpdateBulletin before the bulletin event arrives, since without one the calls do
 * nothing. hideUI ends the link and takes the window away.
 */
#include "manager/ui/uimain/Activity/UIUpdateBulletinLogic.h"

#include <algorithm>
#include <utility>

#include "Packets/Activity/UpdateBulletinMessages.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Activity/RewardRows.h"
#include "manager/ui/uimain/Activity/UIUpdateBulletin.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIUpdateBulletinLogic";

// Supplies this file's source name to the shared wrapper, so that callers give only the function
// name and the body.
template <class Body> void guarded(const char* function, Body&& body) {
    reward_rows::guarded(kSource, function, std::forward<Body>(body));
}

// The text into the label of the view's text layer; the content at least
// the view's height, scrolled to its top.
template <class Layer> void fillText(CustomScrollView* view, const std::string& text) {
    if (!view)
        return;
    // The view's container has to be of the layer type named by the caller; with any other type,
    // or none, the text is not shown.
    auto* layer = dynamic_cast<Layer*>(view->getContainer());
    if (!layer)
        return;
    if (engine::LabelTTF* label = layer->getText())
        label->setString(text);
    const engine::Size viewSize = view->getViewSize();
    // A view 200 high with a layer of 340 gets a content height of 340, and with a layer of 120 it
    // gets 200, so short text still starts at the top edge.
    view->setContentSize(
        engine::Size(viewSize.width, std::max(viewSize.height, layer->getContentSize().height)));
    view->topContent();
}

} // namespace

engine::Ref* UIUpdateBulletinLogic::createLogic() {
    return retainedLogic<UIUpdateBulletinLogic>();
}

bool UIUpdateBulletinLogic::init() {
    registerEvent();
    return true;
}

void UIUpdateBulletinLogic::registerEvent() {
    // Both events arrive at the same onEvent, which tells them apart by their id.
    for (int event : {kReceivedEvent, kBulletinEvent})
        Events::EventInterface::PushCallbackEvent(
            event, this, static_cast<Events::EVENT_EXE>(&UIUpdateBulletinLogic::onEvent));
}

int UIUpdateBulletinLogic::onEvent(Events::EventInfo& info) {
    guarded("onEvent", [this, &info] {
        const Events::EVENTPARAM* param = info.executeParam;
        if (info.eventID == kBulletinEvent) {
            // The event carries an untyped pointer, so whoever raises it must put a
            // GCUpdateBulletinList in the first slot. A null parameter or pointer leaves the
            // window untouched.
            const auto* bulletin =
                param ? static_cast<const Packets::GCUpdateBulletinList*>(param->pParam[0]) : nullptr;
            if (bulletin)
                showUI(bulletin->m_strTitle, bulletin->m_strText, bulletin->m_nItemID,
                       bulletin->m_nState == 0, bulletin->m_strRewardText);
        } else if (info.eventID == kReceivedEvent) {
            // The two events mark "received" differently: here it is the value 1, in the bulletin
            // message it is state 0. A missing parameter counts as not received and leaves the
            // button visible.
            recordUI(param && param->nParam1[0] == 1);
        } else {
            MyAssert(kSource, __LINE__, "onEvent", "false", "%s", "");
        }
    });
    return 1;
}

void UIUpdateBulletinLogic::showUI(const std::string& title, const std::string& text, int itemId,
                                   bool received, const std::string& rewardText) {
    UIUpdateBulletin* window = m_pWindow;
    if (!window)
        return;
    window->setIsClickAndVisible(true, true);
    if (engine::LabelTTF* label = window->getTitle())
        label->setString(title);
    // Item ids start at 1, so an id of 0 selects the layout without a reward. Just one of the two
    // nodes is visible afterwards.
    const bool withReward = itemId >= 1;
    if (engine::Node* node = window->getRewardNode())
        node->setVisible(withReward);
    if (engine::Node* node = window->getTextNode())
        node->setVisible(!withReward);
    if (!withReward) {
        fillText<UIUpdateBulletinTxtNew>(window->getTextView(), text);
        // The item, the reward text and the receive state lie outside this layout and are left as
        // they are.
        return;
    }
    if (UIItemAction* item = window->getItem()) {
        item->setItemIconByItemID(itemId);
        item->setItemIconVisible(true);
        item->setItemNumVisible(true);
        item->setItemNum(1);
    }
    if (engine::LabelTTF* label = window->getRewardText())
        label->setString(rewardText);
    fillText<UIUpdateBulletinTxt>(window->getRewardView(), text);
    recordUI(received);
}

// Button and mark exclude each other: true shows the mark, false the button. It serves both the
// first filling and the later answer.
void UIUpdateBulletinLogic::recordUI(bool received) {
    if (!m_pWindow)
        return;
    if (CCSpriteButton* button = m_pWindow->getReceiveBtn())
        button->setVisible(!received);
    if (engine::Sprite* mark = m_pWindow->getReceivedMark())
        mark->setVisible(received);
}

void UIUpdateBulletinLogic::hideUI() {
    UIUpdateBulletin* window = m_pWindow;
    if (!window)
        return;
    // Emptied first, so a further hideUI or an event arriving during the teardown finds no window
    // and returns.
    m_pWindow = nullptr;
    // The close press is still running in the window.
    keepUntilFrameEnd({window});
    window->setIsClickAndVisible(false, true);
    window->removeFromParent();
    // The HUD's logic is told last, once the window has left its parent. Without a HUD or its
    // logic the step is skipped.
    if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
        if (UIMainLogic* logic = hud->getUIMainLogic())
            logic->initUIUpdateBulletin_NULL();
}

void UIUpdateBulletinLogic::onClickButtonCallBack_UIUpdateBulletinBtn01(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIUpdateBulletinBtn01", [] {
        // Nothing changes on screen yet; the button stays until the answer event reaches recordUI.
        Packets::CGUpdateBulletinRecive request;
        SocketOutputStream::SendPacket(&request);
    });
}

void UIUpdateBulletinLogic::onClickButtonCallBack_UIUpdateBulletinCloseBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    hideUI();
}
