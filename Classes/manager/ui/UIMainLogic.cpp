/*
 * Carries the heads-up display's controller from creation to teardown. Set-up comes in three
 * steps: init stores the layer and builds the base parts, initInterfaceState adds the code-built
 * nodes and fills the logic registry, and initOthers subscribes the events and loads the guide.
 * The last two are guarded by flags, so each does its work once. Feature logics sit in a slot
 * array that is filled from a table of rows; a copy of those rows is kept because the reset and
 * close passes find their hooks in it. Nearly every step tests the layer pointer or the node it
 * needs, so a layout without some member still gives a working controller.
 */
#include "manager/ui/UIMainLogic.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "common/Event/EventInterface.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/UIWindow/UIWindowManager.h"
#include "common/UIWindow/WindowID.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/task/EventLogicManager.h"
#include "data/task/TaskAI.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ParticleBatchNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "manager/UIManager.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UIFirstLoad.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"
#include "manager/ui/uimain/Tips/UITips05.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "manager/ui/uimain/badges/RefiningmonsterpotTips.h"
#include "manager/ui/uimain/faction/UIFactionRecommendLogic.h"
#include "manager/ui/uimain/iteminfo/UIInfoEquips01.h"
#include "manager/ui/uimain/iteminfo/UIInfoItems01.h"
#include "manager/ui/uimain/otherattribute/OtherPlayerAttributeLogic.h"

void closeHostedWindows(UIMainLogic& hud);

UIMainLogic* UIMainLogic::create(UIMain_0316* layer) {
    return engine::createRefWith<UIMainLogic>([&](UIMainLogic* logic) { return logic->init(layer); });
}

namespace {
constexpr const char* kSourceFile = "Classes/manager/ui/UIMainLogic.cpp";
// The particle batch node's capacity and its z-order under its badge.
constexpr unsigned int kParticleCapacity = 500;
// Below zero, so the batch node sorts before badge children of order zero and above.
constexpr int kSoulBatchZ = -100;
constexpr int kTipLabelZ = -2;
constexpr float kTipLabelSize = 24;
constexpr float kSceneNameSize = 30;
constexpr float kSceneNameDrop = 100;

// Takes a layout member that may be unbound: a null pointer is skipped, so callers need no check
// of their own.
template <class T> void setShown(const engine::RefPtr<T>& node, bool visible) {
    if (node)
        node->setVisible(visible);
}
} // namespace

UIMainLogic::UIMainLogic() = default;

UIMainLogic::~UIMainLogic() {
    // No event reaches the controller while its parts go.
    Events::EventInterface::DelCallbackEventByObject_Packet(this);
    Events::EventInterface::DelCallbackEventByObject(this);
    // The registry windows hold plain pointers to the logics: they go first.
    UIFirstLoad::destroyInstance();
    UIWindowManager::destroyInstance();
    // Pairs with the registerEvent call in initOthers.
    EventLogicManager::cancelEvent();
    releaseUILogic();
    releaseUIBuyingbusiness();
    releaseRankLogic();
    releaseHeldLogics();
    // Gets the controller while its members are still alive, so it has to stay in the destructor's
    // body and ahead of their automatic destruction.
    closeHostedWindows(*this);
    m_pUIActivity.reset();
    if (m_pUILayerGray) {
        // Under a window elsewhere the cover leaves with the controller; the
        // HUD layer, which is going away itself, keeps its child.
        if (m_pUILayerGray->getParent() && m_pUILayerGray->getParent() != m_pUIMain)
            m_pUILayerGray->removeFromParentAndCleanup(true);
        m_pUILayerGray.reset();
    }
    if (m_pMyUIInfoEquip) {
        // Same rule as for the cover: detached only from a parent other than the HUD layer. The
        // reference held here goes in both cases.
        if (m_pMyUIInfoEquip->getParent() && m_pMyUIInfoEquip->getParent() != m_pUIMain)
            m_pMyUIInfoEquip->removeFromParentAndCleanup(true);
        m_pMyUIInfoEquip.reset();
    }
    m_pUIGuideLayer.reset();
    m_pPendingIds.reset();
}

