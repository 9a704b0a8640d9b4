// The HUD's text traffic: the chat strip and its intake, the two system
// notice marquees, the tip labels, the connection boxes, the scene-name
// banner, the line change, the shield and social buttons and the small
// prompts around the heads.
#include <cstdlib>
#include <string>

#include "Packets/BaiTanPacket/TOS/CGTanWeiPlayerList.h"
#include "Packets/Social/CGSocialFriendAdd.h"
#include "Packets/SubLine/CGSubLine.h"
#include "Packets/Team/TOS/CGInviteTeam.h"
#include "Packets/Trade/CGAcceptRequestTrade.h"
#include "Packets/Trade/CGRequestTrade.h"
#include "Packets/scene/TOS/CGPlayerAttributeInfo.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomLabelTTFLink.h"
#include "common/utils/Language.h"
#include "data/DataManager.h"
#include "data/chat/ChatData.h"
#include "data/map/MapTransportData.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/actions/Actions.h"
#include "manager/UIManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/ConnectionFailed.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMainNodes.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"
#include "manager/ui/uimain/Tips/UITips05.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "manager/ui/uimain/map/UIMapLogic.h"
#include "manager/ui/uimain/set/UISetLogic.h"
#include "manager/ui/uimain/uichat/UIChat.h"
#include "manager/ui/uimain/uichat/UIChatTidy.h"

