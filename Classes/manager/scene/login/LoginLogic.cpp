/*
 * Runs the login window: it loads the layout, shows one of four pages at a time and puts up the
 * waiting, message and quit boxes. init builds the window and the message boxes and then registers
 * for events, while the quit box waits for a separate call of inits. replaceSubLayer changes the
 * page and closes the waiting dialog as well. Answers from outside arrive as numbered events in
 * onEvent, which hands them to the page or box concerned. Boxes put up by onShow_Tip and quit are
 * turned on by a scheduled selector that removes itself, and the buttons of the connection and
 * server message boxes lead back to a page.
 */
#include "manager/scene/login/LoginLogic.h"

#include <algorithm>
#include <cstdio>

#include "common/Event/EventInterface.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/ModalDialog.h"
#include "manager/scene/login/ConnectionFailed.h"
#include "manager/scene/login/LoginChannels.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/scene/login/UILogin.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Tips/UIQuitTips.h"
#include "manager/ui/uimain/Tips/UITips05.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "net/NetManager.h"
#include "net/socket/SocketClient.h"

namespace {

constexpr const char* kSourceUnit = "Classes/manager/scene/login/LoginLogic";

constexpr const char* kLoginLayout = "20130603/Files/Login/UILogin.ccbi";
constexpr const char* kQuitLayout = "20130603/Files/Login/UIQuitTips.ccbi";
constexpr const char* kTips05Layout = "20130603/Files/Tips/UITips05.ccbi";
constexpr const char* kTips1Layout = "20130603/Files/Tips/UITips1.ccbi";

// Texts of the boxes.
constexpr int kTextTryAgain = 358;
constexpr int kTextReconnecting = 100024;
constexpr int kTextMissingApp = 100325;

// The quit box is a child of the scene, the other two belong to the login window, so 1000 is not
// weighed against 20001 and 20002. Between those two the message box is the higher.
constexpr int kQuitBoxZOrder = 1000;
constexpr int kReconnectionBoxZOrder = 20001;
constexpr int kMessageBoxZOrder = 20002;
constexpr int kDeleteRoleCloseTouchPriority = 200;
constexpr int kEditBoxMaxLength = 64;
// How long event 220 waits for event 221 before waitZelqLoginResultTimeout is called.
constexpr float kLoginWaitSeconds = 3.0f;

// The four pages by sub-layer 1 to 4.
const char* const kPages[] = {"LoginAccountLayer", "LoginServerLayer", "CreateRoleLayer", "ChooseRoleLayer"};

// The eight figure pictures of the role pages (jobs 1 to 4, frames 0 and 1).
std::string figurePicture(int job, int frame) {
    char path[96];
    std::snprintf(path, sizeof path, "images/LoginImage/%d/stand/L_%d_2_%d.png", job, job, frame);
    return path;
}

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

LoginLogic::LoginLogic() = default;

LoginLogic::~LoginLogic() {
    // The scheduler and the event registry let go of this object first, so that neither calls it
    // once its members are gone.
    scheduler()->unscheduleAllForTarget(this);
    Events::EventInterface::DelCallbackEventByObject(this);
    // The animations go before the textures they may still use. The loop below then drops eight
    // pictures by the same paths figurePicture builds, for job 3 and frame 1
    // "images/LoginImage/3/stand/L_3_2_1.png".
    m_pFigureAnimations.reset();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (int job = 1; job <= 4; ++job)
        for (int frame = 0; frame <= 1; ++frame)
            textures->removeTextureForKey(figurePicture(job, frame));
    m_roleList.clear();
}

LoginLogic* LoginLogic::createWithScene(engine::Node* scene) {
    return engine::createRefWith<LoginLogic>([&](LoginLogic* logic) { return logic->init(scene); });
}

// Goes on when the layout cannot be loaded: the steps that need the window test m_pUILogin, and
// the result is still true. The caller then has a controller without a window, so code added here
// needs the same test.
bool LoginLogic::init(engine::Node* scene) {
    if (!scene)
        engine::checkLine(kSourceUnit, "init", __LINE__);
    initLoginPlayer();
    m_pScene = scene;

    m_pUILogin = dynamic_cast<UILogin*>(CCBLoader::GetMe()->GetNode(kLoginLayout, this));
    // Has to follow the load above, because setNodeVisible does nothing while there is no window.
    if (LoginChannels::current(LoginChannels::kMessagingPlatform))
        setNodeVisible("LoginPlatformZelqLayerLogoutBtn", false);
    setNodeVisible("UILoginLogoNode01", true);
    setNodeVisible("UILoginLogoNode02", false);
    if (m_pUILogin) {
        m_pUILogin->setLoginLogic(this);
        if (m_pScene)
            m_pScene->addChild(m_pUILogin.get());
    }
    // replaceSubLayer hides only the page it leaves, so all four are hidden once here; otherwise
    // pages the layout shows by default would stay up behind the account page.
    for (const char* page : kPages)
        setNodeVisible(page, false);

    if (m_pUILogin) {
        const std::pair<const char*, int> figures[] = {{"LoginCreateRoleAvatarY", 11},
                                                       {"LoginCreateRoleAvatarJ", 12},
                                                       {"LoginCreateRoleAvatarM", 13},
                                                       {"LoginCreateRoleAvatarT", 14}};
        // The rising orders 11 to 14 fix which figure is drawn over which where they share a
        // parent, the last one in the list on top.
        for (const auto& [name, z] : figures) {
            engine::Node* figure = m_pUILogin->getMember(name);
            if (figure && figure->getParent())
                figure->getParent()->reorderChild(figure, z);
        }
    }

    initAccountBoxes();

    m_pModalDialog = ModalDialog::createWithLogicLogic(this);
    if (m_pModalDialog && m_pScene)
        m_pScene->addChild(m_pModalDialog.get(), ModalDialog::kZOrder, ModalDialog::kTag);

    replaceSubLayer(KSubLayer_Account);

    setNodeVisible("AccountErrorTip", true);
    setNodeVisible("AccountErrorTip2", false);
    setNodeVisible("LoginClientVersionLabelName", false);
    setNodeVisible("LoginClientVersionLabel", false);
    // The client version row has just been hidden, so the resource version row is shifted by 15.
    // fitToScreen later adds its own shift to this position.
    if (m_pUILogin) {
        for (const char* name : {"LoginResourceVersionLabelName", "LoginResourceVersionLabel"})
            if (engine::Node* label = m_pUILogin->getMember(name))
                label->setPositionY(label->getPositionY() + 15);
        if (auto* label = m_pUILogin->getMemberAs<engine::LabelTTF>("LoginClientVersionLabel"))
            label->setString("v3.1.0");
        if (auto* label = m_pUILogin->getMemberAs<engine::LabelTTF>("LoginResourceVersionLabel"))
            label->setString(Utils::getCurrentAssetsVersionCode());
    }

    initMessageBoxes();
    initDeleteRoleDialog();
    fitToScreen();
    // Comes after the window, the message boxes and the dialog are built, so that an event finds
    // them in place.
    registerEvents();

    setNodeVisible("LoginLocalLayer", false);
    // One of the two platform layers is shown and the other hidden, by channel: 1011 gets
    // LoginPlatformZelqLayer, 1003 gets LoginPlatformLayer. The local layer is hidden for both.
    const bool messaging = LoginChannels::current(LoginChannels::kMessagingPlatform);
    setNodeVisible("LoginPlatformLayer", !messaging);
    setNodeVisible("LoginPlatformZelqLayer", messaging);

    setLoginPlatformLayerState(false);
    if (m_pUILogin)
        for (const char* name : {"UILoginLogo01", "UILoginLogo02"})
            if (engine::Node* logo = m_pUILogin->getMember(name))
                logo->setScale(1.2f);
    return true;
}

// Looks up the three input boxes and keeps them for later. A box the layout lacks stays null,
// which is why each use below tests it. The role name box is left out of the loop and so keeps the
// alignment of its layout.
void LoginLogic::initAccountBoxes() {
    if (m_pUILogin) {
        m_pAccountBox = m_pUILogin->getMemberAs<CustomEditBox>("LoginAccountInputbox1");
        m_pPasswordBox = m_pUILogin->getMemberAs<CustomEditBox>("LoginAccountInputbox2");
        m_pRoleNameBox = m_pUILogin->getMemberAs<CustomEditBox>("LoginCreateRoleInputbox");
    }
    for (CustomEditBox* box : {m_pAccountBox.get(), m_pPasswordBox.get()}) {
        if (!box)
            continue;
        box->setTextAlignment(engine::kTextAlignmentLeft);
        box->initString(kEditBoxMaxLength, "");
    }
    // The password is typed masked; it is never shown in the clear.
    if (m_pPasswordBox)
        m_pPasswordBox->setInputFlag(engine::kEditBoxInputFlagPassword);
    // Follows the initString calls, so that these cannot empty a box it has filled, and comes
    // before the remember button is lit from m_bRememberAccount.
    loadPlayerInfo();
    if (m_pUILogin)
        if (auto* remember = m_pUILogin->getMemberAs<CCSpriteButton>("LoginAccountBtn1"))
            remember->setHighlighted(m_bRememberAccount);
    if (m_pRoleNameBox)
        m_pRoleNameBox->initString(kEditBoxMaxLength, "");
}

void LoginLogic::initMessageBoxes() {
    m_pTips05 = dynamic_cast<UITips05*>(CCBLoader::GetMe()->GetNode(kTips05Layout, nullptr));
    if (m_pTips05) {
        if (m_pUILogin)
            m_pUILogin->addChild(m_pTips05.get(), kReconnectionBoxZOrder);
        m_pTips05->setVisible(false);
        // Centred only after addChild, since the box is placed within its parent window.
        m_pTips05->centerToParentWindow();
    }
    // This one box serves for a lost connection, a server message and trying again. Whoever shows
    // it has to set both text and callback, or the button would still do what the previous use
    // asked for.
    m_pTips1 = connectionfailed::load(m_pUILogin.get(), kMessageBoxZOrder, false);
}

void LoginLogic::initDeleteRoleDialog() {
    UILoginDeleteRole* dialog =
        m_pUILogin ? m_pUILogin->getMemberAs<UILoginDeleteRole>("DeleteRoleDlg") : nullptr;
    if (!dialog)
        return;
    dialog->setVisible(false);
    dialog->setLoginLogic(this);
    if (engine::ControlButton* close = dialog->getPopupBigClose())
        close->setTouchPriority(kDeleteRoleCloseTouchPriority);
}

// Scales the window and moves its edge parts outwards on screens whose shape differs from the
// logic size. It must run once only: the moves add to the current positions and a backdrop is
// added, so a second run would double both.
void LoginLogic::fitToScreen() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!m_pUILogin || !view)
        return;
    const engine::Size frame = view->getFrameSize();
    const float logicW = Utils::getGameLogicW();
    const float logicH = Utils::getGameLogicH();
    // These sizes are divisors below. If one is zero or less the layout stays as loaded, and the
    // dialog gets no backdrop.
    if (frame.width <= 0 || frame.height <= 0 || logicW <= 0 || logicH <= 0)
        return;
    const float sx = frame.width / logicW;
    const float sy = frame.height / logicH;
    // The smaller ratio over the larger, so at most 1. For a logic size of 960 by 640 and a frame
    // of 1920 by 960 the ratios are 2 and 1.5, which gives 0.75.
    m_pUILogin->setScale(std::min(sx, sy) / std::max(sx, sy));

    float dx = 0;
    float dy = 0;
    // Just one of dx and dy is worked out and the other stays 0, so the moves along that axis
    // change nothing. With the sizes above and a viewport starting at x 0, dx is (1920 * 640 / 960
    // - 960) / 2 = 160. In the other branch a 960 by 960 frame gives a dy of (960 * 960 / 960 -
    // 640) / 2 = 160.
    if (view->getViewPortRect().origin.x == 0)
        dx = (frame.width * logicH / frame.height - logicW) / 2;
    else
        dy = (frame.height * logicW / frame.width - logicH) / 2;
    auto move = [this](const char* name, float x, float y) {
        if (engine::Node* node = m_pUILogin->getMember(name))
            node->setPosition(node->getPosition() + engine::Point(x, y));
    };
    for (const char* name : {"blacktop", "LoginClientVersionLabelName", "LoginClientVersionLabel",
                             "LoginResourceVersionLabelName", "LoginResourceVersionLabel",
                             "LoginFirstLabel01", "LoginName", "LoginFirstLabel02", "LoginLogoutBtn"})
        move(name, 0, dy);
    for (const char* name : {"blackfloor", "LoginLoginBox", "LoginLoginBtn", "LoginEnterGameBtn"})
        move(name, 0, -dy);
    // The role nodes go by -dx and the role buttons by +dx, so a positive dx spreads the two
    // groups apart.
    for (const char* name :
         {"LoginChooseRoleNode1", "LoginChooseRoleNode2", "LoginChooseRoleNode3", "LoginChooseRoleNode4"})
        move(name, -dx, 0);
    for (const char* name : {"LoginChooseRoleBtn1", "LoginChooseRoleBtn2", "LoginChooseRoleBtn3"})
        move(name, dx, 0);

    // The delete-role dialog dims the whole screen behind it.
    UILoginDeleteRole* dialog = m_pUILogin->getMemberAs<UILoginDeleteRole>("DeleteRoleDlg");
    engine::ControlButton* close = dialog ? dialog->getPopupBigClose() : nullptr;
    if (!close)
        return;
    engine::ColourLayer* backdrop =
        engine::ColourLayer::create(engine::Colour4B(40, 40, 20, 100), 2000, 2000);
    close->addChild(backdrop);
    dialog->setContentSize(frame);
    backdrop->setAnchorPoint(engine::Point(0, 0));
    // Worked out last, because the conversion goes through the transforms of the button and its
    // parents; the window scale and the dialog size have to be final by then.
    backdrop->setPosition(close->convertToNodeSpace(engine::Director::getInstance()->getVisibleOrigin()));
}