bool UIMainLogic::init(UIMain_0316* layer) {
    // The check writes its line and execution goes on, so the steps below must cope with a null
    // layer themselves.
    if (!layer || m_pUIMain)
        engine::checkLine(kSourceFile, "init", __LINE__);
    // Stored ahead of the calls below, because addQuickButton and initMainLayer leave early while
    // this pointer is null.
    m_pUIMain = layer;
    addQuickButton();
    initMainLayer();
    for (int id : {4, 5, 6})
        setUIButtionShowOrHide(id, false);
    if (m_pUIMain && m_pUIMain->m_pInstanceLayer)
        m_pUIMain->setIsClickAndVisible(m_pUIMain->m_pInstanceLayer.get(), true, true);
    UITips2::createAndShowInGameScene();
    // An array that already exists is kept, together with the ids waiting in it.
    if (!m_pPendingIds)
        m_pPendingIds = engine::Array::create();
    return true;
}

void UIMainLogic::addQuickButton() {
    recordPosition();
    // Emptied first so that a repeated call does not list the buttons twice.
    m_vecQuickButton.clear();
    if (!m_pUIMain)
        return;
    // A button the layout does not bind is left out and the later ones move up: without the third
    // button, the fourth lands at index 2. An index in the list is therefore not a fixed button
    // number.
    for (CCSpriteButton* button :
         {m_pUIMain->m_pquickbutton1.get(), m_pUIMain->m_pquickbutton2.get(),
          m_pUIMain->m_pquickbutton3.get(), m_pUIMain->m_pquickbutton4.get(),
          m_pUIMain->m_pquickbutton5.get(), m_pUIMain->m_pquickbutton6.get(),
          m_pUIMain->m_pquickbutton7.get(), m_pUIMain->m_pquickbutton8.get(),
          m_pUIMain->m_pquickbuttonBangPai.get(), m_pUIMain->m_pquickbuttonshopx.get()})
        if (button)
            m_vecQuickButton.push_back(button);
}

void UIMainLogic::initMainLayer() {
    // Runs before the layer test, so the priority is set even without a HUD layer.
    UIManager::getInstance()->setTouchAndShowPriority(10);
    if (!m_pUIMain)
        return;
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    // Shared by the label and the sprite, centred and 100 below the top edge: on a 960 by 640
    // screen this is (480, 540).
    const engine::Point place(screen.width / 2, screen.height - kSceneNameDrop);
    // Only a missing label is made, so a second call does not add another child at the same place.
    // The sprite below follows the same rule.
    if (!m_pSceneNameLabel) {
        m_pSceneNameLabel = engine::LabelTTF::create("", "Arial", kSceneNameSize);
        if (m_pSceneNameLabel) {
            m_pSceneNameLabel->setPosition(place);
            m_pSceneNameLabel->setColor(engine::Colour3B(255, 228, 0));
            m_pUIMain->addChild(m_pSceneNameLabel.get());
            m_pSceneNameLabel->setVisible(false);
        }
    }
    initUI_Num_ani();
    if (!m_pSceneNameSprite) {
        m_pSceneNameSprite = engine::Sprite::create();
        if (m_pSceneNameSprite) {
            m_pSceneNameSprite->setScale(2.0f);
            m_pSceneNameSprite->setPosition(place);
            m_pUIMain->addChild(m_pSceneNameSprite.get());
            m_pSceneNameSprite->setVisible(false);
        }
    }
    setShown(m_pUIMain->m_pFarawayIcon01, false);
    setShown(m_pUIMain->m_pFarawayIcon02, false);
    setShown(m_pUIMain->m_pFarawayIcon03, false);
}

engine::Node* UIMainLogic::getUILayerGray() const {
    return m_pUILayerGray.get();
}

void UIMainLogic::initUILayerGray() {
    if (m_pUILayerGray)
        return;
    // The cast gives null both when the layout does not load and when its root is of another
    // class; either way the code-built cover takes over.
    m_pUILayerGray = dynamic_cast<UILayerGray*>(CCBLoader::GetMe()->GetNode(UILayerGray::kLayoutPath, this));
    if (!m_pUILayerGray) {
        // Without its layout the backdrop is built in code with the same look:
        // covering windows rely on it.
        const engine::Size screen = engine::Director::getInstance()->getWinSize();
        m_pUILayerGray = UILayerGray::create();
        if (!m_pUILayerGray)
            return;
        m_pUILayerGray->setContentSize(screen);
        // Alpha 153 of 255 makes the black 60 percent opaque.
        m_pUILayerGray->addChild(
            engine::ColourLayer::create(engine::Colour4B(0, 0, 0, 153), screen.width, screen.height));
    }
    m_pUILayerGray->setVisible(false);
    // Without a HUD layer the cover has no parent yet and lives only through the reference held
    // here.
    if (m_pUIMain)
        m_pUIMain->addChild(m_pUILayerGray.get());
}

