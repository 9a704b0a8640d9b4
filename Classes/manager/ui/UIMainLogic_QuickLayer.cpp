// The two sliding panels of the HUD: the function menu (leftlayer) and the
// quick layer (quicklayer, zhengchanglayer, the top tips and the own head),
// the quick buttons' hiding and showing with the row closing up, and a few
// small HUD queries.
#include "common/Event/EventInterface.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/actions/Actions.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips1.h"

namespace {
// Raised by activeLayer as the quick layer opens; kRewardShowEvent is its counterpart, raised by
// closeActionCallBack once the layer is closed again.
constexpr int kRewardHideEvent = 418;
constexpr int kRewardShowEvent = 417;
constexpr int kDemonPotLightEvent = 353;
constexpr int kDuelScene = 20322;
constexpr int kTipsOneScene = 20242;

// An empty reference is skipped, so the methods below can pass HUD nodes without testing each one
// first.
template <class T> void setShown(const engine::RefPtr<T>& node, bool visible) {
    if (node)
        node->setVisible(visible);
}

// Whether a dig-treasure target waits, which keeps its route button beside
// the closed menu.
bool digTreasureWaits() {
    const DigTreasureData* dig = DataManager::getInstance()->m_pDigTreasureData.get();
    return dig && dig->m_nSceneID > 0;
}

void hideGuideArrows() {
    if (!DataManager::getInstance()->guideOff)
        if (UIGuideLogic* guide = UIGuideLogic::getInstance())
            guide->setGuideArrowsVisible(false);
}

// Gives 0 while there is no player record, which matches neither kDuelScene nor kTipsOneScene.
int currentScene() {
    const NetPlayerData* record = DataManager::getInstance()->m_pNetPlayerData.get();
    return record ? record->m_nSceneID : 0;
}

// Width as drawn: the preferred width times the scale. A null button counts as 0, so the row code
// then shifts by nothing.
float buttonWidth(const CCSpriteButton* button) {
    return button ? button->getPreferredSize().width * button->getScale() : 0;
}
} // namespace

// An action that is still attached but already done does not count as running. A null node answers
// false, so a missing panel never blocks a slide.
bool UIMainLogic::runsAction(engine::Node* node, int tag) const {
    engine::Action* action = node ? node->getActionByTag(tag) : nullptr;
    return action && !action->isDone();
}

// Moves a node to a point in m_fLeftLayerSlide seconds and then runs the optional follow-up. With
// a null node nothing runs, the follow-up included, so whatever the callback would have restored
// stays as it was.
void UIMainLogic::slide(engine::Node* node, const engine::Point& to, engine::FiniteTimeAction* then,
                        int tag) {
    if (!node)
        return;
    engine::FiniteTimeAction* move = engine::MoveTo::create(m_fLeftLayerSlide, to);
    engine::Action* action = then ? engine::Sequence::create(move, then) : static_cast<engine::Action*>(move);
    // The tag goes on the whole sequence, not on the move inside it, so runsAction covers the
    // slide together with its callback.
    if (tag != engine::kActionTagInvalid)
        action->setTag(tag);
    node->runAction(action);
}

// ---- The function menu ----

void UIMainLogic::onClickButtonCallBack_shensuobtn1(engine::Ref* /*sender*/, unsigned int /*event*/) {
    // The quick layer is sent back before the menu opens, so the two panels do not stand open
    // together.
    closeQuickFunction();
    openLeftLayer();
    SetPKVisible();
}

void UIMainLogic::onClickButtonCallBack_shensuobtn2(engine::Ref* /*sender*/, unsigned int /*event*/) {
    closeLefteLayer();
    engine::log("leftlayerclosebtn");
}

// Starts the menu's slide to its open point. Both shensuobtn buttons are hidden while it moves,
// and openLeftLayerCallBack shows the closing one on arrival.
void UIMainLogic::openLeftLayer() {
    if (!m_pUIMain)
        return;
    engine::Layer* menu = m_pUIMain->m_pleftlayer.get();
    // A slide in either direction makes this press a no-op. Two moves on the same node would fight
    // over its position, and their callbacks would leave the buttons in a mixed state.
    if (menu && !runsAction(menu, kLeftOpenTag) && !runsAction(menu, kLeftCloseTag)) {
        setShown(m_pUIMain->m_pshensuobtn1, false);
        // closeLeftLayerCallBack left the menu invisible, so it has to be shown before it moves or
        // the slide would not be seen.
        menu->setVisible(true);
        engine::log("leftlayeropen");
        setShown(m_pUIMain->m_pshensuobtn2, false);
        slide(menu, m_ptLeftLayerOpen, engine::CallFunc::create(this, &UIMainLogic::openLeftLayerCallBack),
              kLeftOpenTag);
    }
    if (digTreasureWaits())
        setShown(m_pUIMain->m_pautofindwabaolayer, false);
}