void LoginLogic::registerEvents() {
    for (int id : callbackEventIds())
        Events::EventInterface::PushCallbackEvent(id, this,
                                                  static_cast<Events::EVENT_EXE>(&LoginLogic::onEvent));
}

// Must stay in step with the switch in onEvent. Each id here has a case there; an id without one
// would end in the default branch, and a case whose id is not listed would not be registered for.
const std::vector<int>& LoginLogic::callbackEventIds() {
    static const std::vector<int> ids = {220, 334, 347, 337, 227, 341, 346, 340, 342, 221, 471, 472};
    return ids;
}

// Makes the quit box once. A repeated call returns at once, while a call after a failed load tries
// again, since the pointer is still null.
void LoginLogic::inits() {
    if (m_pQuitTips)
        return;
    m_pQuitTips = dynamic_cast<UIQuitTips*>(CCBLoader::GetMe()->GetNode(kQuitLayout, this));
    if (!m_pQuitTips)
        return;
    if (m_pScene)
        m_pScene->addChild(m_pQuitTips.get(), kQuitBoxZOrder);
    m_pQuitTips->centerToParentWindow();
    m_pQuitTips->setVisible(false);
}

// Asks the window first and the delete-role dialog second, so a window member wins over a dialog
// text of the same name. Null means that neither knows the name.
engine::Node* LoginLogic::getLoginWindowNode(const std::string& name) const {
    if (!m_pUILogin)
        return nullptr;
    if (engine::Node* node = m_pUILogin->getMember(name))
        return node;
    // The delete-role dialog's texts are bound by the dialog, not the window.
    UILoginDeleteRole* dialog = m_pUILogin->getMemberAs<UILoginDeleteRole>("DeleteRoleDlg");
    if (!dialog)
        return nullptr;
    if (name == "DeletePlayerIDtxt")
        return dialog->getDeletePlayerIDtxt();
    if (name == "DeleteMPtxt")
        return dialog->getDeleteMPtxt();
    if (name == "DeleteLvtxt")
        return dialog->getDeleteLvtxt();
    return nullptr;
}