namespace {

// The event slot is an untyped pointer and the cast is unchecked, so the caller must know that the
// slot holds an engine::String. The result points into that object and must not outlive it. An
// empty slot gives null.
const std::string* stringAt(const Events::EVENTPARAM& param, int index) {
    const auto* text = static_cast<const engine::String*>(param.pParam[index]);
    return text ? &text->getString() : nullptr;
}

// Lets callers pass layout members that may be missing; a null node is skipped.
void setShown(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

constexpr float kChatOpenTime = 5;
// The strip has two sizes, open and closed, and each has its own height for HD and non-HD assets.
// The width is not fixed here; it comes from the reference label in the layout.
constexpr float kChatOpenHeightHD = 124;
constexpr float kChatOpenHeight = 96;
constexpr float kChatClosedHeightHD = 49;
constexpr float kChatClosedHeight = 37;
constexpr const char* kChatUIName = "UIChat";
// The whisper window shows a line of its open conversation.
constexpr int kWhisperLineEvent = 438;
constexpr const char* kDuelTipsName = "UIDuelTips";
constexpr float kTalkFrameTime = 0.5f;
constexpr float kNoticeRise = 0.1f;
constexpr float kNoticeRun = 10;
constexpr float kNoticeLift = 20;
constexpr float kNoticeStart = 100;
constexpr float kTipLabelTime = 1;
constexpr float kSceneNameTime = 2;
constexpr float kPlayerInfoTime = 3;
constexpr float kChangeLineGap = 3;
constexpr int kTipsReconnectText = 100024;
constexpr int kTipsBreakText = 100184;
constexpr int kChangeLineWaitText = 100193;
constexpr int kKeepBoxCode = 1042154;
constexpr int kBreakCode = 40020;
constexpr int kDoubleLineScene = 20223;
constexpr int kTeamDuelScene = 20322;
constexpr int kArenaScene = 20323;
constexpr int kNoSocialScene = 20244;

bool isHD() {
    return CustomAssetManager::sharedAssetManager()->m_bIsHD;
}

// Null when the fight manager has no current player or that player is not a MyPlayer, so callers
// check it.
MyPlayer* ownPlayer() {
    return dynamic_cast<MyPlayer*>(FightManager::getInstance()->getCurrentPlayer());
}

// The other player the game scene has selected, or null.
OtherPlayer* selectedPlayer() {
    GameScene* scene = GameScene::getRunningGameScene();
    return scene ? dynamic_cast<OtherPlayer*>(scene->getTargetSprite()) : nullptr;
}

} // namespace

// ---- Chat ----

void UIMainLogic::saveChatData(Events::EVENTPARAM* data) {
    // Unpacks a chat event. Integers and strings share one slot numbering: 0 to 3 are VIP level,
    // channel, role id and head id, and 4 and 5 are the speaker's name and the text. A private
    // line also uses 6 to 9 for the target id, target name, school and level. On other channels
    // those four are not read and go on as 0 or empty.
    if (!data)
        return;
    const Events::EVENTPARAM& p = *data;
    const int channel = p.nParam1[1];
    const std::string* name = stringAt(p, 4);
    const std::string* text = stringAt(p, 5);
    int targetId = 0, school = 0, level = 0;
    std::string targetName;
    if (channel == CHAT_CHANNEL_PRIVATE) {
        targetId = p.nParam1[6];
        // The target name in slot 7 is read only when there is a target id; with id 0 it stays
        // empty.
        if (targetId != 0)
            if (const std::string* target = stringAt(p, 7))
                targetName = *target;
        school = p.nParam1[8];
        level = p.nParam1[9];
        UIBaseLayer* chat = getHostedWindow(kChatUIName);
        // The chat button blinks only when the player cannot see the whisper arrive, that is, when
        // the chat window is missing or hidden.
        if (!chat || !chat->isVisible())
            setChatBtnAnimation(true);
    }
    receiveChatInfo(p.nParam1[0], channel, p.nParam1[2], p.nParam1[3], name ? *name : std::string(),
                    text ? *text : std::string(), targetId, targetName, school, level);
}

namespace {

// Builds a separate ChatInfo on each call, so one message can be stored in two channels without
// the lists sharing an object. Returns null when creation fails, and callers must test for that.
ChatInfo* chatLine(int vip, int channel, int roleId, int headId, const std::string& roleName,
                   const std::string& text, int targetId, const std::string& targetName, int school,
                   int level) {
    ChatInfo* info = ChatInfo::create();
    if (!info)
        return nullptr;
    info->setVIPLevel(vip);
    info->setChatChannel(static_cast<ChatChannel>(channel));
    info->setRoleId(roleId);
    info->setHeadId(headId);
    info->setRoleName(roleName);
    info->setChatInfoText(text);
    info->setDesRoleId(targetId);
    info->setDesRoleName(targetName);
    info->setRoleSchool(school);
    info->setRoleGrade(level);
    return info;
}

} // namespace

void UIMainLogic::receiveChatInfo(int vip, int channel, int roleId, int headId, const std::string& roleName,
                                  const std::string& text, int targetId, const std::string& targetName,
                                  int school, int level) {
    // Without the chat store the line is dropped here, before the strip or the window is touched.
    ChatData* store = DataManager::getInstance()->m_pChatData.get();
    if (!store)
        return;
    auto* chat = dynamic_cast<UIChat*>(getHostedWindow(kChatUIName));
    UIChatLogic* chatLogic = chat ? chat->getUIChatLogic() : nullptr;
    ChatInfo* info =
        chatLine(vip, channel, roleId, headId, roleName, text, targetId, targetName, school, level);
    if (info)
        store->addChatInfo(static_cast<ChatChannel>(channel), info);
    // The window may be hidden now, so its channel is only marked dirty; the view itself is
    // updated further down, and only if the window is visible.
    if (chatLogic)
        chatLogic->setChannelDirty(channel);
    // Every line but a system one also belongs to the combined list, CHAT_CHANNEL_COMMON, from
    // which the strip is drawn. A private line is therefore stored twice, once in its own channel
    // and once as a copy. A line already sent on the common channel is stored once, and a system
    // line stays in its own list and does not open the strip.
    if (channel != CHAT_CHANNEL_SYSTEM) {
        if (channel != CHAT_CHANNEL_COMMON) {
            if (ChatInfo* copy = chatLine(vip, channel, roleId, headId, roleName, text, targetId, targetName,
                                          school, level))
                store->addChatInfo(CHAT_CHANNEL_COMMON, copy);
            if (chatLogic)
                chatLogic->setChannelDirty(CHAT_CHANNEL_COMMON);
        }
        setChat();
    }
    // A non-null chatLogic implies a non-null chat, because it was obtained from it; that makes
    // the isVisible call valid.
    if (!chatLogic || !chat->isVisible())
        return;
    // The whisper event is raised only if the line was created, the store counts it as private
    // info and the whisper part exists. The event carries the stored object itself, not the
    // combined copy.
    if (channel == CHAT_CHANNEL_PRIVATE && info && store->isPrivateInfo(info) &&
        chatLogic->getUIChatWhisper()) {
        Events::EVENTPARAM param;
        param.pParam[1] = info;
        Events::EventInterface::ExecuteCallbackEvent(kWhisperLineEvent, &param);
    }
    chatLogic->updateChatInfoInView(false);
}

namespace {

// The clip node is looked up by tag under the small message frame. It is null while the HUD or the
// frame is missing, so a non-null clip also tells callers that both exist.
engine::Node* chatClip(UIMain_0316* ui) {
    return ui && ui->m_psmallmessagefram ? ui->m_psmallmessagefram->getChildByTag(UIMainLogic::kChatClipTag)
                                         : nullptr;
}

engine::Array* combinedLines() {
    ChatData* store = DataManager::getInstance()->m_pChatData.get();
    return store ? store->getChatInfoArray(CHAT_CHANNEL_COMMON) : nullptr;
}

} // namespace

// Opens the strip: shows the open frame, redraws the newest lines into the clip and starts the
// wait that leads to closeChat. With lines at 0 s and 4 s, closeChat runs at 5 s and again at 9 s;
// the second run just redraws the closed strip.
void UIMainLogic::setChat() {
    engine::Node* clip = chatClip(m_pUIMain);
    if (!clip)
        return;
    UIMain_0316& ui = *m_pUIMain;
    setShown(ui.m_pmessagefram3.get(), true);
    setShown(ui.m_pmessagefram4.get(), false);
    // The old labels must go first. setChatLabel stacks from y = 0 and may shift every label in
    // the clip, so leftovers would overlap the new ones and move with them.
    clip->removeAllChildren();
    clip->setVisible(true);
    const float width = ui.m_pmessagefram3Label ? ui.m_pmessagefram3Label->getDimensions().width : 0;
    // The size must be set before setChatLabel, which reads the clip's height to decide how many
    // lines fit.
    clip->setContentSize(engine::Size(width, isHD() ? kChatOpenHeightHD : kChatOpenHeight));
    setChatLabel(clip, ui.m_pmessagefram3Label.get());
    // Earlier waits stay: after a burst the strip closes 5 s after its first line.
    ui.m_psmallmessagefram->runAction(engine::Sequence::create(
        engine::DelayTime::create(kChatOpenTime), engine::CallFunc::create(this, &UIMainLogic::closeChat)));
}

// Counterpart of setChat: swaps the frames and redraws the same list at the lower height. With an
// empty combined list it returns before the swap, so the frames stay as they are.
void UIMainLogic::closeChat() {
    engine::Node* clip = chatClip(m_pUIMain);
    engine::Array* lines = combinedLines();
    if (!clip || !lines || lines->count() == 0)
        return;
    UIMain_0316& ui = *m_pUIMain;
    setShown(ui.m_pmessagefram3.get(), false);
    setShown(ui.m_pmessagefram4.get(), true);
    clip->removeAllChildren();
    clip->setVisible(true);
    const float width = ui.m_pmessagefram4Label ? ui.m_pmessagefram4Label->getDimensions().width : 0;
    clip->setContentSize(engine::Size(width, isHD() ? kChatClosedHeightHD : kChatClosedHeight));
    setChatLabel(clip, ui.m_pmessagefram4Label.get());
}

void UIMainLogic::setChatLabel(engine::Node* layer, engine::LabelTTF* reference) {
    engine::Array* lines = combinedLines();
    if (!layer || !reference || !lines)
        return;
    const float height = layer->getContentSize().height;
    float y = 0;
    int placed = 0;
    // The count is cast to int before subtracting, so an empty list starts at -1 and the loop does
    // not run; unsigned arithmetic would wrap around.
    for (int i = static_cast<int>(lines->count()) - 1; i >= 0; --i) {
        if (y > height && placed > 0)
            break;
        auto* info = dynamic_cast<ChatInfo*>(lines->objectAtIndex(i));
        if (!info)
            continue;
        // Level 3, name Ann and text hi give "VIP3 Ann:hi"; level 0 gives "Ann:hi".
        std::string text;
        if (info->getVIPLevel() > 0)
            text = "VIP" + std::to_string(info->getVIPLevel()) + " ";
        text += info->getRoleName() + ":" + info->getChatInfoText();
        // Only the width is set and the height is passed as 0. The label's real height is read
        // back afterwards and decides where the next older line goes.
        CustomLabelTTFLink* label = UIChatTidy::processChatInfo(
            info, text, reference->getFontName(), static_cast<int>(reference->getFontSize()),
            engine::Size(reference->getDimensions().width, 0));
        if (!label)
            continue;
        // With the anchor at the lower left corner, y is the label's bottom edge, which the
        // stacking relies on.
        label->setAnchorPoint(engine::Point(0, 0));
        label->setPosition(engine::Point(0, y));
        layer->addChild(label);
        y += label->getContentSize().height;
        ++placed;
    }
    // Short content sits at the top of the strip.
    if (height >= y) {
        // All labels move up by the unused height, keeping their order. Two lines of 30 in a clip
        // of 96 leave 36, so they go from 0 and 30 to 36 and 66, and the top one ends exactly at
        // 96.
        if (engine::Array* children = layer->getChildren())
            for (unsigned int i = 0; i < children->count(); ++i)
                if (auto* label = dynamic_cast<CustomLabelTTFLink*>(children->objectAtIndex(i)))
                    label->setPositionY(label->getPositionY() + (height - y));
    }
}

void UIMainLogic::setChatBtnAnimation(bool start) {
    if (!start || !m_pUIMain || !m_pUIMain->m_pmessagefram3btnAni)
        return;
    engine::Animation* animation = engine::Animation::create();
    if (!animation)
        return;
    animation->setDelayPerUnit(kTalkFrameTime);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // A frame that is not in the cache is skipped, and the animation is built from what is left.
    // With both frames, half a second each, one blink takes one second.
    for (const char* name : {"UI_n_MainIcon_Talk01.png", "UI_n_MainIcon_Talk01_h.png"})
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name))
            animation->addSpriteFrame(frame);
    // Each hidden whisper restarts the blink. Stopping the running action first keeps repeated
    // whispers from piling up endless animations on the same node.
    m_pUIMain->m_pmessagefram3btnAni->stopAllActions();
    m_pUIMain->m_pmessagefram3btnAni->runAction(
        engine::RepeatForever::create(engine::Animate::create(animation)));
}

