/*
 * Stores the player's settings, applies them to the running game and drives the settings window.
 * saveSystemSet is the centre: it writes a value, flushes the store and lets the type's table row
 * choose the effect. initSetNotUI replays stored values without a window, while a window needs
 * setUISetting first and initSet after it. A click on a switch reaches onSwitch, which flips the
 * check and saves it, except for the display mode, which is only requested through an event. For
 * types 1 to 6 a stored true means the feature is off, which is why their effects negate it.
 */
#include "manager/ui/uimain/set/UISetLogic.h"

#include <cstdio>
#include <iterator>

#include "Packets/Setting/CGSetting.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/CustomAudio.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/io/StoredSettings.h"
#include "engine/jni/Jni.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/set/UIChangePassword.h"
#include "manager/ui/uimain/set/UISetting.h"

namespace {

constexpr int kShieldEvent = 446;
constexpr int kDisplayModeEvent = 466;
constexpr int kMailEvent = 451;
constexpr const char* kPlatformClass = "com/vkrm/platform/VkPlatform";
// Channels with a platform centre, and those whose two buttons sit closer.
constexpr int kPlatformChannels[] = {1019, 1012};
constexpr int kCloseButtonChannels[] = {2004, 2008, 2010, 2425, 2426, 2427, 2428, 2429};

// The array's length is deduced from the argument, so a channel can be added to either list
// without touching this.
template <std::size_t N> bool onChannel(const int (&channels)[N]) {
    const int channel = Utils::getChannelId();
    for (int c : channels)
        if (c == channel)
            return true;
    return false;
}

// Shifts relative to where the node stands now, so calling it twice moves the node twice.
void moveX(engine::Node* node, float dx) {
    if (node)
        node->setPosition(engine::Point(node->getPosition().x + dx, node->getPosition().y));
}

// A missing node counts as 0 wide, which makes any shift worked out from it 0 as well.
float width(const engine::Node* node) {
    return node ? node->getContentSize().width : 0.0f;
}

using Effect = UISetLogic::Effect;
// Each row joins a type number, the name of its switch and the effect of a change. The number is
// also part of the storage key and is what the server receives, so renumbering a row would cut it
// off from the values players have already saved.
const UISetLogic::SetRow kSetTypes[] = {
    {1, "SettingLayer1Btn1", Effect::Others},    {2, "SettingLayer1Btn2", Effect::Names},
    {3, "SettingLayer1Btn3", Effect::Vibration}, {4, "SettingLayer1Btn4", Effect::Panel},
    {5, "SettingLayer1Btn5", Effect::Music},     {6, "SettingLayer1Btn6", Effect::SoundEffects},
    {7, "SettingLayer2Btn1", Effect::Server},    {8, nullptr, Effect::Server},
    {9, "SettingLayer2Btn3", Effect::Server},    {10, "SettingLayer2Btn4", Effect::Server},
    {11, "SettingLayer2Btn5", Effect::Server},   {12, "SettingLayer1Btn7", Effect::DisplayMode},
};

// The types initSetNotUI applies, in its order (8 has no switch in the window
// and is left to the server).
const int kAppliedAtEntry[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11};

// The audio reads these at its creation, before any player is known, so the
// music and effect switches are kept there too and hold from the next start on.
void storeAudioSwitch(int type, bool off) {
    // This key has no player id: type 5 is kept as "idset5", while player 57's own copy is under
    // "idset57:5". The audio therefore starts with the choice saved last, whichever player made
    // it.
    char key[16];
    std::snprintf(key, sizeof key, "idset%d", type);
    engine::StoredSettings::getInstance().setBoolForKey(key, off);
}

// Null while there is no HUD layer, so callers have to check.
UIMainLogic* hud() {
    UIMain_0316* layer = UIMain_0316::getExistingInstance();
    return layer ? layer->getUIMainLogic() : nullptr;
}

// Expects the new value to be stored already: the first two effects call refreshMainShieldBtn,
// which reads both switches back from the store and doesn't see "on".
void apply(const UISetLogic::SetRow& row, bool on) {
    DataManager* state = DataManager::getInstance();
    switch (row.effect) {
    case Effect::Others:
        FightManager::getInstance()->setShowOrHideOtherPlayer(!on);
        UISetLogic::refreshMainShieldBtn();
        break;
    case Effect::Names:
        FightManager::getInstance()->setShowOrHideOtherPlayerName(!on);
        UISetLogic::refreshMainShieldBtn();
        break;
    case Effect::Vibration:
        FightManager::getInstance()->setVibration(!on);
        break;
    case Effect::Panel:
        state->taskTeamPanelShown = !on;
        // The flag above is set even without a HUD; the panel itself is switched only if one
        // exists.
        if (UIMainLogic* logic = hud())
            logic->setTaskAndTeamShow(!on);
        break;
    case Effect::Music:
        // The scripted opening battle keeps its music; the stored value
        // applies at the next map entry.
        if (!state->getAnalogyAnimation())
            CustomAudio::shareCustomAudio()->setIsPlay(!on);
        break;
    case Effect::SoundEffects:
        if (!state->getAnalogyAnimation())
            CustomAudio::shareCustomAudio()->setIsPlayEffect(!on);
        break;
    case Effect::Server:
        UISetLogic::sendMessage(row.type, on);
        break;
    case Effect::DisplayMode:
        // The launch reads the display mode, so the game starts again.
        Utils::reStartGame();
        break;
    }
}

} // namespace

