/*
 * Builds a dimming layer with a turning image and a label, and times its life through action
 * sequences run on the layer itself. showUI starts the long sequence, which leads through
 * waitTimedOut to closeUI, while timeout and errorWithErrorStr swap it for a short one that only
 * closes. Both kinds are started after stopAllActions, so one sequence at most is pending.
 * m_bActive, set by showUI and cleared by closeUI, decides whether touches are claimed.
 */
#include "manager/ModalDialog.h"

#include <new>

#include "common/utils/Language.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "engine/scene/actions/PropertyActions.h"
#include "manager/UIManager.h"
#include "manager/scene/login/LoginLogic.h"

namespace {
constexpr int kWaitingText = 356;
constexpr int kTimeoutText = 358;
const char kWaitingImage[] = "20130603/Resources/WAITING.png";
} // namespace

ModalDialog* ModalDialog::createWithLogicLogic(LoginLogic* logic) {
    return engine::createRefWith<ModalDialog>(
        [&](ModalDialog* dialog) { return dialog->initWithLoginLogic(logic); });
}

bool ModalDialog::initWithLoginLogic(LoginLogic* logic) {
    m_pLoginLogic = logic;
    setTag(kTag);
    if (!initWithColor(engine::Colour4B(40, 40, 20, 100), 2000, 2000))
        return false;
    setZOrder(kZOrder);
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Point origin = director->getVisibleOrigin();
    m_pWaiting = engine::Sprite::create(kWaitingImage);
    // A missing image or label does not fail the initialisation, so later code tests both pointers
    // before use.
    if (m_pWaiting) {
        addChild(m_pWaiting);
        m_pWaiting->setPosition(
            engine::Point(origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f));
    }
    const engine::Size window = director->getWinSize();
    m_pLabel = engine::LabelTTF::create(Language::GetText(kWaitingText), "Thonburi", 24);
    if (m_pLabel) {
        addChild(m_pLabel, 1);
        m_pLabel->setPosition(engine::Point(window.width * 0.5f, window.height * 0.2f));
    }
    return true;
}

void ModalDialog::onEnter() {
    engine::ColourLayer::onEnter();
    setTouchEnabled(true);
    // Entering the scene sets the fixed priority again, so the one worked out in showUI holds only
    // if showUI runs afterwards.
    setTouchPriority(kTouchPriority);
    setTouchMode(engine::TouchMode::OneByOne);
}

void ModalDialog::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(),
                                                                               true);
}

bool ModalDialog::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    // The delegate stays registered while the dialog is hidden; returning false then lets the
    // touch pass on to the others.
    return m_bActive;
}

void ModalDialog::ccTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
void ModalDialog::ccTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
void ModalDialog::ccTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void ModalDialog::showUI() {
    setScale(1);
    setVisible(true);
    m_bActive = true;
    // Ahead of every stacked window, however many the login screen has shown:
    // their layers sit at -P and their controls at 1 - P for show priority P.
    const int below = -UIManager::getInstance()->getTouchAndShowPriority() - 1;
    // The lower number is asked first: with P = 200 this gives -201, with P = 50 the -51 is not
    // low enough and -130 stays.
    setTouchPriority(below < kTouchPriority ? below : kTouchPriority);
    stopAllActions();
    if (m_pWaiting) {
        m_pWaiting->setVisible(true);
        m_pWaiting->stopAllActions();
        // A quarter turn every 0.2 s, so a full turn takes 0.8 s.
        m_pWaiting->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.2f, 90)));
    }
    // Counted from this call, the text changes and the login is told at 15 s, and the dialog
    // closes at 17 s.
    runAction(engine::Sequence::create(engine::DelayTime::create(kTimeoutSeconds),
                                       engine::CallFunc::create(this, &ModalDialog::waitTimedOut),
                                       engine::DelayTime::create(kCloseSeconds),
                                       engine::CallFunc::create(this, &ModalDialog::closeUI)));
}

void ModalDialog::closeUI() {
    setScale(0);
    setVisible(false);
    m_bActive = false;
    if (m_pWaiting)
        m_pWaiting->stopAllActions();
    stopAllActions();
    if (m_pLabel)
        m_pLabel->setString("");
}

void ModalDialog::changeShowOrHide(bool show) {
    if (show)
        showUI();
    else
        closeUI();
}

void ModalDialog::showTimeoutText() {
    if (!m_pLabel)
        return;
    engine::log("请求超时了");
    m_pLabel->setString(Language::GetText(kTimeoutText));
}

void ModalDialog::waitTimedOut() {
    // The text comes first, so one set by the login in its callback is not overwritten here.
    showTimeoutText();
    if (m_pLoginLogic)
        m_pLoginLogic->onWaitTimedOut();
}

void ModalDialog::closeLater() {
    // Without this the long sequence would go on: after an error at 10 s the dialog closes at 12
    // s, and waitTimedOut, due at 15 s, must not run.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds),
                                       engine::CallFunc::create(this, &ModalDialog::closeUI)));
}

void ModalDialog::timeout() {
    showTimeoutText();
    closeLater();
}

void ModalDialog::errorWithErrorStr(const std::string& text) {
    if (m_pWaiting) {
        // Stays hidden until the next showUI makes the image visible again.
        m_pWaiting->setVisible(false);
        m_pWaiting->stopAllActions();
    }
    if (m_pLabel)
        m_pLabel->setString(text);
    closeLater();
}