UIBaseLayer* UIMainLogic::createUIChat() {
    return createHostedWindow(kChatUIName);
}

void UIMainLogic::initUIChat() {
    initHostedWindow(kChatUIName);
}

// The refresh runs after the window is shown, and only if showing it returned a UIChat.
void UIMainLogic::showUIChat() {
    if (auto* chat = dynamic_cast<UIChat*>(showHostedWindow(kChatUIName)))
        chat->refreshUIChat();
}

void UIMainLogic::releaseUIChat() {
    releaseHostedWindow(kChatUIName);
}

// The window is shown first so that its logic can be fetched afterwards; if there is still none,
// the selection is dropped. The five values are passed on unchanged.
void UIMainLogic::selectChatItem(int a, int b, int c, int d, int e) {
    showUIChat();
    auto* chat = dynamic_cast<UIChat*>(getHostedWindow(kChatUIName));
    if (UIChatLogic* logic = chat ? chat->getUIChatLogic() : nullptr)
        logic->selectChatItem(a, b, c, d, e);
}

// ---- Notices ----

void UIMainLogic::setTipLabel5(const std::string& text, const engine::Colour3B& colour) {
    if (GameScene* scene = GameScene::getRunningGameScene())
        scene->showMessageForScreen(text, colour);
}

void UIMainLogic::setSpecialNotification(const std::string& text, const engine::Colour3B& colour) {
    if (GameScene* scene = GameScene::getRunningGameScene())
        scene->showSpecialNotification(text, colour);
}

