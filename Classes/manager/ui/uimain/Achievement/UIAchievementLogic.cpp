/*
 * Turns button presses and category numbers into what the achievement window shows and which
 * requests go to the server. Opening a tab or a category ends in switchoverLayer, which moves
 * event listening, visibility and the disabled tab from the old layer to the new one, while a
 * category button only changes the type and asks for its list. The list and claim requests both
 * read m_nCurrentType, so it has to be set before either is sent. setUIAchievement must link the
 * window before a tab or a popup can show.
 */
#include "manager/ui/uimain/Achievement/UIAchievementLogic.h"

#include "Packets/Achieve/CGOpenDesignation.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Achievement/UIAchievement.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Achievement/UIAchievementLogic";
constexpr const char* kPopupLayout = "20130603/Files/Achievement/UIAchievementPopup.ccbi";
constexpr int kCloseEvent = 241;

// The categories of each tab layer: layer n holds its buttons' categories
// from first, and its tab opens on that first category.
struct TabRow {
    int layer;
    int first;
    int buttons;
};
// Each row has to agree with the button count and first category its layer passes to
// UIAchievementLayerOf, such as 6 and 8 for layer 2. The left tab handlers index this table by
// position, so the order matters too.
constexpr TabRow kTabs[] = {{1, 1, 7}, {2, 8, 6}, {3, 14, 2}, {4, 16, 0}};

// Stops any exception from leaving a handler and reports it through MyAssert. The reported line is
// the one in this template, so the function name is what identifies the caller.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

} // namespace

// Category 9 falls in 8 to 13 and gives layer 2, button 1. Layer 4 has no buttons, so its range is
// empty: 16 fails 16 < 16 + 0 and ends as layer 0.
UIAchievementLogic::Place UIAchievementLogic::placeOf(int category) {
    for (const TabRow& tab : kTabs)
        if (category >= tab.first && category < tab.first + tab.buttons)
            return {tab.layer, category - tab.first};
    return {0, -1};
}

UIAchievementLogic* UIAchievementLogic::createLogic() {
    return engine::createRef<UIAchievementLogic>();
}

void UIAchievementLogic::initView() {
    if (m_pPopup)
        m_pPopup->setVisible(false);
}

void UIAchievementLogic::showAchievementWithTypeAndID(int category) {
    // Stored before the early return, so later requests use this category even if no layer is
    // switched.
    m_nCurrentType = category;
    const Place place = placeOf(category);
    // Categories without a category button (none, 16 and beyond) change nothing here.
    if (!m_pWindow || place.layer == 0)
        return;
    UIAchievementLayer* layer = m_pWindow->getLayer(place.layer);
    if (layer)
        layer->setBtnEnable(layer->getCategoryBtn(place.button));
    // The layer is 1 to 3 here, because placeOf cannot return layer 4, and that keeps getTab
    // inside its three tabs.
    switchoverLayer(layer, m_pWindow->getTab(place.layer));
}

// Does nothing unless both layer and tab are given. The old layer is shut down before the new one
// is set up, so passing the current layer again leaves it registered and visible.
void UIAchievementLogic::switchoverLayer(UIAchievementLayer* layer, engine::Control* tab) {
    if (!layer || !tab)
        return;
    if (m_pCurrentLayer) {
        m_pCurrentLayer->cancelCallBack();
        m_pCurrentLayer->setVisible(false);
        if (m_pCurrentLayer->getScrollView())
            m_pCurrentLayer->getScrollView()->setVisible(false);
    }
    // Listening starts before the list is requested, so the reply finds this layer registered.
    layer->registerCallBack();
    // The old tab is enabled before the new one is disabled; in the other order, choosing the same
    // tab again would leave it enabled.
    if (m_pSelectedTab)
        m_pSelectedTab->setEnabled(true);
    m_pSelectedTab = tab;
    tab->setEnabled(false);
    requestAchieveList();
    m_pCurrentLayer = layer;
    layer->setVisible(true);
    if (layer->getScrollView())
        layer->getScrollView()->setVisible(true);
}

void UIAchievementLogic::requestAchieveList() {
    guarded("requestAchieveList", [this] {
        Packets::CGAchieveList request;
        // The type travels as one byte, so categories have to stay within 0 to 255.
        request.m_nType = static_cast<uint8_t>(m_nCurrentType);
        SocketOutputStream::SendPacket(&request);
    });
}