// The count is written without a check, so it must not be null. The rows are static and stay the
// table's own.
const UISetLogic::SetRow* UISetLogic::setTypes(int* count) {
    *count = static_cast<int>(std::size(kSetTypes));
    return kSetTypes;
}

// Searches by number, not by position: type 1 sits at index 0. Numbers outside the table, such as
// 0 or 13, give null.
const UISetLogic::SetRow* UISetLogic::setRow(int type) {
    for (const SetRow& row : kSetTypes)
        if (row.type == type)
            return &row;
    return nullptr;
}

// Switches are kept per player, so player 57's type 5 is "idset57:5". The display mode's key
// leaves the player out, which makes it one choice for the whole device. The buffer is ample: two
// ints of 11 characters with "idset", the colon and the end mark take 29 of its 48 bytes.
std::string UISetLogic::settingKey(int type) {
    char key[48];
    if (type == kDisplayMode)
        std::snprintf(key, sizeof key, "idset_%d:%d", kDisplayMode, kDisplayMode);
    else
        std::snprintf(key, sizeof key, "idset%d:%d", DataManager::getInstance()->getPlayerID(), type);
    return key;
}

// A switch that was never saved reads as false, which for types 1 to 6 means the feature is on.
bool UISetLogic::isSetOn(int type) {
    return engine::StoredSettings::getInstance().getBoolForKey(settingKey(type), false);
}

// The display mode is written as an integer and must be read back as one, as initSet does; the
// others are booleans.
void UISetLogic::saveSystemSet(int type, bool on) {
    engine::StoredSettings& settings = engine::StoredSettings::getInstance();
    if (type == kDisplayMode)
        settings.setIntegerForKey(settingKey(type), on ? 1 : 0);
    else
        settings.setBoolForKey(settingKey(type), on);
    if (type == kNoMusic || type == kNoEffects)
        storeAudioSwitch(type, on);
    // The flush has to come before apply: a display mode change restarts the game there, and the
    // choice must be in the store by then.
    settings.flush();
    // A type without a table row is still stored but has no effect.
    if (const SetRow* row = setRow(type))
        apply(*row, on);
}

// Saving each value unchanged is how it gets applied. The display mode must stay out of the list,
// since applying it would restart the game on every entry.
void UISetLogic::initSetNotUI() {
    for (int type : kAppliedAtEntry)
        saveSystemSet(type, isSetOn(type));
}

// The event carries what is shown, the reverse of what is stored: with others hidden and names
// visible it sends 0 and then 1.
void UISetLogic::refreshMainShieldBtn() {
    Events::EVENTPARAM param;
    param.nParam1[0] = isSetOn(kHideOthers) ? 0 : 1;
    param.nParam1[1] = isSetOn(kHideNames) ? 0 : 1;
    Events::EventInterface::ExecuteCallbackEvent(kShieldEvent, &param);
}