void UIMainLogic::setTipLabel7(const std::string& text) {
    if (!m_pTipLabel7)
        return;
    m_pTipLabel7->setString(text);
    setTipLabelAction(m_pTipLabel7.get());
}

void UIMainLogic::setTipLabel8(const std::string& text) {
    if (!m_pTipLabel8)
        return;
    m_pTipLabel8->setString(text);
    setTipLabelAction(m_pTipLabel8.get());
}

// Shows the label and hides it one second later. Stopping the old action gives a new text its full
// time: texts at 0 s and 0.8 s keep the label up until 1.8 s, where the first timer would have
// hidden it at 1 s.
void UIMainLogic::setTipLabelAction(engine::Node* label) {
    if (!label)
        return;
    label->setVisible(true);
    label->stopAllActions();
    label->runAction(
        engine::Sequence::create(engine::DelayTime::create(kTipLabelTime),
                                 engine::CallFuncN::create(this, &UIMainLogic::setTipLabelCallBack)));
}

// The sequence passes in the node it ran on, so one callback serves both tip labels.
void UIMainLogic::setTipLabelCallBack(engine::Node* node) {
    if (node)
        node->setVisible(false);
}

namespace {

struct NoticeNodes {
    engine::LabelTTF* label;
    engine::Layer* layer;
};

// Picks the label and layer of one marquee: 0 is the first, any other value the second. Without
// the HUD both pointers are null, and either may also be null when the layout lacks it.
NoticeNodes noticeNodes(UIMain_0316* ui, int which) {
    if (!ui)
        return {nullptr, nullptr};
    return which == 0 ? NoticeNodes{ui->m_psystemmessagelabel.get(), ui->m_psystemmessagelayer.get()}
                      : NoticeNodes{ui->m_psystemmessagelabel2.get(), ui->m_psystemmessagelayer2.get()};
}

} // namespace

// Queues the text, then starts the marquee only if its layer is hidden. A visible layer means a
// notice is still running, and noticeDone will take the next text from the queue. This is why the
// layer's visibility must match the running state.
void UIMainLogic::setSystemNotification(const std::string& text) {
    m_vecNoticeQueue.push_back(text);
    const NoticeNodes nodes = noticeNodes(m_pUIMain, 0);
    if (nodes.layer && !nodes.layer->isVisible())
        showSystemNotification();
}

// Same scheme as the first marquee, with its own queue and layer, so the two run independently.
void UIMainLogic::setSystemNotification2(const std::string& text) {
    m_vecNoticeQueue2.push_back(text);
    const NoticeNodes nodes = noticeNodes(m_pUIMain, 1);
    if (nodes.layer && !nodes.layer->isVisible())
        showSystemNotification2();
}

void UIMainLogic::showSystemNotification() {
    showNotice(0);
}

void UIMainLogic::showSystemNotification2() {
    showNotice(1);
}

// Plays the front text of one queue: the label rises, runs to the left and then calls the matching
// done callback. That callback leads back here through noticeDone until the queue is empty.
void UIMainLogic::showNotice(int which) {
    std::vector<std::string>& queue = which == 0 ? m_vecNoticeQueue : m_vecNoticeQueue2;
    const NoticeNodes nodes = noticeNodes(m_pUIMain, which);
    if (!nodes.label || !nodes.layer || queue.empty())
        return;
    nodes.layer->setVisible(true);
    UIManager::getInstance()->addUI(m_pUIMain, nodes.layer);
    nodes.label->setString(queue.front());
    const float w = nodes.label->getContentSize().width;
    // For a text 200 wide the label starts at x = 200, y = 0, rises to y = 20 in 0.1 s and reaches
    // x = -100 after 10 more seconds. The running time is fixed, so longer texts move faster.
    nodes.label->setPosition(engine::Point(w * 0.5f + kNoticeStart, 0));
    void (UIMainLogic::*done)() = which == 0 ? &UIMainLogic::setSystemNotificationCallback
                                             : &UIMainLogic::setSystemNotificationCallback2;
    nodes.label->runAction(engine::Sequence::create(
        engine::EaseSineOut::create(engine::MoveBy::create(kNoticeRise, engine::Point(0, kNoticeLift))),
        engine::MoveTo::create(kNoticeRun, engine::Point(-w * 0.5f, kNoticeLift)),
        engine::CallFunc::create(this, done)));
    // The text is removed as soon as it starts, so the queue holds only notices still waiting and
    // the next call takes the following one.
    queue.erase(queue.begin());
}

void UIMainLogic::setSystemNotificationCallback() {
    noticeDone(0);
}

void UIMainLogic::setSystemNotificationCallback2() {
    noticeDone(1);
}