// The layer stays the same, so its registration and the selected tab are left alone.
void UIAchievementLogic::chooseCategory(int category) {
    m_nCurrentType = category;
    requestAchieveList();
}

void UIAchievementLogic::openTab(int layerNumber, int category, engine::Ref* sender) {
    // The selected tab is disabled: a press on it changes nothing.
    if (!m_pWindow || (sender && sender == m_pSelectedTab))
        return;
    m_nCurrentType = category;
    UIAchievementLayer* layer = m_pWindow->getLayer(layerNumber);
    // A tab opens with its first category button selected, matching the category passed in. Layer
    // 4 has no category buttons and skips this.
    if (layer && layer->getCategoryBtn(0))
        layer->setBtnEnable(layer->getCategoryBtn(0));
    // The fourth tab is reached through its selector only: the pressed button is the tab.
    auto* tab = dynamic_cast<engine::Control*>(sender);
    // Without a sender that is a control, tabs 1 to 3 are looked up in the window. The limit keeps
    // 4 from indexing past the three bound tabs; switchoverLayer then gets a null tab and returns.
    if (!tab && layerNumber <= 3)
        tab = m_pWindow->getTab(layerNumber);
    switchoverLayer(layer, tab);
}

void UIAchievementLogic::showAchievementPopup(const Packets::CAchieveItem& item) {
    guarded("showAchievementPopup", [this, &item] {
        if (!m_pWindow)
            return;
        // The popup is loaded on first use and then reused as a child of the window. After a
        // failed load m_pPopup stays null, so the next call tries again.
        if (!m_pPopup) {
            m_pPopup = dynamic_cast<UIAchievementPopup*>(CCBLoader::GetMe()->GetNode(kPopupLayout, this));
            if (!m_pPopup) {
                engine::logAt(engine::LogLevel::Warning, "achievement popup layout %s did not load",
                              kPopupLayout);
                return;
            }
            m_pPopup->setUIAchievementLogic(this);
            m_pWindow->addChild(m_pPopup);
            m_pPopup->centerToParentWindow();
        }
        m_pPopup->intView(item);
        m_pPopup->setIsClickAndVisible(true, true);
    });
}

void UIAchievementLogic::wearFromPopup(int achieveId) {
    if (m_pPopup)
        m_pPopup->setIsClickAndVisible(false, true);
    Packets::CGOpenDesignation request;
    request.m_nAchieveID = achieveId;
    SocketOutputStream::SendPacket(&request);
    Events::EventInterface::ExecuteCallbackEvent(kCloseEvent);
}

void UIAchievementLogic::onClickButtonCallBack_AchievementCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (!m_pWindow)
        return;
    m_pWindow->setIsClickAndVisible(false, true);
    // Removal comes last: the window holds this logic, so nothing here may touch a member
    // afterwards.
    m_pWindow->removeMe();
}

void UIAchievementLogic::onClickButtonCallBack_AchievementLeftBtn1(engine::Ref* sender,
                                                                   engine::ControlEvent) {
    openTab(1, kTabs[0].first, sender);
}

void UIAchievementLogic::onClickButtonCallBack_AchievementLeftBtn2(engine::Ref* sender,
                                                                   engine::ControlEvent) {
    openTab(2, kTabs[1].first, sender);
}

void UIAchievementLogic::onClickButtonCallBack_AchievementLeftBtn3(engine::Ref* sender,
                                                                   engine::ControlEvent) {
    openTab(3, kTabs[2].first, sender);
}

void UIAchievementLogic::onClickButtonCallBack_AchievementLeftBtn4(engine::Ref* sender,
                                                                   engine::ControlEvent) {
    openTab(4, kTabs[3].first, sender);
}

void UIAchievementLogic::onClickButtonCallBack_AchievementLayer1ConfirmBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    guarded("onClickButtonCallBack_AchievementLayer1ConfirmBtn", [this] {
        Packets::CGAchieveLingQu request;
        request.m_nType = static_cast<uint8_t>(m_nCurrentType);
        SocketOutputStream::SendPacket(&request);
        // Reached only if sending did not throw; otherwise the popup keeps its visibility.
        if (m_pPopup)
            m_pPopup->setVisible(false);
    });
}