// The type travels in one byte, which the table's numbers 1 to 12 fit.
void UISetLogic::sendMessage(int type, bool on) {
    Packets::CGSetting message;
    message.m_nType = static_cast<uint8_t>(type);
    message.m_nFlag = on ? 1 : 0;
    SocketOutputStream::SendPacket(&message);
}

// ---- The window ----

UISetLogic* UISetLogic::create() {
    // Auto-released, so whoever wants to keep the logic has to take a reference.
    auto* logic = new UISetLogic();
    logic->autorelease();
    return logic;
}

// Null just detaches the window. Otherwise the window opens on page 1, and on channels without a
// platform centre the platform button is hidden and the other two move right by half their own
// width, 40 for a button 80 wide. The move is relative, so this should run once per window.
void UISetLogic::setUISetting(UISetting* window) {
    m_pWindow = window;
    if (!window)
        return;
    window->setUISetLogic(this);
    hideLayer(1);
    if (onChannel(kPlatformChannels))
        return;
    if (window->getPlatformButton())
        window->getPlatformButton()->setVisible(false);
    moveX(window->getBackButton(), width(window->getBackButton()) * 0.5f);
    moveX(window->getMailButton(), width(window->getMailButton()) * 0.5f);
}

void UISetLogic::initSet() {
    if (!m_pWindow)
        return;
    auto select = [this](int type, bool on) {
        if (CheckButton* check = m_pWindow->getSwitch(type))
            check->setSelected(on);
    };
    // These four are saved again as well as shown, so that the running game is brought in line
    // with the switches.
    for (int type : {kHideOthers, kHideNames, kNoVibration, kHidePanel}) {
        const bool on = isSetOn(type);
        select(type, on);
        saveSystemSet(type, on);
    }
    // Only shown: opening the window doesn't touch the music or the effects.
    for (int type : {kNoMusic, kNoEffects})
        select(type, isSetOn(type));
    // Only shown too, because saving it would restart the game.
    select(kDisplayMode,
           engine::StoredSettings::getInstance().getIntegerForKey(settingKey(kDisplayMode), 0) != 0);
    // The server is told the stored values again; they haven't changed, so nothing is written.
    for (int type : {7, 9, 10, 11}) {
        const bool on = isSetOn(type);
        select(type, on);
        sendMessage(type, on);
    }
    if (!onChannel(kCloseButtonChannels))
        return;
    engine::Node* mail = m_pWindow->getMailButton();
    engine::Node* back = m_pWindow->getBackButton();
    if (!mail || !back)
        return;
    // Taken before the mail button moves, as both new places are measured from its old one. With
    // mail at x 300 and 80 wide, mail goes to 360 and back to 240, which is 1.5 widths apart.
    const engine::Point mailAt = mail->getPosition();
    moveX(mail, width(mail) * 0.75f);
    back->setPosition(engine::Point(mailAt.x - width(mail) * 0.75f, back->getPosition().y));
}

// Shows the given page and hides the other. The shown page's tab is disabled, so it can't be
// pressed again; a number other than 1 or 2 would hide both pages and enable both tabs.
void UISetLogic::hideLayer(int page) {
    if (!m_pWindow)
        return;
    for (int p : {1, 2}) {
        if (engine::Node* layer = m_pWindow->getPage(p))
            layer->setVisible(p == page);
        if (CCSpriteButton* tab = m_pWindow->getTab(p))
            tab->setEnabled(p != page);
    }
}

void UISetLogic::setBtnEnabled(int page, bool enabled) {
    engine::Node* layer = m_pWindow ? m_pWindow->getPage(page) : nullptr;
    if (!layer)
        return;
    // Switches are found by type, and the parent check leaves those of the other page alone. Only
    // direct children of the page are matched.
    for (int type = 1; type < UISetting::kTypes; ++type)
        if (CheckButton* check = m_pWindow->getSwitch(type); check && check->getParent() == layer)
            check->setEnabled(enabled);
}