// Hides the layer before asking for the next notice. If one is waiting, showNotice makes the layer
// visible again; if not, it stays hidden, which lets the next setSystemNotification call start the
// marquee.
void UIMainLogic::noticeDone(int which) {
    const NoticeNodes nodes = noticeNodes(m_pUIMain, which);
    if (nodes.layer)
        nodes.layer->setVisible(false);
    if (nodes.label)
        nodes.label->stopAllActions();
    showNotice(which);
}

// ---- Connection boxes ----

UITips05* UIMainLogic::getUITips05() const {
    // Null until onShow_Tip has loaded the box, and still null if loading failed.
    return m_pUITips05;
}

UITips1* UIMainLogic::getUITips1() const {
    return m_pUITips1;
}

// m_nShownTip holds the last tip requested, even after its box was closed or when it failed to
// load. The box's visibility therefore decides whether that tip still counts. The reconnecting tip
// lives in m_pUITips05, the others in m_pUITips1.
int UIMainLogic::getShownTip() const {
    const engine::Node* box = m_nShownTip == kTipReconnecting ? static_cast<engine::Node*>(m_pUITips05)
                                                              : static_cast<engine::Node*>(m_pUITips1);
    return box && box->isVisible() ? m_nShownTip : kTipNone;
}

namespace {

// Only with the HUD layer, which keeps the box.
template <class Box> Box* loadBox(UIMain_0316* ui, const char* layout) {
    Box* box = ui ? dynamic_cast<Box*>(CCBLoader::GetMe()->GetNode(layout, nullptr)) : nullptr;
    if (!box)
        return nullptr;
    // The box is attached before it is centred because centring needs the parent. It then stays
    // hidden until onShow_Tip picks it.
    ui->addChild(box);
    box->centerToParentWindow();
    box->setVisible(false);
    return box;
}

} // namespace

// Loads the two boxes on first use, hides both and then shows the one for the requested tip.
// Hiding both first keeps a reconnect box and a message box from being up together. An unknown tip
// therefore just closes whatever was open.
void UIMainLogic::onShow_Tip(int tip, const std::string& text) {
    if (!m_pUITips05)
        m_pUITips05 = loadBox<UITips05>(m_pUIMain, "20130603/Files/Tips/UITips05.ccbi");
    if (!m_pUITips1 && m_pUIMain)
        m_pUITips1 = connectionfailed::load(m_pUIMain, 0, true);
    if (m_pUITips05)
        m_pUITips05->setIsClickAndVisible(false, true);
    if (m_pUITips1)
        m_pUITips1->setIsClickAndVisible(false, true);
    m_nShownTip = tip;
    auto setBoxText = [this](const std::string& value) {
        if (m_pUITips1 && m_pUITips1->getLabel())
            m_pUITips1->getLabel()->setString(value);
    };
    switch (tip) {
    case kTipReconnecting:
        if (!m_pUITips05)
            return;
        if (m_pUITips05->m_pTimes)
            m_pUITips05->m_pTimes->setString("");
        if (m_pUITips05->m_pMsg)
            m_pUITips05->m_pMsg->setString(Language::GetText(kTipsReconnectText));
        m_pUITips05->setIsClickAndVisible(true, true);
        UIManager::getInstance()->addUIToUIMain(m_pUITips05);
        return;
    case kTipConnectionLost: {
        if (!m_pUITips1)
            return;
        // For this code the box comes back with the text and buttons it already has. The return
        // skips the reset below, so the code stays set and the next lost connection takes the same
        // path.
        if (m_nNetErrorCode == kKeepBoxCode) {
            m_pUITips1->setIsClickAndVisible(true, true);
            return;
        }
        if (m_nNetErrorCode == kBreakCode) {
            m_pUITips1->initDate(Language::GetText(kTipsBreakText), this,
                                 tipsSelector(&UIMainLogic::oncallbackHandler_BreakGame), nullptr, nullptr,
                                 nullptr);
        } else {
            // The confirm button reconnects. The close button passes an Integer of 0 to
            // onShowTipHandler, which takes any value not above 0 as the choice to end the game.
            connectionfailed::Buttons buttons;
            buttons.target = this;
            buttons.confirm = tipsSelector(&UIMainLogic::oncallbackHandler_connectNetwork);
            buttons.close = tipsSelector(&UIMainLogic::onShowTipHandler);
            buttons.closeObject = engine::Integer::create(0);
            connectionfailed::fill(m_pUITips1, buttons);
        }
        // The error code is used up here; unless it is set again, the next lost connection gets
        // the reconnect buttons.
        m_nNetErrorCode = 0;
        m_pUITips1->setIsClickAndVisible(true, true);
        return;
    }
    case kTipServerMessage:
        // The text goes in as an argument, not as the format, so a percent sign in a message is
        // printed as it is.
        engine::log("%s", text.c_str());
        if (!m_pUITips1)
            return;
        m_pUITips1->initDate(text, this, tipsSelector(&UIMainLogic::oncallbackHandler_BreakGame), nullptr,
                             nullptr, nullptr);
        setBoxText(text);
        m_pUITips1->setIsClickAndVisible(true, true);
        return;
    default:
        return;
    }
}