// Goes through the virtual OnReset, so a derived controller's override runs here too.
void UIMainLogic::resetAllUI() {
    OnReset();
}

void UIMainLogic::OnReset() {
    if (TaskAI* ai = TaskAI::getInstance())
        ai->OnReset();
    if (UIGuideLogic* guide = UIGuideLogic::getInstance())
        guide->OnReset();
    resetUILogics();
    resetHostedWindows();
    if (m_pUIMain) {
        m_pUIMain->clearTaskTrack();
        setShown(m_pUIMain->m_pautofindwabaolayer, false);
    }
}

void UIMainLogic::cleanUI() {
    removeAllTipIcon();
}

// Only visibility changes here; neither layer is freed or detached.
void UIMainLogic::releaseUI() {
    if (!m_pUIMain)
        return;
    setShown(m_pUIMain->m_pUIHeadLayer2, false);
    setShown(m_pUIMain->m_pSocialBtnLayer, false);
}

void UIMainLogic::lockLayer() {
    unRestState(true);
    closeActinCloseLeftLayer();
    if (!m_pUIMain)
        return;
    // Both groups are placed directly, with no action, on the open points recorded earlier; those
    // points must be recorded before this runs.
    if (m_pUIMain->m_pquicklayer)
        m_pUIMain->m_pquicklayer->setPosition(m_ptQuickLayerOpen);
    if (m_pUIMain->m_pzhengchanglayer)
        m_pUIMain->m_pzhengchanglayer->setPosition(m_ptZhengchangLayerOpen);
}

void UIMainLogic::onExit() {
    if (!DataManager::getInstance()->guideOff)
        if (UIGuideLogic* guide = UIGuideLogic::getInstance())
            guide->onExit();
}

void UIMainLogic::createUITrade() {
    if (m_pUIBuyingbusiness || !m_pUIMain)
        return;
    auto* window = dynamic_cast<UIBuyingbusiness*>(
        CCBLoader::GetMe()->GetNode(UIBuyingbusiness::kLayoutPath, m_pUIMain));
    // The member is still null at this point, so a failed load is logged and the next call tries
    // again.
    if (!window) {
        engine::log("HUD window UIBuyingbusiness did not load from %s", UIBuyingbusiness::kLayoutPath);
        return;
    }
    window->initLogic();
    m_pUIBuyingbusiness = window;
    UIManager::getInstance()->addUI(m_pUIMain, window);
    window->rightToParentWindow(false);
    window->setIsClickAndVisible(false, true);
}

void UIMainLogic::releaseUIBuyingbusiness() {
    // The member is emptied before the removal, so code running during it finds no trade window,
    // while the local reference keeps the window alive to the end of the function.
    const engine::RefPtr<UIBuyingbusiness> window = std::move(m_pUIBuyingbusiness);
    if (window)
        window->removeFromParent();
}

void UIMainLogic::setUIActivity(UIBaseLayer* window) {
    m_pUIActivity = window;
}

void UIMainLogic::releaseUIActivity() {
    if (const engine::RefPtr<UIBaseLayer> window = std::move(m_pUIActivity)) {
        if (window->getParent())
            window->removeFromParentAndCleanup(true);
    }
    // Outside the window test: both sheets leave the cache even when no window was held.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
        "20130603/Resources/ui_Huodong_01.plist");
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
        "images/effect/comm/activityIcon.plist");
}