void UIMainLogic::openLeftLayerCallBack() {
    if (m_pUIMain)
        setShown(m_pUIMain->m_pshensuobtn2, true);
}

// Counterpart of openLeftLayer. The menu stays visible during the slide; closeLeftLayerCallBack
// hides it on arrival and brings back the opening button.
void UIMainLogic::closeLefteLayer() {
    if (!m_pUIMain)
        return;
    engine::Layer* menu = m_pUIMain->m_pleftlayer.get();
    if (menu && !runsAction(menu, kLeftOpenTag) && !runsAction(menu, kLeftCloseTag)) {
        setShown(m_pUIMain->m_pshensuobtn2, false);
        slide(menu, m_ptLeftLayerClosed, engine::CallFunc::create(this, &UIMainLogic::closeLeftLayerCallBack),
              kLeftCloseTag);
    }
    if (digTreasureWaits())
        setShown(m_pUIMain->m_pautofindwabaolayer, true);
}

void UIMainLogic::closeLeftLayerCallBack() {
    engine::log("leftlayerclose..callback");
    if (!m_pUIMain)
        return;
    setShown(m_pUIMain->m_pshensuobtn2, false);
    setShown(m_pUIMain->m_pleftlayer, false);
    setShown(m_pUIMain->m_pshensuobtn1, true);
}

// Closes the menu when it is visible and rests exactly at its open point. A menu in mid-slide does
// not match that point and is left to its own slide.
void UIMainLogic::closeActinCloseLeftLayer() {
    if (!m_pUIMain)
        return;
    setShown(m_pUIMain->m_pshensuobtn2, false);
    engine::Layer* menu = m_pUIMain->m_pleftlayer.get();
    if (menu && menu->isVisible() && menu->getPosition() == m_ptLeftLayerOpen)
        closeLefteLayer();
}

// Sets the menu's state at once, without a slide: open when nowScenceIsInstance() is 0 or less,
// otherwise closed with the opening button shown. As no callback follows, both buttons are set
// here too.
void UIMainLogic::openLeftLayer_guide() {
    if (!m_pUIMain)
        return;
    engine::Layer* menu = m_pUIMain->m_pleftlayer.get();
    // A slide left running would drag the menu away from the position set below, and its callback
    // would then change the buttons again.
    if (menu)
        menu->stopAllActions();
    const bool outside = DataManager::getInstance()->nowScenceIsInstance() <= 0;
    setShown(m_pUIMain->m_pshensuobtn1, !outside);
    if (menu) {
        menu->setVisible(outside);
        menu->setPosition(outside ? m_ptLeftLayerOpen : m_ptLeftLayerClosed);
    }
    setShown(m_pUIMain->m_pshensuobtn2, outside);
}

// ---- The quick layer ----

void UIMainLogic::onClickButtonCallBack_qiehuananniuskill(engine::Ref* /*sender*/, unsigned int /*event*/) {
    if (DataManager::getInstance()->getTeamServerDuelInto() == 1 || currentScene() == kDuelScene)
        return;
    hideGuideArrows();
    openAction(false);
}

void UIMainLogic::onClickButtonCallBack_qiehuananniu(engine::Ref* /*sender*/, unsigned int /*event*/) {
    hideGuideArrows();
    closeAction();
}