// A missing window or an unknown name is passed over in silence, so a misspelt name shows up only
// as a node that does not change.
void LoginLogic::setNodeVisible(const char* name, bool visible) {
    if (!m_pUILogin)
        return;
    if (engine::Node* node = m_pUILogin->getMember(name))
        node->setVisible(visible);
}

// Sub-layers count from 1 and the table from 0: sub-layer 3 takes kPages[2], "CreateRoleLayer".
// The range test keeps other values from reading outside the table.
void LoginLogic::showPage(int subLayer, bool show) {
    if (subLayer >= KSubLayer_Account && subLayer <= KSubLayer_ChooseRole)
        setNodeVisible(kPages[subLayer - 1], show);
}

void LoginLogic::hideWaiting() {
    if (m_pModalDialog)
        m_pModalDialog->closeUI();
}

void LoginLogic::showWaiting() {
    if (m_pModalDialog)
        m_pModalDialog->showUI();
}

// Acts only while the socket is connected, when a server has been reached but has not answered.
// The socket is closed before the box goes up, so the player's next try does not start on the
// silent connection.
void LoginLogic::onWaitTimedOut() {
    SocketClient* client = SocketClient::getInstance();
    if (!client || client->getState() != SocketClient::STATE_CONNECTED)
        return;
    engine::logAt(engine::LogLevel::Warning,
                  "login: no answer from the game server in %g s, the connection is closed",
                  static_cast<double>(ModalDialog::kTimeoutSeconds));
    NetManager::getInstance()->closeSocket();
    changeVisable_DlgtryAgainconnect(true);
}