// Ends the application unless the value is an Integer above 0. Null or another type fails the cast
// and also ends it.
void UIMainLogic::onShowTipHandler(engine::Ref* value) {
    auto* boxed = dynamic_cast<engine::Integer*>(value);
    if (boxed && boxed->getValue() > 0)
        return;
    engine::Director::getInstance()->end();
}

// An Integer above 0 keeps the game running: an open trade is closed and a reconnect follows after
// 10 seconds. Zero, a negative value, null or another type ends the application at once.
void UIMainLogic::TipsErrorHandler(engine::Ref* value) {
    auto* boxed = dynamic_cast<engine::Integer*>(value);
    if (!boxed || boxed->getValue() <= 0) {
        engine::Director::getInstance()->end();
        return;
    }
    Events::EventInterface::ExecuteCallbackEvent(228);
    // A trade cannot outlive the connection: the window is hidden and the
    // trade ends on the client without a message.
    if (m_pUIBuyingbusiness && m_pUIBuyingbusiness->isVisible()) {
        ::setIsClickAndVisible(m_pUIBuyingbusiness.get(), false, true);
        if (UIBuyingbusinessLogic* trade = m_pUIBuyingbusiness->getLogic())
            trade->CancelCallBack();
    }
    // The delay runs as an action on the HUD layer, so without that layer no reconnect is
    // scheduled.
    if (m_pUIMain)
        m_pUIMain->runAction(
            engine::Sequence::create(engine::DelayTime::create(10),
                                     engine::CallFunc::create([this] { ConnectNetWork(nullptr); }, this)));
}

// ---- Scene name, line change ----

void UIMainLogic::showSenceName() {
    if (!m_pSceneNameLabel)
        return;
    m_pSceneNameLabel->setString(m_strSceneName);
    m_pSceneNameLabel->setVisible(true);
    // Stops the earlier hide timer, so a scene name that follows quickly on another still gets its
    // full two seconds.
    m_pSceneNameLabel->stopAllActions();
    m_pSceneNameLabel->runAction(
        engine::Sequence::create(engine::DelayTime::create(kSceneNameTime),
                                 engine::CallFunc::create(this, &UIMainLogic::hideSenceName)));
}

void UIMainLogic::hideSenceName() {
    if (m_pSceneNameLabel)
        m_pSceneNameLabel->setVisible(false);
}

// A line change is accepted once m_fChangeLineTime has reached 3, and accepting it sets the count
// back to 0. At 2.5 the player gets only the wait message and the count is left alone.
void UIMainLogic::onClickButtonCallBack_ChangeLineBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    if (m_fChangeLineTime >= kChangeLineGap) {
        m_fChangeLineTime = 0;
        changeLine();
        return;
    }
    UIShowMsg msg(kChangeLineWaitText);
    msg.m_nShowType = 5;
    msg << UIShowMsg::SHOWMSG;
}

void UIMainLogic::changeLine() {
    if (!m_pUIMain || !m_pUIMain->m_pLineName)
        return;
    // The callback is registered before the request is sent, so it is already in place when the
    // answer is handled.
    Events::EventInterface::PushCallbackEvent_Packet(
        10020, this, static_cast<Events::EVENT_EXE>(&UIMainLogic::resetPlayerAndMonster));
    DataManager* state = DataManager::getInstance();
    const int current = state->m_pMapTransportData ? state->m_pMapTransportData->m_nLine : 1;
    int next = current + 1;
    if (state->currentSceneId == kDoubleLineScene) {
        if (current != 6 && current != 7)
            next = 7;
    } else if (current > 5) {
        next = 1;
    }
    m_nChangeLine = next;
    m_bChangeLine = true;
    // The player's movement is stopped before the request goes out; without a running scene or map
    // this step is skipped and the request is still sent.
    if (GameScene* scene = GameScene::getRunningGameScene())
        if (GameMap* map = scene->getGameMap())
            map->setStopPlayerMove();
    Packets::CGSubLine message;
    message.m_nLine = static_cast<uint8_t>(next);
    SocketOutputStream::SendPacket(&message);
}

void UIMainLogic::setLine() {
    if (!m_pUIMain || !m_pUIMain->m_pLineName)
        return;
    DataManager* state = DataManager::getInstance();
    // Without transport data the label keeps its old text.
    if (state->m_pMapTransportData)
        m_pUIMain->m_pLineName->setString(state->m_pMapTransportData->m_strLineText);
}

// ---- Shields ----

void UIMainLogic::onClickButtonCallBack_InterfaceShieldBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    // The settings store the opposite of the shield. Turning the shield on (false to true) saves
    // false under 1 and 2, and turning it off saves true. That is why the old value is kept before
    // the flip.
    const bool before = m_bInterfaceShield;
    m_bInterfaceShield = !m_bInterfaceShield;
    UISetLogic::saveSystemSet(1, before);
    UISetLogic::saveSystemSet(2, before);
    refreshShieldBtn();
}

// The two images swap roles with the shield state, so the pressed look is the picture of the other
// state. Call this after every change of m_bInterfaceShield, or the button shows the old one.
void UIMainLogic::refreshShieldBtn() {
    if (!m_pUIMain)
        return;
    const char* normal =
        m_bInterfaceShield ? "ui_interface_pingbijuese2.png" : "ui_interface_pingbijuese1.png";
    const char* highlighted =
        m_bInterfaceShield ? "ui_interface_pingbijuese1.png" : "ui_interface_pingbijuese2.png";
    setButtonFrames(m_pUIMain->m_pInterfaceShieldBtn.get(), normal, highlighted);
}