// Slides the four quick groups to their open points. With withoutCover set, the black cover is
// left as it is rather than hidden.
void UIMainLogic::openAction(bool withoutCover) {
    if (!m_pUIMain)
        return;
    UIMain_0316& hud = *m_pUIMain;
    engine::Node* row = hud.m_pzhengchanglayer.get();
    // The row alone carries the open and close tags, so it stands for all four groups; the other
    // three slide untagged at the same time and for the same duration.
    if (runsAction(row, kQuickOpenTag) || runsAction(row, kQuickCloseTag))
        return;
    if (!withoutCover)
        setShown(hud.m_pBlackCover, true);
    engine::log("UIMainLogic::openAction()");
    // These two steps clear the screen before the groups start moving: the function menu is sent
    // back, then the HUD parts that share the space are hidden.
    closeActinCloseLeftLayer();
    activeLayer();
    slide(hud.m_pquicklayer.get(), m_ptQuickLayerOpen, nullptr, engine::kActionTagInvalid);
    // lockLayer hangs on the row's slide, so it runs once per opening, when the row has arrived.
    slide(row, m_ptZhengchangLayerOpen, engine::CallFunc::create(this, &UIMainLogic::lockLayer),
          kQuickOpenTag);
    slide(hud.m_pTopTipsNode.get(), m_ptTopTipsOpen, nullptr, engine::kActionTagInvalid);
    slide(hud.m_pUIHeadLayer1.get(), m_ptHeadLayerOpen, nullptr, engine::kActionTagInvalid);
}

// Hides the HUD parts that give way to the quick layer. closeActionCallBack shows the same four
// again, so a part added here needs its counterpart there.
void UIMainLogic::activeLayer() {
    releaseUI();
    Events::EventInterface::ExecuteCallbackEvent(kRewardHideEvent);
    if (!m_pUIMain)
        return;
    setShown(m_pUIMain->m_psmallmessagefram, false);
    setShown(m_pUIMain->m_pskilllayer, false);
    setShown(m_pUIMain->m_pInterfaceShieldBtn, false);
    setShown(m_pUIMain->m_pInterfaceShieldBtn2, false);
}

// Unlike openAction it does not wait for a running slide: it stops the groups wherever they are
// and sends them back from there. Stopping the row also drops a pending lockLayer call.
void UIMainLogic::closeAction() {
    if (!m_pUIMain)
        return;
    UIMain_0316& hud = *m_pUIMain;
    engine::Node* groups[] = {hud.m_pquicklayer.get(), hud.m_pzhengchanglayer.get(), hud.m_pTopTipsNode.get(),
                              hud.m_pUIHeadLayer1.get()};
    for (engine::Node* node : groups)
        if (node)
            node->stopAllActions();
    setShown(hud.m_pBlackCover, false);
    slide(hud.m_pquicklayer.get(), m_ptQuickLayerClosed, nullptr, engine::kActionTagInvalid);
    // The clean-up hangs on the row's slide alone, so it runs once and not once per group.
    slide(hud.m_pzhengchanglayer.get(), m_ptZhengchangLayerClosed,
          engine::CallFunc::create(this, &UIMainLogic::closeActionCallBack), kQuickCloseTag);
    slide(hud.m_pTopTipsNode.get(), m_ptTopTipsClosed, nullptr, engine::kActionTagInvalid);
    slide(hud.m_pUIHeadLayer1.get(), m_ptHeadLayerClosed, nullptr, engine::kActionTagInvalid);
}

// Restores what activeLayer took away. It runs after the closing slide and is also called directly
// by resetQuickLayer, where no slide has taken place, which is why it sets the closed positions
// itself.
void UIMainLogic::closeActionCallBack() {
    if (!m_pUIMain)
        return;
    UIMain_0316& hud = *m_pUIMain;
    if (hud.m_pquicklayer)
        hud.m_pquicklayer->setPosition(m_ptQuickLayerClosed);
    if (hud.m_pzhengchanglayer)
        hud.m_pzhengchanglayer->setPosition(m_ptZhengchangLayerClosed);
    unRestState(false);
    Events::EventInterface::ExecuteCallbackEvent(kRewardShowEvent);
    // The message frame comes back according to m_bChatStripShown, so a strip that was switched
    // off before the quick layer opened stays off.
    setShown(hud.m_psmallmessagefram, m_bChatStripShown);
    setShown(hud.m_pskilllayer, true);
    setShown(hud.m_pInterfaceShieldBtn, true);
    setShown(hud.m_pInterfaceShieldBtn2, true);
}