void UIMainLogic::initInterfaceState() {
    if (m_bInterfaceState)
        return;
    // Set before the work starts, so a call arriving from within the set-up returns at once.
    m_bInterfaceState = true;
    initSpriteState();
    if (m_pUIMain) {
        setShown(m_pUIMain->m_pUIHeadLayer2, false);
        setShown(m_pUIMain->m_pUIHeadLayer3, false);
        const engine::Size screen = engine::Director::getInstance()->getWinSize();
        m_pTipLabel7 = engine::LabelTTF::create("", "Arial", kTipLabelSize);
        m_pTipLabel8 = engine::LabelTTF::create("", "Arial", kTipLabelSize);
        // The labels are added as a pair: if either one could not be made, neither is placed on
        // the layer.
        if (m_pTipLabel7 && m_pTipLabel8) {
            m_pTipLabel7->setPosition(engine::Point(screen.width / 2, screen.height / 2));
            // One text size under label 7: on a screen 640 high, label 7 stands at 320 and this
            // one at 296.
            m_pTipLabel8->setPosition(engine::Point(screen.width / 2, screen.height / 2 - kTipLabelSize));
            m_pUIMain->addChild(m_pTipLabel7.get(), kTipLabelZ);
            m_pUIMain->addChild(m_pTipLabel8.get(), kTipLabelZ);
        }
        // The direction pad: its frame and its knob.
        initDirButton();
        // A layout that fails to load leaves the dialog absent; every user checks.
        m_pUINPCFunction = dynamic_cast<UIBaseLayer*>(CCBLoader::GetMe()->GetNode(kNPCFunctionLayout, this));
        if (m_pUINPCFunction) {
            UIManager::getInstance()->addUI(m_pUIMain, m_pUINPCFunction.get());
            m_pUINPCFunction->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_pUINPCFunction->centerToParentWindow();
            // The member is typed as the base class, so the logic is set up only when the loaded
            // root really is the NPC dialog.
            if (auto* dialog = dynamic_cast<UINPCFunction*>(m_pUINPCFunction.get()))
                dialog->initEquipStrengLogic();
            m_pUINPCFunction->setVisible(false);
        }
        setShown(m_pUIMain->m_pautofindwabaolayer, false);
        setShown(m_pUIMain->m_pautofindwabaoclosebtn, false);
        setShown(m_pUIMain->m_pautofindwabaobtn, false);
        m_pParticleBatchNode = engine::ParticleBatchNode::create(kParticleCapacity);
        if (m_pParticleBatchNode) {
            m_pParticleBatchNode->setContentSize(screen);
            // The souls of kills fly under the demon-pot badge, behind its pictures.
            if (m_pUIMain->m_pRefiningmonsterpotTips)
                m_pUIMain->m_pRefiningmonsterpotTips->addChild(m_pParticleBatchNode.get(), kSoulBatchZ);
        }
    }
    UIFirstLoad* loader = UIFirstLoad::getInstance();
    if (loader)
        loader->registerEvent();
    // Outside the layer test, so the registry is filled even without a HUD layer.
    initUILogic();
}

void UIMainLogic::initOthers() {
    if (m_bOthers)
        return;
    m_bOthers = true;
    setAdaptAllPhone();
    defautState(true);
    initState();
    initUIWorldMap();
    initBottomExpBar();
    closeChat();
    // The controller the layer reports takes the subscription; this object takes it when there is
    // no layer or the layer reports none.
    UIMainLogic* subscriber = m_pUIMain && m_pUIMain->getUIMainLogic() ? m_pUIMain->getUIMainLogic() : this;
    subscriber->registerEvent();
    EventLogicManager::registerEvent();
    UIGuideLogic::getInstance();
    if (!m_pUIGuideLayer && m_pUIMain) {
        engine::Node* guide = CCBLoader::GetMe()->GetNode(kGuideLayout, m_pUIMain);
        // The once-only flag is already set, so a guide layout that fails to load is not tried
        // again by this function.
        if (guide) {
            if (EffectEquipColor* effect = EffectEquipColor::createEffectEquipColor())
                guide->addChild(effect, 2, kGuideEffectTag);
            // Kept by this reference alone as far as this function goes; it is not added to the
            // HUD layer here.
            m_pUIGuideLayer = guide;
        }
    }
    // The guide progress of the role login came before this HUD: its layout of the buttons runs now.
    if (DataManager::getInstance()->guideLayoutWaiting)
        if (UIGuideLogic* guide = UIGuideLogic::getInstance())
            guide->initGraySprites();
}

engine::Ref* UIMainLogic::getUILogic(int type) const {
    // Valid slots are 0 to 65. A slot of -1, as convertWindowIDToUILogicType answers for an
    // unknown window, gives null here. The pointer returned stays owned by the registry.
    if (type < 0 || type >= kUILogicCount)
        return nullptr;
    return m_arrUILogic[type].get();
}