// Asking for the page already shown does not build it again, it only closes the waiting dialog. A
// value without a case hides the old page and shows none.
void LoginLogic::replaceSubLayer(KSubLayer subLayer) {
    if (subLayer != m_nSubLayer) {
        showPage(m_nSubLayer, false);
        if (m_nSubLayer == KSubLayer_ChooseRole) {
            // The effects are taken off their parents when the role page is left, but the pointers
            // to them are kept.
            for (engine::Node* effect : {m_pChooseRoleEffect1.get(), m_pChooseRoleEffect2.get()})
                if (effect)
                    effect->removeFromParent();
        }
        // Set before the page is filled, so that code called from the switch already sees the new
        // page as the current one.
        m_nSubLayer = subLayer;
        switch (subLayer) {
        case KSubLayer_Account:
            showPage(subLayer, true);
            break;
        case KSubLayer_ServerList:
            showPage(subLayer, true);
            initLoginServerLayer();
            break;
        case KSubLayer_CreateRole:
            showPage(subLayer, true);
            init_CreatePlayer();
            break;
        case KSubLayer_ChooseRole:
            // The chosen index may be negative or beyond the list, for example 0 with no roles or
            // 2 with two; the figure is then left as it was.
            if (m_nChooseRoleIndex >= 0 && m_nChooseRoleIndex < static_cast<int>(m_roleList.size()))
                convert_ChooseRoleModeShow(m_roleList[m_nChooseRoleIndex].m_nJob);
            if (m_pChooseRoleSelectEffect)
                m_pChooseRoleSelectEffect->removeFromParent();
            if (m_pUILogin) {
                // The effect is set 0.2 s after the page opens. The delay runs as an action of the
                // window, so without a window no effect is set.
                m_pUILogin->runAction(engine::Sequence::create(
                    engine::DelayTime::create(0.2f),
                    engine::CallFunc::create([this] { setChooseRoleEffect(); }, this)));
            }
            showPage(subLayer, true);
            break;
        default:
            break;
        }
    }
    hideWaiting();
}