// The new window goes under the settings window's parent, so it stays when the settings window is
// removed. close() comes last, and runs even if the layout gave no window.
void UISetLogic::showUIChangePassword() {
    engine::Node* parent = m_pWindow ? m_pWindow->getParent() : nullptr;
    if (!parent)
        return;
    auto* window =
        dynamic_cast<UIChangePassword*>(CCBLoader::GetMe()->GetNode(UIChangePassword::kLayoutPath, this));
    if (window) {
        // Added before it is centred, since centring is relative to the parent.
        parent->addChild(window);
        window->centerToParentWindow();
        window->initLogic();
    }
    close();
}

void UISetLogic::onSwitch(int type) {
    CheckButton* check = m_pWindow ? m_pWindow->getSwitch(type) : nullptr;
    if (!check)
        return;
    if (type == kDisplayMode) {
        // The HUD asks first and stores the choice once it is confirmed. The
        // state asked for goes in the first integer and also in the second,
        // which is the one the HUD's dispatch hands to its prompt.
        Events::EVENTPARAM param;
        // The check isn't flipped here, so the value sent is the opposite of what it shows now,
        // and a refusal leaves nothing to undo.
        param.nParam1[0] = check->isSelected() ? 0 : 1;
        param.nParam1[1] = param.nParam1[0];
        Events::EventInterface::ExecuteCallbackEvent(kDisplayModeEvent, &param);
        return;
    }
    // Flipped first, so the value saved is the one now on display: pressing an unselected type 5
    // selects it, stores true and stops the music.
    check->setSelected(!check->isSelected());
    saveSystemSet(type, check->isSelected());
}

void UISetLogic::onClickButtonCallBack_SettingCloseBtn(engine::Ref* /*sender*/,
                                                       engine::ControlEvent /*event*/) {
    close();
}

void UISetLogic::onClickButtonCallBack_SettingLeftBtn1(engine::Ref* /*sender*/,
                                                       engine::ControlEvent /*event*/) {
    hideLayer(1);
}

void UISetLogic::onClickButtonCallBack_SettingLeftBtn2(engine::Ref* /*sender*/,
                                                       engine::ControlEvent /*event*/) {
    hideLayer(2);
}

void UISetLogic::onClickButtonCallBack_SettingLeftBtn3(engine::Ref* /*sender*/,
                                                       engine::ControlEvent /*event*/) {
    if (!GameScene::getRunningGameScene())
        return;
    // The current map is forgotten only once the player confirms, so that a
    // cancel leaves the game as it was.
    UITips2::createAndShowInGameScene(Language::GetText(kBackToLoginText), this,
                                      tipsSelector<UISetLogic>(&UISetLogic::onBackToLogin), nullptr);
}

// Runs after the player has confirmed, so the scene is looked up afresh: it may have gone since
// the prompt was opened.
void UISetLogic::onBackToLogin(engine::Ref* /*object*/) {
    GameScene* game = GameScene::getRunningGameScene();
    if (!game)
        return;
    DataManager::getInstance()->currentSceneId = 0;
    game->replaceNext(nullptr);
}

void UISetLogic::onClickButtonCallBack_SettingPlatformBtn(engine::Ref* /*sender*/,
                                                          engine::ControlEvent /*event*/) {
    // "()V" is the JNI signature of a method that takes nothing and returns nothing, and has to
    // match the Java side.
    engine::jni::callVoid(engine::jni::findStaticMethod(kPlatformClass, "GoToPlaform", "()V"));
}

void UISetLogic::onClickButtonCallBack_SettingMailBtn(engine::Ref* /*sender*/,
                                                      engine::ControlEvent /*event*/) {
    // Raised before close(), after which this logic may no longer exist.
    Events::EventInterface::ExecuteCallbackEvent(kMailEvent);
    close();
}

void UISetLogic::close() {
    UISetting* window = m_pWindow;
    if (!window)
        return;
    // Done while the window is certain to exist, which no longer holds after removeMe.
    window->setIsClickAndVisible(false, true);
    // Removing the window may destroy it and this logic: nothing of either
    // is used afterwards.
    window->removeMe();
}