UIFactionRecommendLogic* UIMainLogic::getFactionRecommendLogic() const {
    // A slot can hold any reference-counted object, so another class in it gives null instead of a
    // wrong pointer.
    return dynamic_cast<UIFactionRecommendLogic*>(getUILogic(UIFactionRecommendLogic::UILOGIC_SLOT));
}

void UIMainLogic::setUILogic(int type, engine::Ref* logic) {
    // A type outside the table is ignored, and a null logic empties the slot. This takes a
    // reference of its own, unlike initUILogic, which adopts the one its creator made.
    if (type >= 0 && type < kUILogicCount)
        m_arrUILogic[type].reset(logic);
}

void UIMainLogic::initUILogic() {
    initUILogic(uiLogicRows());
}

void UIMainLogic::initUILogic(const std::vector<UILogicRow>& rows) {
    // releaseUILogic does not clear this flag, so the registry is filled from its rows once in a
    // controller's life.
    if (m_bUILogicFilled)
        return;
    m_bUILogicFilled = true;
    // Copied before the creators run. Rows skipped below stay in the copy, and the hook passes
    // later pass over them because their slots are empty.
    m_vecUILogicRows = rows;
    for (const UILogicRow& row : m_vecUILogicRows) {
        if (row.slot < 0 || row.slot >= kUILogicCount || !row.attached())
            continue;
        // The creator hands over its own reference.
        if (engine::Ref* logic = row.create())
            m_arrUILogic[row.slot] = engine::RefPtr<engine::Ref>::adopt(logic);
    }
}

// Goes from slot 0 up, whereas automatic destruction of the array would run from slot 65 down. The
// rows are kept, and a hook pass after this finds nothing to call.
void UIMainLogic::releaseUILogic() {
    for (auto& slot : m_arrUILogic)
        slot.reset();
}

namespace {
// The task log's logic resets only while its window exists.
constexpr int kTaskLogSlot = 33;
// Window 34 belongs to slot 33 by convertWindowIDToUILogicType, which subtracts one from ids of 16
// and above.
constexpr WindowID kTaskLogWindow = 34;

// Calls one hook, chosen by a pointer to a row's member, on the object in each row's slot, in the
// order of the rows given. The reset and close passes share it, so a new kind of hook needs only a
// new member in the row. The default skipped slot of -1 leaves nothing out, since negative slots
// are rejected anyway.
void runUILogicHooks(const std::vector<UILogicRow>& rows, const engine::RefPtr<engine::Ref>* slots,
                     void (*UILogicRow::*hook)(engine::Ref*), int skippedSlot = -1) {
    for (const UILogicRow& row : rows) {
        if (row.slot < 0 || row.slot >= UIMainLogic::kUILogicCount || !(row.*hook) || !row.isClass ||
            row.slot == skippedSlot)
            continue;
        // Held for the hook, which may empty its own slot.
        engine::RefPtr<engine::Ref> logic = slots[row.slot];
        // The class is checked because setUILogic can put any object in a slot, while the hook is
        // handed a plain reference and relies on the type.
        if (logic && row.isClass(logic.get()))
            (row.*hook)(logic.get());
    }
}
} // namespace

void UIMainLogic::resetUILogics() {
    const bool taskLogOpen = UIWindowManager::getInstance()->getUI(kTaskLogWindow) != nullptr;
    // With the task log open -1 is passed and no slot is left out; with it closed slot 33 is
    // skipped.
    runUILogicHooks(m_vecUILogicRows, m_arrUILogic, &UILogicRow::reset, taskLogOpen ? -1 : kTaskLogSlot);
}

void UIMainLogic::closeUILogics() {
    // The closing order of the HUD: buff, supply, recommended guilds, skill,
    // demon pot, blessing tree, social; any other row with a close hook after.
    static const int kCloseOrder[] = {59, 60, 52, 49, 53, 65, 62};
    std::vector<UILogicRow> ordered;
    // The outer loop runs over the wanted order, so that order decides and not the table's: rows
    // for slots 49, 59 and 60 come out as 59, 60, 49. A listed slot without a row adds nothing.
    for (int slot : kCloseOrder)
        for (const UILogicRow& row : m_vecUILogicRows)
            if (row.slot == slot)
                ordered.push_back(row);
    // The remaining rows follow in table order. Those without a close hook are dropped by
    // runUILogicHooks.
    for (const UILogicRow& row : m_vecUILogicRows)
        if (std::find(std::begin(kCloseOrder), std::end(kCloseOrder), row.slot) == std::end(kCloseOrder))
            ordered.push_back(row);
    runUILogicHooks(ordered, m_arrUILogic, &UILogicRow::close);
}