// Single entry for all registered events, called with the event's id and an optional parameter
// block. The block may be null, so each case that reads it tests it first. The result is 1 for
// every event, unknown ones included.
int LoginLogic::onEvent(Events::EventInfo& info) {
    const Events::EVENTPARAM* param = info.executeParam;
    switch (info.eventID) {
    case 220:
        if (m_nSubLayer == KSubLayer_Account) {
            showWaiting();
            // A repeat count of 0 makes this a single call after 3 s, unless event 221 takes it
            // off the scheduler first. On other pages event 220 is ignored.
            scheduler()->scheduleSelector(engine::scheduleSelector(&LoginLogic::waitZelqLoginResultTimeout),
                                          this, kLoginWaitSeconds, 0, 0.0f, false);
        }
        break;
    case 221:
        scheduler()->unscheduleSelector(engine::scheduleSelector(&LoginLogic::waitZelqLoginResultTimeout),
                                        this);
        break;
    case 227:
        if (m_pModalDialog)
            m_pModalDialog->timeout();
        changeVisable_DlgtryAgainconnect(true);
        break;
    case 334:
    case 346:
        if (!param) {
            engine::checkLine(kSourceUnit, "onEvent", 931);
            break;
        }
        onPlatformAnswer(param->nParam1[0]);
        break;
    case 337:
        hideWaiting();
        break;
    case 340:
        // Without parameters the former value is kept.
        if (param)
            DataManager::getInstance()->antiAddiction = param->nParam1[0];
        break;
    case 341:
        // Goes through the scene's delayed back key, which does not test for the ignored channel.
        // A scene of another type, or none, leaves the event without effect.
        if (auto* scene = dynamic_cast<LoginGameScene*>(m_pScene))
            scene->keyBackClicked2();
        break;
    case 342:
        showMissingAppBox();
        break;
    case 347:
        if (!param) {
            engine::checkLine(kSourceUnit, "onEvent", 867);
            break;
        }
        // The first number is taken as a flag, where any value but 0 is true; the second is passed
        // on unchanged.
        onServerListAnswer(param->nParam1[0] != 0, param->nParam1[1]);
        break;
    case 471:
    case 472:
        if (!param) {
            engine::checkLine(kSourceUnit, "onEvent", info.eventID == 471 ? 812 : 787);
            break;
        }
        onPassportAnswer(info.eventID, *param);
        break;
    default:
        engine::checkLine(kSourceUnit, "onEvent", 989);
        break;
    }
    return 1;
}