void UIMainLogic::onClickButtonCallBack_InterfaceShieldBtn2(engine::Ref* /*sender*/, unsigned int /*event*/) {
    DataManager* state = DataManager::getInstance();
    // In the team duel scene, with getTeamServerDuelInto() at 1, a hidden HUD cannot be brought
    // back with this button. Hiding a visible one is still allowed.
    if (!m_bHudShown && state->getTeamServerDuelInto() == 1 && state->currentSceneId == kTeamDuelScene)
        return;
    m_bHudShown = !m_bHudShown;
    refreshUI_();
}

// ---- Heads' buttons and the social buttons ----

void UIMainLogic::onClickButtonCallBack_UIPlayerHead_avatar2(engine::Ref* /*sender*/,
                                                             unsigned int /*event*/) {
    const int scene = DataManager::getInstance()->currentSceneId;
    // The social buttons act on the selected player, so nothing opens without one, nor in the two
    // excluded scenes.
    if (scene == kNoSocialScene || scene == kArenaScene || !selectedPlayer())
        return;
    // The toggle reads the layer's real visibility instead of a flag of its own, so it stays right
    // when another handler has closed the layer.
    const bool shown = m_pUIMain && m_pUIMain->m_pSocialBtnLayer && m_pUIMain->m_pSocialBtnLayer->isVisible();
    setSocialLayerVisible(!shown);
}

// The social layer takes the place of the reward layer, the small map layer and the buff display.
// Opening it hides those and raises event 418; closing it restores them through showBuffAndOthers,
// which raises event 417.
void UIMainLogic::setSocialLayerVisible(bool visible) {
    if (!m_pUIMain)
        return;
    UIMain_0316& ui = *m_pUIMain;
    if (ui.m_pSocialBtnLayer)
        ui.setIsClickAndVisible(ui.m_pSocialBtnLayer.get(), visible, true);
    setShown(ui.m_pRewardLayer.get(), !visible);
    if (!visible) {
        showBuffAndOthers();
        return;
    }
    setShown(ui.m_psamllmaplayer2.get(), false);
    setShown(ui.m_pPlayerBuff.get(), false);
    Events::EventInterface::ExecuteCallbackEvent(418);
}

// The two map layers come back only while the HUD is switched on, so closing the social layer does
// not undo the player's choice to hide it. The head and the buffs return in either case.
void UIMainLogic::showBuffAndOthers() {
    if (!m_pUIMain)
        return;
    UIMain_0316& ui = *m_pUIMain;
    setShown(ui.m_psamllmaplayer2.get(), m_bHudShown);
    setShown(ui.m_psmallmapLayer0813.get(), m_bHudShown);
    setShown(ui.m_pUIHeadLayer1.get(), true);
    setShown(ui.m_pPlayerBuff.get(), true);
    // The guide's grey highlight keeps the reward strip down; the guide sets it once it is built.
    Events::EventInterface::ExecuteCallbackEvent(417);
}

void UIMainLogic::lookOtherMsg() {
    OtherPlayer* target = selectedPlayer();
    if (!target)
        return;
    Packets::CGPlayerAttributeInfo message;
    // This request carries the id without its sign, so -15 is sent as 15. The other social buttons
    // send getID() unchanged.
    message.m_nRoleID = std::abs(target->getID());
    SocketOutputStream::SendPacket(&message);
}

void UIMainLogic::onClickButtonCallBack_SocialLayerBtn1(engine::Ref* /*sender*/, unsigned int /*event*/) {
    setSocialLayerVisible(false);
    lookOtherMsg();
}

void UIMainLogic::onClickButtonCallBack_SocialLayerBtn2(engine::Ref* /*sender*/, unsigned int /*event*/) {
    setSocialLayerVisible(false);
    OtherPlayer* target = selectedPlayer();
    if (!target)
        return;
    // The chat window is opened before event 389 is raised, so it exists when the target's id and
    // name are handed over.
    showUIChat();
    Events::EVENTPARAM param;
    param.nParam1[1] = target->getID();
    engine::String* name = engine::String::create(target->getName());
    param.pParam[2] = name;
    Events::EventInterface::ExecuteCallbackEvent(389, &param);
}

void UIMainLogic::onClickButtonCallBack_SocialLayerBtn3(engine::Ref* /*sender*/, unsigned int /*event*/) {
    setSocialLayerVisible(false);
    if (OtherPlayer* target = selectedPlayer()) {
        Packets::CGSocialFriendAdd message;
        message.m_nRoleID = target->getID();
        SocketOutputStream::SendPacket(&message);
    }
}

void UIMainLogic::onClickButtonCallBack_SocialLayerBtn4(engine::Ref* /*sender*/, unsigned int /*event*/) {
    setSocialLayerVisible(false);
    if (OtherPlayer* target = selectedPlayer()) {
        Packets::CGRequestTrade message;
        message.m_nPlayerID = target->getID();
        SocketOutputStream::SendPacket(&message);
    }
}