// Windows 14 and 15 share slot 14, so from 16 on the slot is one less than the id: 13 gives 13, 15
// gives 14, 16 gives 15. Because of the shared slot, a window id cannot be recovered from a slot
// number alone.
int UIMainLogic::convertWindowIDToUILogicType(int windowId) {
    if (windowId >= 0 && windowId <= 14)
        return windowId;
    if (windowId == 15)
        return 14;
    if (windowId >= 16 && windowId < WINDOWID_COUNT)
        return windowId - 1;
    MyAssert("Classes/manager/ui/UIMainLogic", __LINE__, "convertWindowIDToUILogicType", "false",
             "not found UILOGIC_TYPE by WindowID:%d", windowId);
    return -1;
}

namespace {
constexpr int kRealmOpenEvent = 281;
constexpr int kSkillEvent = 318;
constexpr int kRealmLevelText = 4871;
constexpr int kSkillLogicSlot = 49;
constexpr int kRealmLevel = 9;

void hideTip(UIBaseLayer* tip) {
    if (tip)
        tip->setIsClickAndVisible(false, true);
}
} // namespace

void UIMainLogic::setUITips07(UIBaseLayer* tip) {
    // Takes a reference to the new tip and lets the earlier one go; null just forgets it.
    m_pUITips07.reset(tip);
}

void UIMainLogic::onClickButtonCallBack_Tips07Btn1(engine::Ref* /*sender*/, unsigned int /*event*/) {
    const PlayerBaseAttribute* player = DataManager::getInstance()->getPlayerBaseAttribute();
    // Strictly above 9: level 9 still gets the notice and level 10 opens the window. A missing
    // player record counts as too low.
    if (player && player->m_nLevel > kRealmLevel) {
        Events::EventInterface::ExecuteCallbackEvent(kRealmOpenEvent);
    } else {
        UIShowMsg msg(kRealmLevelText);
        msg.m_nShowType = 5;
        msg << UIShowMsg::SHOWMSG;
    }
    hideTip(m_pUITips07.get());
}

void UIMainLogic::onClickButtonCallBack_Tips07Btn2(engine::Ref* /*sender*/, unsigned int /*event*/) {
    // The logic is only tested for, not called; the event does the work. With slot 49 empty the
    // press just hides the tip.
    if (dynamic_cast<UIBaseLogic*>(getUILogic(kSkillLogicSlot)))
        Events::EventInterface::ExecuteCallbackEvent(kSkillEvent);
    hideTip(m_pUITips07.get());
}

void UIMainLogic::onClickButtonCallBack_Tips07CloseBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    hideTip(m_pUITips07.get());
}

void UIMainLogic::updataOtherAttribute(OtherNetData* record) {
    try {
        // Stored before the window is looked for, so getOtherAttribute answers this record even
        // when no window can be made.
        m_pOtherAttribute = record;
        // Asked before initHostedWindow, because afterwards the window exists in both cases and a
        // fresh one could not be told from an open one.
        const bool made = !getHostedWindow("UIOtherPlayerAttribute");
        auto* view = dynamic_cast<UIOtherPlayerAttribute*>(initHostedWindow("UIOtherPlayerAttribute"));
        if (!view)
            return;
        // Only a fresh window gets its tag and place; one that is already open stays where it is
        // and is just refilled.
        if (made) {
            view->setTag(OtherPlayerAttributeLogic::kWindowTag);
            // The quick-bar offset, as the looked-at equipment window stands beside the own one; the
            // quick layer's own position is the HUD's corner and would put the window on the frame's edges.
            view->setPosition(getQuickLayerHeightPoint());
        }
        if (OtherPlayerAttributeLogic* logic = view->getLogic())
            logic->updataAttribute(record);
    } catch (...) {
        // Whatever is thrown while the window is made or filled ends here with a report and does
        // not reach the caller.
        MyAssert("Classes/manager/ui/UIMainLogic.cpp", __LINE__, "updataOtherAttribute", "FALSE", "%s", "");
    }
}