// Loads a new box for each event instead of using m_pTips1, so a connection message already up
// keeps its text and button. m_bMessageBoxUp and m_nShownTip are not touched either.
void LoginLogic::showMissingAppBox() {
    if (!m_pUILogin)
        return;
    auto* box = dynamic_cast<UITips1*>(CCBLoader::GetMe()->GetNode(kTips1Layout, nullptr));
    if (!box)
        return;
    m_pUILogin->addChild(box);
    if (engine::LabelTTF* label = box->getLabel())
        label->setString(Language::GetText(kTextMissingApp));
    box->setIsUImain(false);
    box->centerToParentWindow();
    box->setOnClickItemCallback(this, tipsNodeSelector(&LoginLogic::oncallbackHandler_NotOrlith), nullptr,
                                nullptr);
    box->setIsClickAndVisible(true, true);
}

// Resets both boxes and the recorded tip before it looks at the kind. An unknown kind therefore
// returns with no tip recorded, and a known one replaces whatever was up before.
void LoginLogic::onShow_Tip(int tip, const std::string& text) {
    if (m_pUILogin) {
        if (m_pTips05)
            m_pUILogin->setIsClickAndVisible(m_pTips05.get(), false, true);
        if (m_pTips1)
            m_pUILogin->setIsClickAndVisible(m_pTips1.get(), false, true);
    }
    m_bMessageBoxUp = false;
    m_nShownTip = kTipNone;
    switch (tip) {
    case kTipReconnecting:
        if (m_pTips05) {
            // The old remaining time is blanked, so the box does not open with a stale count;
            // updataReconnectionTimer fills it in later.
            if (m_pTips05->m_pTimes)
                m_pTips05->m_pTimes->setString("");
            if (m_pTips05->m_pMsg)
                m_pTips05->m_pMsg->setString(Language::GetText(kTextReconnecting));
        }
        StartNextFrameChangeTouchPriority_tip5();
        break;
    case kTipConnectionLost: {
        hideWaiting();
        connectionfailed::Buttons buttons;
        // The confirm button leads to oncallbackHandler_connectNetwork, the same handler the
        // try-again box uses.
        buttons.target = this;
        buttons.confirmWithBox = tipsNodeSelector(&LoginLogic::oncallbackHandler_connectNetwork);
        connectionfailed::fill(m_pTips1.get(), buttons);
        StartNextFrameChangeTouchPriority_tip6();
        break;
    }
    case kTipServerMessage:
        hideWaiting();
        if (m_pTips1) {
            if (engine::LabelTTF* label = m_pTips1->getLabel())
                label->setString(text);
            if (m_pUILogin)
                m_pUILogin->setIsClickAndVisible(m_pTips1.get(), true, true);
            // The text comes from the caller as it is, and the button leads back to the account
            // page whichever page the player was on.
            m_pTips1->setOnClickItemCallback(this, tipsNodeSelector(&LoginLogic::oncallbackHandler_ExitGame),
                                             nullptr, nullptr);
        }
        StartNextFrameChangeTouchPriority_tip6();
        break;
    default:
        return;
    }
    // Recorded at once, although the scheduled selector has still to turn the box on. It is
    // recorded even if the box could not be loaded.
    m_bMessageBoxUp = true;
    m_nShownTip = tip;
    hideWaiting();
}