// Puts the quick groups and the buttons around them back to the closed state at once, without
// sliding.
void UIMainLogic::resetQuickLayer() {
    if (!m_pUIMain)
        return;
    UIMain_0316& hud = *m_pUIMain;
    const struct {
        engine::Node* node;
        engine::Point closed;
    } groups[] = {{hud.m_pquicklayer.get(), m_ptQuickLayerClosed},
                  {hud.m_pzhengchanglayer.get(), m_ptZhengchangLayerClosed},
                  {hud.m_pTopTipsNode.get(), m_ptTopTipsClosed},
                  {hud.m_pUIHeadLayer1.get(), m_ptHeadLayerClosed}};
    for (const auto& group : groups) {
        // A closed point still equal to engine::Point() counts as not yet recorded; moving the
        // group there would send it to the origin.
        if (!group.node || group.closed == engine::Point())
            continue;
        group.node->stopAllActions();
        group.node->setPosition(group.closed);
        // Stopping the actions has dropped any pending closing callback, so its work is done here,
        // once, on the pass for the quick layer.
        if (group.node == hud.m_pquicklayer.get())
            closeActionCallBack();
    }
    setShown(hud.m_pBlackCover, false);
    setShown(hud.m_pqiehuananniuskill, true);
    setShown(hud.m_pqiehuananniu, false);
    setShown(hud.m_ppklayer, true);
    setShown(hud.m_pPKBackNode, false);
}

// Closes the quick layer when it rests exactly at its open point; a layer that is closed or still
// sliding is left alone. The UIMainButtonTips window is removed in either case.
void UIMainLogic::closeQuickFunction() {
    if (m_pUIMain && m_pUIMain->m_pquicklayer &&
        m_pUIMain->m_pquicklayer->getPosition() == m_ptQuickLayerOpen) {
        closeAction();
        closeMainAll(nullptr);
    }
    if (UIBaseLayer* tips = getHostedWindow("UIMainButtonTips")) {
        tips->setVisible(false);
        tips->removeMe();
    }
}

// ---- Single quick buttons ----

void UIMainLogic::recordPosition() {
    if (!m_pUIMain)
        return;
    if (m_ptQuickButton == engine::Point() && m_pUIMain->m_pquickbutton1)
        m_ptQuickButton = m_pUIMain->m_pquickbutton1->getPosition();
    if (m_ptDazuoButton == engine::Point() && m_pUIMain->m_pdazuobutton)
        m_ptDazuoButton = m_pUIMain->m_pdazuobutton->getPosition();
}

// The index must be the button's own place in m_vecQuickButton, since the entries after it close
// up. With a width of 60 and index 2 in a row of five, button 2 disappears and buttons 3 and 4
// move 60 to the left.
void UIMainLogic::hideQuickButton(CCSpriteButton* button, int index) {
    const int count = static_cast<int>(m_vecQuickButton.size());
    const float w = buttonWidth(button);
    if (button && index > 0 && index < count)
        button->setVisible(false);
    // Hidden buttons keep their position and are not shifted along with the visible ones.
    for (int j = index + 1; j < count; ++j)
        if (CCSpriteButton* later = m_vecQuickButton[j]; later && later->isVisible())
            later->setPositionX(later->getPositionX() - w);
}

// Exact reverse of hideQuickButton for the same button and index. Call it for a hidden button,
// because every call moves the visible followers right by the width.
void UIMainLogic::showQuickButton(CCSpriteButton* button, int index) {
    const int count = static_cast<int>(m_vecQuickButton.size());
    const float w = buttonWidth(button);
    if (button && index > 0 && index < count)
        button->setVisible(true);
    for (int j = index + 1; j < count; ++j)
        if (CCSpriteButton* later = m_vecQuickButton[j]; later && later->isVisible())
            later->setPositionX(later->getPositionX() + w);
}