// Unlike the other social buttons, this one checks the player's own state first. If he is already
// in a double sit it returns at once and the social layer stays open.
void UIMainLogic::onClickButtonCallBack_SocialLayerBtn5(engine::Ref* /*sender*/, unsigned int /*event*/) {
    MyPlayer* own = ownPlayer();
    if (own && own->getIsDoubleSit() != 0)
        return;
    setSocialLayerVisible(false);
    if (GameScene* scene = GameScene::getRunningGameScene())
        scene->doubleSit();
}

void UIMainLogic::onClickButtonCallBack_SocialLayerBtn6(engine::Ref* /*sender*/, unsigned int /*event*/) {
    setSocialLayerVisible(false);
    if (OtherPlayer* target = selectedPlayer()) {
        Packets::CGInviteTeam message;
        message.m_nKind = 0;
        message.m_nRoleID = target->getID();
        SocketOutputStream::SendPacket(&message);
    }
}

void UIMainLogic::onClickButtonCallBack_SocialLayerBtn7(engine::Ref* /*sender*/, unsigned int /*event*/) {
    if (OtherPlayer* target = selectedPlayer()) {
        Packets::CGTanWeiPlayerList message;
        message.m_nOwnerID = target->getID();
        SocketOutputStream::SendPacket(&message);
    }
    setSocialLayerVisible(false);
}

// Toggles the panel and, when it has just been opened, starts a three-second timer. Stopping old
// actions cancels the timer of an earlier opening: opened at 0 s, closed at 1 s and reopened at 2
// s, the callback runs at 5 s and not at 3 s.
void UIMainLogic::onClickButtonCallBack_shuxingbtn1(engine::Ref* /*sender*/, unsigned int /*event*/) {
    closeQuickFunction();
    if (!m_pUIMain || !m_pUIMain->m_pplayerinfolayer1)
        return;
    engine::Layer* panel = m_pUIMain->m_pplayerinfolayer1.get();
    panel->setVisible(!panel->isVisible());
    panel->stopAllActions();
    if (panel->isVisible())
        panel->runAction(
            engine::Sequence::create(engine::DelayTime::create(kPlayerInfoTime),
                                     engine::CallFunc::create(this, &UIMainLogic::playerinfolayer1CallBack)));
}

void UIMainLogic::onClickButtonCallBack_shuxingbtn2(engine::Ref* /*sender*/, unsigned int /*event*/) {
    engine::log("onClickButtonCallBack_shuxingbtn2");
}

void UIMainLogic::onClickButtonCallBack_shuxingbtn3(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_UIPlayerHead_avatar3(engine::Ref* /*sender*/,
                                                             unsigned int /*event*/) {}

// Creates the map window if needed, then flips its visibility. The map is refreshed on closing as
// well as on opening.
void UIMainLogic::onClickSamllMap() {
    UIBaseLayer* map = initHostedWindow("UIMap") ? getHostedWindow("UIMap") : nullptr;
    if (!map)
        return;
    map->setIsClickAndVisible(!map->isVisible(), true);
    if (UIMapLogic* logic = getUIMapLogic())
        logic->refreshCurMap();
}

// ---- Trade request and duel result ----

void UIMainLogic::requestTradeHandler(int requesterId, const std::string& text) {
    // Both buttons carry the same boxed requester id, so whichever is pressed, the answer names
    // the player who asked.
    engine::Integer* requester = engine::Integer::create(requesterId);
    UITips2::createAndShowInGameScene(text, this, tipsSelector(&UIMainLogic::requestTradeConfirmHandler),
                                      requester, tipsSelector(&UIMainLogic::requestTradeCancelHandler),
                                      requester);
}

namespace {

// Sends 1 for yes and 0 for no, with the requester's id. If the object is null or not an Integer,
// no answer is sent.
void answerTrade(engine::Ref* requester, bool accept) {
    auto* id = dynamic_cast<engine::Integer*>(requester);
    if (!id)
        return;
    Packets::CGAcceptRequestTrade message;
    message.m_nAnswer = accept ? 1 : 0;
    message.m_nPlayerID = id->getValue();
    SocketOutputStream::SendPacket(&message);
}

} // namespace

void UIMainLogic::requestTradeConfirmHandler(engine::Ref* requester) {
    answerTrade(requester, true);
}

void UIMainLogic::requestTradeCancelHandler(engine::Ref* requester) {
    answerTrade(requester, false);
}

// The window is set up before it is looked up; if it cannot be created, nothing is shown.
void UIMainLogic::showUIDuelTips() {
    initUIdelTips();
    if (UIBaseLayer* box = getHostedWindow(kDuelTipsName))
        box->setIsClickAndVisible(true, true);
}

// The window is hidden while it can still be found, then released. When there is none, the hiding
// step is skipped.
void UIMainLogic::hideUIDuelTips() {
    if (UIBaseLayer* box = getHostedWindow(kDuelTipsName))
        box->setIsClickAndVisible(false, true);
    releaseHostedWindow(kDuelTipsName);
}

void UIMainLogic::onClickButtonCallBack_DuelTipsBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    // On the arena map the panel's button is the way back to the main city.
    if (DataManager::getInstance()->currentSceneId == kArenaScene)
        sendBackMainCity();
    // The panel closes in every scene; only on the arena map is the return to the main city
    // requested first.
    hideUIDuelTips();
}