// An interval of 0 means the next scheduler tick. The two methods below work the same way for the
// message box and the quit box.
void LoginLogic::StartNextFrameChangeTouchPriority_tip5() {
    scheduler()->scheduleSelector(engine::scheduleSelector(&LoginLogic::NextFrameChangeTouchPriority_tip5),
                                  this, 0, false);
}

void LoginLogic::StartNextFrameChangeTouchPriority_tip6() {
    scheduler()->scheduleSelector(engine::scheduleSelector(&LoginLogic::NextFrameChangeTouchPriority_tip6),
                                  this, 0, false);
}

void LoginLogic::StartNextFrameChangeTouchPriority_QuitTips() {
    scheduler()->scheduleSelector(
        engine::scheduleSelector(&LoginLogic::NextFrameChangeTouchPriority_QuitTips), this, 0, false);
}

void LoginLogic::NextFrameChangeTouchPriority_tip5(float /*dt*/) {
    // Taken off first, which makes it a single call. Left on, it would run at every tick and turn
    // the box on again after the player had closed it.
    scheduler()->unscheduleSelector(engine::scheduleSelector(&LoginLogic::NextFrameChangeTouchPriority_tip5),
                                    this);
    if (m_pTips05)
        m_pTips05->setIsClickAndVisible(true, true);
}

void LoginLogic::NextFrameChangeTouchPriority_tip6(float /*dt*/) {
    scheduler()->unscheduleSelector(engine::scheduleSelector(&LoginLogic::NextFrameChangeTouchPriority_tip6),
                                    this);
    if (m_pTips1)
        m_pTips1->setIsClickAndVisible(true, true);
}

void LoginLogic::NextFrameChangeTouchPriority_QuitTips(float /*dt*/) {
    // A quit box that is gone by now ends the schedule just the same, since this comes before the
    // test.
    scheduler()->unscheduleSelector(
        engine::scheduleSelector(&LoginLogic::NextFrameChangeTouchPriority_QuitTips), this);
    if (m_pQuitTips)
        m_pQuitTips->setIsClickAndVisible(true, true);
}

// Shows or hides the message box as a try-again box. It sets m_bMessageBoxUp but leaves
// m_nShownTip alone, so the latter tells only about boxes put up by onShow_Tip.
void LoginLogic::changeVisable_DlgtryAgainconnect(bool show) {
    if (m_pUILogin && m_pTips1)
        m_pUILogin->setIsClickAndVisible(m_pTips1.get(), show, show);
    m_bMessageBoxUp = show;
    if (show) {
        hideWaiting();
        if (m_pTips1) {
            if (engine::LabelTTF* label = m_pTips1->getLabel())
                label->setString(Language::GetText(kTextTryAgain));
            // Set on each showing, because a server message may have left its own handler on this
            // box.
            m_pTips1->setOnClickItemCallback(
                this, tipsNodeSelector(&LoginLogic::oncallbackHandler_connectNetwork), nullptr, nullptr);
        }
    } else if (m_pTips05 && m_pTips05->m_pTimes) {
        m_pTips05->m_pTimes->setString("");
    }
}