// Shows a button and slides the whole row into place. Targets are computed from the first button
// instead of from current positions, so interrupted moves do not add up. A repeated index is
// ignored until resetQuickButtonPosition clears m_nLastQuickIndex.
void UIMainLogic::actionShowQucikButton(CCSpriteButton* button, int index, float duration) {
    if (index == m_nLastQuickIndex)
        return;
    const int count = static_cast<int>(m_vecQuickButton.size());
    const float w = buttonWidth(button);
    if (index > 0 && index < count) {
        m_nLastQuickIndex = index;
        if (button)
            button->setVisible(true);
    }
    if (count == 0)
        return;
    const engine::Point first = m_vecQuickButton[0]->getPosition();
    int k = 0;
    for (int j = 1; j < count; ++j) {
        CCSpriteButton* later = m_vecQuickButton[j];
        if (!later || !later->isVisible())
            continue;
        // Counts visible buttons only, so hidden ones leave no gap. With the first at x 100 and a
        // width of 60, the visible ones go to 162, 224 and 286.
        ++k;
        // An older move would keep pulling the button towards its previous target.
        later->stopAllActions();
        later->runAction(engine::MoveTo::create(duration, engine::Point(first.x + (w + 2) * k, first.y)));
    }
}

// Lays the row out afresh from the recorded point, which recordPosition must have filled before.
// With x 100 and a first button 60 wide the step is 62, so the next buttons stand at 162 and 224.
void UIMainLogic::resetQuickButtonPosition() {
    m_nLastQuickIndex = 0;
    if (m_pUIMain)
        setShown(m_pUIMain->m_phorsebutton, false);
    if (m_ptQuickButton == engine::Point() || m_vecQuickButton.empty())
        return;
    const float step = buttonWidth(m_vecQuickButton[0]) + 2;
    for (std::size_t j = 1; j < m_vecQuickButton.size(); ++j) {
        m_vecQuickButton[j]->setVisible(true);
        m_vecQuickButton[j]->setPositionX(m_ptQuickButton.x + j * step);
    }
}

void UIMainLogic::showSkillQuickButton() {
    if (!m_pUIMain)
        return;
    setShown(m_pUIMain->m_pquickbutton3, true);
    // The entries from index 3 on make room, each moving right by its own width and not by that of
    // the button shown.
    for (std::size_t j = 3; j < m_vecQuickButton.size(); ++j)
        if (CCSpriteButton* button = m_vecQuickButton[j]; button->isVisible())
            button->setPositionX(button->getPositionX() + buttonWidth(button));
}

// Changes visibility alone; the other buttons do not close up as they do in hideQuickButton.
void UIMainLogic::hideHorseButton() {
    if (m_pUIMain)
        setShown(m_pUIMain->m_phorsebutton, false);
}

void UIMainLogic::hideBangpaiButton() {
    if (m_pUIMain)
        setShown(m_pUIMain->m_pquickbuttonBangPai, false);
}

void UIMainLogic::actionShowHorseButton(float /*duration*/) {}

// Index 3 is the place passed for quickbutton4, so the visible entries from index 4 on move right
// to make room for it.
void UIMainLogic::horseBugCallBack() {
    if (m_pUIMain && m_pUIMain->m_phorsebutton && !m_pUIMain->m_phorsebutton->isVisible())
        showQuickButton(m_pUIMain->m_pquickbutton4.get(), 3);
}

// ---- Small queries and clean-up ----

void UIMainLogic::closeAllAniAndParticle() {
    if (currentScene() == kTipsOneScene)
        UITips1::setShow(false);
    Events::EventInterface::ExecuteCallbackEvent(kDemonPotLightEvent);
    // With both fields cleared, skill presses do nothing and lookups of the game scene give null
    // until the fields are set again.
    m_pGameScene = nullptr;
    m_pSkillSelector = nullptr;
}

void UIMainLogic::setTopButtonVisible(bool /*visible*/) {}

// Half the HUD's content size; without a HUD the result is the origin.
engine::Point UIMainLogic::getCentrePoint() const {
    const engine::Size size = m_pUIMain ? m_pUIMain->getContentSize() : engine::Size();
    return engine::Point(size.width / 2, size.height / 2);
}

engine::Point UIMainLogic::getQuickLayerHeightPoint() const {
    return Utils::getQuickLayerHeightPoint();
}

// Measured from the top of the logical screen. A button of 100 by 80 on a logical height of 640
// gives x 80 and y 600; without a button it is x 0 at full height.
engine::Point UIMainLogic::getHeadPoint() const {
    const CCSpriteButton* button = m_pUIMain ? m_pUIMain->m_pqiehuananniuskill.get() : nullptr;
    const engine::Size size = button ? button->getContentSize() : engine::Size();
    return engine::Point(0.8f * size.width, Utils::getGameLogicH() - 0.5f * size.height);
}