// Switches the reconnecting box at once, without the wait for a tick. Its message is not set here
// but by onShow_Tip; hiding it blanks the time for the next showing.
void LoginLogic::changeVisable_DlgTipByReconnected(bool show) {
    m_bMessageBoxUp = show;
    if (m_pUILogin && m_pTips05)
        m_pUILogin->setIsClickAndVisible(m_pTips05.get(), show, show);
    if (show)
        hideWaiting();
    else if (m_pTips05 && m_pTips05->m_pTimes)
        m_pTips05->m_pTimes->setString("");
}

// Changes the time text only and does not bring up the box, so it may be called while the box is
// hidden.
void LoginLogic::updataReconnectionTimer(const std::string& text) {
    if (m_pTips05 && m_pTips05->m_pTimes)
        m_pTips05->m_pTimes->setString(text);
}

// The signature "()V" fits static Java methods without arguments or result. The name is looked up
// at run time, so a renamed Java method is not noticed when this is compiled.
bool LoginLogic::callPlatformMethod(const char* method) {
    return engine::jni::callVoid(
        engine::jni::findStaticMethod("com/vkrm/platform/VkPlatform", method, "()V"));
}

// The text is not shown; the refusal only ends the waiting.
void LoginLogic::onLoginErrorWithMsg(const std::string& /*text*/) {
    hideWaiting();
}

// Typing changes nothing in the controller, so all four editing callbacks are empty.
void LoginLogic::editBoxEditingDidBegin(engine::EditBox* /*editBox*/) {}
void LoginLogic::editBoxEditingDidEnd(engine::EditBox* /*editBox*/) {}
void LoginLogic::editBoxTextChanged(engine::EditBox* /*editBox*/, const std::string& /*text*/) {}
void LoginLogic::editBoxReturn(engine::EditBox* /*editBox*/) {}

void LoginLogic::keyBackClicked() {
    engine::log("keyBackClicked--%d", Utils::getChannelId());
    // Channel 1003 is in the group and gets the platform's own dialog. Channel 1016 is only in the
    // logout group, so it gets the game's quit box.
    if (LoginChannels::current(LoginChannels::kPlatformExit))
        callPlatformMethod("exitGame");
    else
        quit();
}

// Does not end the program but asks the player through the quit box. If inits has not loaded that
// box, only the waiting dialog is closed.
void LoginLogic::quit() {
    hideWaiting();
    m_bMessageBoxUp = false;
    if (m_pQuitTips)
        StartNextFrameChangeTouchPriority_QuitTips();
}

// Cleared before the page changes, so that the page opens with no message recorded. If the player
// is already on the target page, replaceSubLayer does not fill it again.
void LoginLogic::oncallbackHandler_connectNetwork(engine::Node* /*box*/) {
    m_bMessageBoxUp = false;
    m_nShownTip = kTipNone;
    // A connection made from the server page is tried again from there, with the server still chosen:
    // on the account page its "Enter the game" would only lead back to the servers.
    replaceSubLayer(m_nConnectPage == KSubLayer_ServerList ? KSubLayer_ServerList : KSubLayer_Account);
}

// Unlike the handler above it does not look at m_nConnectPage: after a server message the player
// starts over from the account page.
void LoginLogic::oncallbackHandler_ExitGame(engine::Node* /*box*/) {
    m_bMessageBoxUp = false;
    m_nShownTip = kTipNone;
    replaceSubLayer(KSubLayer_Account);
}

// The missing-app notice records no state when it goes up, so there is nothing to clear when it is
// confirmed.
void LoginLogic::oncallbackHandler_NotOrlith(engine::Node* /*box*/) {}
