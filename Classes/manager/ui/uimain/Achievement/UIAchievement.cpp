/*
 * Shows the achievement window: its tab layers, the scrolling list of rows, a detail popup and a
 * notice about one achievement. A list event reaches a registered layer, which rebuilds its rows,
 * reward icons, confirm button and points total from the lists the event carries. Clicks on
 * categories and rows go the other way, to the UIAchievementLogic that initLogic gives to the
 * layers and that a layer passes on to its rows. Rows, popup and notice get their texts through
 * AchievementLook, which keeps the database lookup in one place. initLogic has to run before
 * initView, which does nothing without a logic.
 */
#include "manager/ui/uimain/Achievement/UIAchievement.h"

#include <cstdio>
#include <string>

#include "Packets/Achieve/CGOpenDesignation.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "engine/base/Create.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/Achievement/UIAchievementLogic.h"

UI_LAYOUT_CREATE(UIAchievementLayer1)
UI_LAYOUT_CREATE(UIAchievementLayer2)
UI_LAYOUT_CREATE(UIAchievementLayer3)
UI_LAYOUT_CREATE(UIAchievementLayer4)
UI_LAYOUT_CREATE(UIAchievement)
UI_LAYOUT_CREATE(UIScrollAchievement)
UI_LAYOUT_CREATE(UIAchievementBar)
UI_LAYOUT_CREATE(UIAchievementPopup)
UI_LAYOUT_CREATE(UIAchievementNew)

namespace {

constexpr int kListEvent = 240;
constexpr int kAchievementIcon = 9998;
constexpr const char* kRowLayout = "20130603/Files/Achievement/UIAchievementBar.ccbi";

void show(engine::Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}

// Moves a node to the top of its parent's drawing order.
void raise(engine::Node* node, int z) {
    // A node without a parent has no drawing order to change and is left alone.
    engine::Node* parent = node ? node->getParent() : nullptr;
    if (!parent)
        return;
    // The parent may own the only reference, so the node is held across the move. Detaching
    // without cleanup keeps its running actions, and adding it again places it after siblings of
    // the same z.
    node->retain();
    node->removeFromParentAndCleanup(false);
    parent->addChild(node, z);
    node->release();
}

} // namespace

// Joins the player's progress with the database row of the achievement. Without a database or a
// matching row the look keeps its default texts and numbers, so callers can show the result
// without checking for failure.
AchievementLook AchievementLook::of(const Packets::CAchieveItem& item) {
    AchievementLook look;
    DBManager* db = DBManager::getInstance();
    if (const T_ACHIEVE* row = db ? db->queryAchieve(item.m_nAchieveID) : nullptr) {
        look.name = row->f_name;
        look.title = row->f_title;
        look.targetText = row->f_desc;
        look.points = row->f_number;
        look.target = row->f_target_count;
    }
    // With no target there is nothing to divide by: an empty bar, never complete.
    if (look.target != 0) {
        // The cast comes before the division so that the fraction survives: progress 7 of 10 gives
        // 70, where whole numbers would give 0.
        look.percentage = static_cast<float>(item.m_nProgress) / static_cast<float>(look.target) * 100.0f;
        look.complete = item.m_nProgress / look.target == 1;
    }
    look.count = std::to_string(item.m_nProgress) + "/" + std::to_string(look.target);
    return look;
}

// ---- tab layers -----------------------------------------------------------

UIAchievementLayer::~UIAchievementLayer() {
    // The event system was given this object's address, so the registration must not outlive the
    // layer.
    Events::EventInterface::DelCallbackEventByObject(this);
}

// Registers for the list event only if this handler is not there yet, so repeated calls still lead
// to one rebuild per event. The layer hears nothing before this call or after cancelCallBack.
void UIAchievementLayer::registerCallBack() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIAchievementLayer::callBackHandler);
    if (!Events::EventInterface::GetCallbackEventCountByMemberFunc(kListEvent, this, handler))
        Events::EventInterface::PushCallbackEvent(kListEvent, this, handler);
}

void UIAchievementLayer::cancelCallBack() {
    // Removes by object, so it would also drop any other event registered for this layer later on.
    Events::EventInterface::DelCallbackEventByObject(this);
}

// Makes the buttons behave like a radio group. The selected button is disabled, so it cannot be
// pressed again, and the previous one is enabled before the new one is disabled. That order
// matters when both are the same button, which must end up disabled. Null just clears the
// selection.
void UIAchievementLayer::setBtnEnable(engine::Control* button) {
    if (m_pSelectedBtn)
        m_pSelectedBtn->setEnabled(true);
    m_pSelectedBtn = button;
    if (button)
        button->setEnabled(false);
}

void UIAchievementLayer::pressCategory(engine::Ref* sender, int category) {
    // A sender that is not a control leaves no button selected, but the category is still passed
    // to the logic.
    setBtnEnable(dynamic_cast<engine::Control*>(sender));
    if (m_pAchievementLogic)
        m_pAchievementLogic->chooseCategory(category);
}

void UIAchievementLayer::onClickButtonCallBack_AchievementLayerConfirmBtn(engine::Ref* sender,
                                                                          engine::ControlEvent event) {
    if (m_pAchievementLogic)
        m_pAchievementLogic->onClickButtonCallBack_AchievementLayer1ConfirmBtn(sender, event);
    // Blocks a second press while the request is under way. The next list event sets the button
    // again from its claim flag.
    if (m_pAchievementLayerConfirmBtn)
        m_pAchievementLayerConfirmBtn->setEnabled(false);
}

// Rebuilds the layer from one list event. Another event id, or a missing achievement or reward
// list, leaves the display untouched. The result is 1 in every case.
int UIAchievementLayer::callBackHandler(Events::EventInfo& info) {
    const Events::EVENTPARAM* p = info.executeParam;
    if (info.eventID != kListEvent || !p || !p->pParam[2] || !p->pParam[3])
        return 1;
    // The parameters are untyped, so their positions are a contract with whoever raises the event:
    // slot 2 holds the achievement list, slot 3 the reward list, and the numbers at 1 and 4 are
    // the claim flag and the total points.
    const auto& items = static_cast<const Packets::CAchieveList*>(p->pParam[2])->m_items.m_list;
    const auto& rewards = static_cast<const Packets::CAchieveRewardList*>(p->pParam[3])->m_items.m_list;
    const int canClaim = p->nParam1[1];
    const int totalPoints = p->nParam1[4];
    CustomScrollView* view = m_pScrollAchievement.get();
    auto* container = view ? dynamic_cast<UIScrollAchievement*>(view->getContainer()) : nullptr;
    if (container) {
        // Rows of the previous list go first. The template row survives this and supplies the
        // column position and the row size for the new ones.
        container->clearChildren();
        engine::Node* templ = container->getTemplateRow();
        const float x = templ ? templ->getPosition().x : 0;
        const engine::Size rowSize = templ ? templ->getContentSize() : engine::Size();
        const int n = static_cast<int>(items.size());
        for (int i = 0; i < n; ++i) {
            auto* row = dynamic_cast<UIAchievementBar*>(CCBLoader::GetMe()->GetNode(kRowLayout, this));
            // A layout that fails to load ends the loop, as the remaining rows use the same one.
            if (!row)
                break;
            // Positions count down so that the first item gets the largest y: with 3 rows of
            // height 50 the items sit at 100, 50 and 0.
            row->setPosition(engine::Point(x, (n - 1 - i) * rowSize.height));
            container->addChild(row);
            row->intView(items[i]);
            row->setUIAchievementLogic(m_pAchievementLogic);
        }
        container->setIsClickAndVisible(true, true);
        const float contentHeight = n * rowSize.height;
        const float viewHeight = view->getViewSize().height;
        // The content is never lower than the view. Three rows of 50 in a view of 400 give a
        // content height of 400, and ten rows give 500.
        view->setContentSize(
            engine::Size(rowSize.width, contentHeight > viewHeight ? contentHeight : viewHeight));
        // Uses the real height of the rows, not the padded one, to bring the first row to the
        // upper edge. Three rows of 50 in a view of 400 put the container at 250, so they span 250
        // to 400; ten rows put it at -100, so the excess hangs below.
        container->setPosition(engine::Point(container->getPosition().x, viewHeight - contentHeight));
        view->setPageNum(n);
        view->setHideEvent(true);
        view->reSetButtonEvent();
    }
    DBManager* db = DBManager::getInstance();
    // Only the first two rewards have an icon, and icons are numbered from 1, hence the shift.
    // With a shorter list the remaining icon is not touched.
    for (std::size_t r = 0; r < 2 && r < rewards.size(); ++r)
        if (engine::Sprite* icon = getRewardIcon(static_cast<int>(r) + 1); icon && db)
            icon->setTexture(Utils::getTexture2DByIconID(db->queryGoodBigIcon(rewards[r].m_nGoodsID)));
    // This part lies outside the container check, so the confirm button and the total are updated
    // even when the list itself could not be built.
    if (m_pAchievementLayerConfirmBtn)
        m_pAchievementLayerConfirmBtn->setEnabled(canClaim != 0);
    setAchievementNum(totalPoints);
    return 1;
}

// Draws the number from digit pictures, last digit first, and replaces whatever the holder showed
// before.
void UIAchievementLayer::setAchievementNum(int value) {
    engine::Node* holder = m_pAchievementLayerNum.get();
    if (!holder)
        return;
    holder->removeAllChildrenWithCleanup(true);
    engine::Node* number = engine::Node::create();
    float pos = 0;
    int v = value;
    // The test comes after the body so that 0 still draws one digit.
    do {
        char frameName[32];
        std::snprintf(frameName, sizeof frameName, "effect_jy_%d.png", v % 10);
        // A digit without its frame is left out, taking no room.
        if (engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName)) {
            engine::Sprite* digit = engine::Sprite::createWithSpriteFrame(frame);
            // Anchored at its right edge, a digit grows to the left of pos, and pos then moves
            // left by the digit's width. For 120 the order is 0, 2, 1.
            digit->setAnchorPoint(engine::Point(1, 0));
            digit->setPosition(engine::Point(pos, 0));
            number->addChild(digit);
            pos -= digit->getContentSize().width;
        }
        v /= 10;
    } while (v > 0);
    // pos is now minus the total width, so this centres the number on the holder's origin. Three
    // digits of width 20 leave pos at -60; the node moves to 30 and the digits cover -30 to 30.
    number->setPosition(engine::Point(-pos / 2, 0));
    holder->addChild(number);
}

const UILayoutMembers<UIAchievementLayer1>& UIAchievementLayer1::layoutMembers() {
    using W = UIAchievementLayer1;
    // Built once, on first use, and shared by all instances. The entries common to the tab layers
    // come first and the category buttons of this layer follow.
    static const UILayoutMembers<W> rows = [] {
        UILayoutMembers<W> all = commonMembers<W>();
        // Array indexes start at 0 and the layout names at 1, so category button 0 is
        // AchievementLayer1Btn1.
        all.insert(all.end(), {uiElement<&W::m_arrButtons, 0>("AchievementLayer1Btn1"),
                               uiElement<&W::m_arrButtons, 1>("AchievementLayer1Btn2"),
                               uiElement<&W::m_arrButtons, 2>("AchievementLayer1Btn3"),
                               uiElement<&W::m_arrButtons, 3>("AchievementLayer1Btn4"),
                               uiElement<&W::m_arrButtons, 4>("AchievementLayer1Btn5"),
                               uiElement<&W::m_arrButtons, 5>("AchievementLayer1Btn6"),
                               uiElement<&W::m_arrButtons, 6>("AchievementLayer1Btn7")});
        return all;
    }();
    return rows;
}

const UILayoutButtons<UIAchievementLayer1>& UIAchievementLayer1::layoutButtons() {
    using W = UIAchievementLayer1;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, AchievementLayer1Btn1), UI_BUTTON(W, AchievementLayer1Btn2),
        UI_BUTTON(W, AchievementLayer1Btn3), UI_BUTTON(W, AchievementLayer1Btn4),
        UI_BUTTON(W, AchievementLayer1Btn5), UI_BUTTON(W, AchievementLayer1Btn6),
        UI_BUTTON(W, AchievementLayer1Btn7), UI_BUTTON(W, AchievementLayerConfirmBtn),
    };
    return rows;
}

void UIAchievementLayer1::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    UIAchievementLayerOf::onNodeLoaded(node, loader);
    // Marks the first category as selected from the start. It follows the base call so that the
    // shared loading work is finished before a button is touched.
    setBtnEnable(getCategoryBtn(0));
}

const UILayoutMembers<UIAchievementLayer2>& UIAchievementLayer2::layoutMembers() {
    using W = UIAchievementLayer2;
    static const UILayoutMembers<W> rows = [] {
        UILayoutMembers<W> all = commonMembers<W>();
        // Six category buttons here against seven in the first layer; the names must match those
        // in the layout.
        all.insert(all.end(), {uiElement<&W::m_arrButtons, 0>("AchievementLayer2Btn1"),
                               uiElement<&W::m_arrButtons, 1>("AchievementLayer2Btn2"),
                               uiElement<&W::m_arrButtons, 2>("AchievementLayer2Btn3"),
                               uiElement<&W::m_arrButtons, 3>("AchievementLayer2Btn4"),
                               uiElement<&W::m_arrButtons, 4>("AchievementLayer2Btn5"),
                               uiElement<&W::m_arrButtons, 5>("AchievementLayer2Btn6")});
        return all;
    }();
    return rows;
}

const UILayoutButtons<UIAchievementLayer2>& UIAchievementLayer2::layoutButtons() {
    using W = UIAchievementLayer2;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, AchievementLayer2Btn1),      UI_BUTTON(W, AchievementLayer2Btn2),
        UI_BUTTON(W, AchievementLayer2Btn3),      UI_BUTTON(W, AchievementLayer2Btn4),
        UI_BUTTON(W, AchievementLayer2Btn5),      UI_BUTTON(W, AchievementLayer2Btn6),
        UI_BUTTON(W, AchievementLayerConfirmBtn),
    };
    return rows;
}

const UILayoutMembers<UIAchievementLayer3>& UIAchievementLayer3::layoutMembers() {
    using W = UIAchievementLayer3;
    static const UILayoutMembers<W> rows = [] {
        UILayoutMembers<W> all = commonMembers<W>();
        all.insert(all.end(), {uiElement<&W::m_arrButtons, 0>("AchievementLayer3Btn1"),
                               uiElement<&W::m_arrButtons, 1>("AchievementLayer3Btn2")});
        return all;
    }();
    return rows;
}

const UILayoutButtons<UIAchievementLayer3>& UIAchievementLayer3::layoutButtons() {
    using W = UIAchievementLayer3;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, AchievementLayer3Btn1),
        UI_BUTTON(W, AchievementLayer3Btn2),
        UI_BUTTON(W, AchievementLayerConfirmBtn),
    };
    return rows;
}

const UILayoutMembers<UIAchievementLayer4>& UIAchievementLayer4::layoutMembers() {
    // This layer has no category buttons, so the common entries are the whole table.
    static const UILayoutMembers<UIAchievementLayer4> rows = commonMembers<UIAchievementLayer4>();
    return rows;
}

const UILayoutButtons<UIAchievementLayer4>& UIAchievementLayer4::layoutButtons() {
    static const UILayoutButtons<UIAchievementLayer4> rows = {
        UI_BUTTON(UIAchievementLayer4, AchievementLayerConfirmBtn)};
    return rows;
}

// ---- the window -----------------------------------------------------------

const UILayoutMembers<UIAchievement>& UIAchievement::layoutMembers() {
    using W = UIAchievement;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pAchievementCloseBtn>("AchievementCloseBtn"),
        uiElement<&W::m_arrTabs, 0>("AchievementLeftBtn1"),
        uiElement<&W::m_arrTabs, 1>("AchievementLeftBtn2"),
        uiElement<&W::m_arrTabs, 2>("AchievementLeftBtn3"),
        uiMember<&W::m_pLayerAchievement1>("LayerAchievement1"),
        uiMember<&W::m_pLayerAchievement2>("LayerAchievement2"),
        uiMember<&W::m_pLayerAchievement3>("LayerAchievement3"),
        uiMember<&W::m_pLayerAchievement4>("LayerAchievement4"),
    };
    return rows;
}

const UILayoutButtons<UIAchievement>& UIAchievement::layoutButtons() {
    using W = UIAchievement;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, AchievementCloseBtn), UI_BUTTON(W, AchievementLeftBtn1),
        UI_BUTTON(W, AchievementLeftBtn2), UI_BUTTON(W, AchievementLeftBtn3),
        UI_BUTTON(W, AchievementLeftBtn4),
    };
    return rows;
}

void UIAchievement::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    // Windows of another type are ignored. For the right type the logic is created first, because
    // initView only works through it.
    if (auto* achievement = dynamic_cast<UIAchievement*>(&window)) {
        achievement->initLogic();
        achievement->initView();
    }
}

// Layers are numbered from 1, as in the layout names. Any other number gives null, and so may a
// layer the layout did not supply, so callers check the result.
UIAchievementLayer* UIAchievement::getLayer(int n) const {
    switch (n) {
    case 1:
        return m_pLayerAchievement1.get();
    case 2:
        return m_pLayerAchievement2.get();
    case 3:
        return m_pLayerAchievement3.get();
    case 4:
        return m_pLayerAchievement4.get();
    default:
        return nullptr;
    }
}

// Starts with the layers and their scroll views hidden, so nothing shows until a tab is chosen.
void UIAchievement::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    for (int n = 1; n <= kLayers; ++n)
        if (UIAchievementLayer* layer = getLayer(n)) {
            layer->setVisible(false);
            show(layer->getScrollView(), false);
        }
}

void UIAchievement::initLogic() {
    // A second call keeps the existing logic, which makes it harmless to bind the window again.
    if (m_pLogic)
        return;
    UIAchievementLogic* logic = UIAchievementLogic::createLogic();
    if (!logic)
        return;
    holdLogic(logic);
    logic->setUIAchievement(this);
    // Layers missing from the layout are skipped. The layers must have the logic before a category
    // is pressed, or the press changes only the button.
    for (int n = 1; n <= kLayers; ++n)
        if (UIAchievementLayer* layer = getLayer(n))
            layer->setUIAchievementLogic(logic);
}

void UIAchievement::initView() {
    if (m_pLogic)
        m_pLogic->initView();
}

UI_FORWARD_BUTTON(UIAchievement, AchievementCloseBtn)
UI_FORWARD_BUTTON(UIAchievement, AchievementLeftBtn1)
UI_FORWARD_BUTTON(UIAchievement, AchievementLeftBtn2)
UI_FORWARD_BUTTON(UIAchievement, AchievementLeftBtn3)
UI_FORWARD_BUTTON(UIAchievement, AchievementLeftBtn4)

// ---- list content and rows --------------------------------------------------

const UILayoutMembers<UIScrollAchievement>& UIScrollAchievement::layoutMembers() {
    static const UILayoutMembers<UIScrollAchievement> rows = {
        uiMember<&UIScrollAchievement::m_pScrollAchievementBar>("ScrollAchievementBar")};
    return rows;
}

const UILayoutButtons<UIScrollAchievement>& UIScrollAchievement::layoutButtons() {
    static const UILayoutButtons<UIScrollAchievement> rows;
    return rows;
}

void UIScrollAchievement::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The template row is there to be measured, not seen.
    show(m_pScrollAchievementBar.get(), false);
}

engine::Node* UIScrollAchievement::getTemplateRow() const {
    return m_pScrollAchievementBar.get();
}

// Empties the list but spares the template row, which the next list still needs for its
// measurements.
void UIScrollAchievement::clearChildren() {
    // The rows are collected first because removing a child while walking the child array would
    // shift the indexes and skip entries.
    std::vector<engine::Node*> rows;
    for (std::size_t i = 0; i < getChildrenCount(); ++i) {
        auto* child = dynamic_cast<engine::Node*>(getChildren()->objectAtIndex(i));
        if (child && child != m_pScrollAchievementBar.get())
            rows.push_back(child);
    }
    for (engine::Node* row : rows)
        row->removeFromParentAndCleanup(true);
}

// Replaces the plain strip sprite from the layout with a progress bar that uses it as its picture.
// It works once: with a bar already made, or no strip, it returns without changes.
void AchievementBar::make(engine::Node& owner, engine::Sprite* strip, int z) {
    if (bar || !strip)
        return;
    // Read before the strip is detached, so that the bar can take over its place exactly.
    const engine::Point position = strip->getPosition();
    const engine::Point anchor = strip->getAnchorPoint();
    // Leaving the parent may drop the last reference, so the strip is held until the progress bar
    // has been created from it.
    strip->retain();
    strip->removeFromParentAndCleanup(false);
    bar.reset(CustomProgressBar::create(strip));
    strip->release();
    if (!bar)
        return;
    // These three settings make the bar fill from left to right: the midpoint fixes the left edge,
    // and the change rate lets only the width vary.
    bar->setType(engine::kProgressTimerTypeBar);
    bar->setMidpoint(engine::Point(0, 0));
    bar->setBarChangeRate(engine::Point(1, 0));
    bar->setPosition(position);
    bar->setAnchorPoint(anchor);
    owner.addChild(bar.get(), z);
}

const UILayoutMembers<UIAchievementBar>& UIAchievementBar::layoutMembers() {
    using W = UIAchievementBar;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pAchievementBarIcon>("AchievementBarIcon"),
        uiMember<&W::m_pAchievementBarName>("AchievementBarName"),
        uiMember<&W::m_pAchievementBarNum>("AchievementBarNum"),
        uiMember<&W::m_pAchievementBarTitle>("AchievementBarTitle"),
        uiMember<&W::m_pAchievementBarStrip>("AchievementBarStrip"),
        uiMember<&W::m_pAchievementBarCount>("AchievementBarCount"),
        uiMember<&W::m_pAchievementBar>("AchievementBar"),
        uiMember<&W::m_pAchievementBarBtn>("AchievementBarBtn"),
        uiMember<&W::m_pAchievementBarCompleteFlag>("AchievementBarCompleteFlag"),
    };
    return rows;
}

const UILayoutButtons<UIAchievementBar>& UIAchievementBar::layoutButtons() {
    // The selector name is given explicitly because the layout's name for this press differs from
    // the button's own name.
    static const UILayoutButtons<UIAchievementBar> rows = {
        UI_BUTTON_SELECTOR(UIAchievementBar, AchievementBarBtn, "onPressBtnHandler")};
    return rows;
}

void UIAchievementBar::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The bar has to be added before the two raises below. They share z 0, and among equal values
    // the node added later is drawn on top.
    m_bar.make(*this, m_pAchievementBarStrip.get(), 0);
    // The count and the flag draw over the bar.
    raise(m_pAchievementBarCount.get(), 0);
    raise(m_pAchievementBarCompleteFlag.get(), 0);
}

void UIAchievementBar::intView(const Packets::CAchieveItem& item) {
    // The row keeps its own copy, because a click can come long after the event that carried the
    // list.
    m_item = item;
    const AchievementLook look = AchievementLook::of(item);
    uiset::text(m_pAchievementBarName.get(), look.name);
    uiset::text(m_pAchievementBarTitle.get(), look.title);
    uiset::text(m_pAchievementBarNum.get(), std::to_string(look.points));
    uiset::text(m_pAchievementBarCount.get(), look.count);
    if (m_pAchievementBarIcon)
        m_pAchievementBarIcon->setTexture(Utils::getTexture2DByIconID(kAchievementIcon));
    // The bar is missing when the layout had no strip; the texts are filled regardless.
    if (m_bar.bar)
        m_bar.bar->setPercentage(look.percentage);
    show(m_pAchievementBarCompleteFlag.get(), look.complete);
}

void UIAchievementBar::onClickButtonCallBack_AchievementBarBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pLogic)
        m_pLogic->showAchievementPopup(m_item);
}

const UILayoutMembers<UIAchievementPopup>& UIAchievementPopup::layoutMembers() {
    using W = UIAchievementPopup;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pAchievementPopupCloseBtn>("AchievementPopupCloseBtn"),
        uiMember<&W::m_pAchievementPopupIcon>("AchievementPopupIcon"),
        uiMember<&W::m_pAchievementPopupName>("AchievementPopupName"),
        uiMember<&W::m_pAchievementPopupNum>("AchievementPopupNum"),
        uiMember<&W::m_pAchievementPopupTitle>("AchievementPopupTitle"),
        uiMember<&W::m_pAchievementPopupStrip>("AchievementPopupStrip"),
        uiMember<&W::m_pAchievementPopupCount>("AchievementPopupCount"),
        uiMember<&W::m_pAchievementPopupTarget>("AchievementPopupTarget"),
        uiMember<&W::m_pAchievementPopupReward>("AchievementPopupReward"),
        uiMember<&W::m_pAchievementPopupBtn1>("AchievementPopupBtn1"),
        uiMember<&W::m_pAchievementPopupIcon2>("AchievementPopupIcon2"),
    };
    return rows;
}

const UILayoutButtons<UIAchievementPopup>& UIAchievementPopup::layoutButtons() {
    static const UILayoutButtons<UIAchievementPopup> rows = {
        UI_BUTTON(UIAchievementPopup, AchievementPopupCloseBtn),
        UI_BUTTON(UIAchievementPopup, AchievementPopupBtn1),
    };
    return rows;
}

void UIAchievementPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Here the bar and the count get different z values, 1 and 2, so the count stays above it
    // whatever the order of adding.
    m_bar.make(*this, m_pAchievementPopupStrip.get(), 1);
    raise(m_pAchievementPopupCount.get(), 2);
}

void UIAchievementPopup::intView(const Packets::CAchieveItem& item) {
    // Remembered for the button handler, which needs the id of the achievement shown last.
    m_item = item;
    const AchievementLook look = AchievementLook::of(item);
    uiset::text(m_pAchievementPopupName.get(), look.name);
    uiset::text(m_pAchievementPopupTitle.get(), look.title);
    uiset::text(m_pAchievementPopupNum.get(), std::to_string(look.points));
    uiset::text(m_pAchievementPopupCount.get(), look.count);
    uiset::text(m_pAchievementPopupTarget.get(), look.targetText);
    uiset::text(m_pAchievementPopupReward.get(), look.count);
    if (m_pAchievementPopupIcon2)
        m_pAchievementPopupIcon2->setTexture(Utils::getTexture2DByIconID(kAchievementIcon));
    if (m_bar.bar)
        m_bar.bar->setPercentage(look.percentage);
    // Wearing a title needs both a title and a completed achievement, so the button appears only
    // when the two hold together.
    show(m_pAchievementPopupBtn1.get(), !look.title.empty() && look.complete);
}

void UIAchievementPopup::onClickButtonCallBack_AchievementPopupCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Only hides the popup; it stays in the tree and intView can fill it again.
    setIsClickAndVisible(false, true);
}

void UIAchievementPopup::onClickButtonCallBack_AchievementPopupBtn1(engine::Ref*, engine::ControlEvent) {
    if (m_pLogic)
        m_pLogic->wearFromPopup(m_item.m_nAchieveID);
}

// ---- the notice -------------------------------------------------------------

const UILayoutMembers<UIAchievementNew>& UIAchievementNew::layoutMembers() {
    using W = UIAchievementNew;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pSkillGuideBtn>("SkillGuideBtn"),
        uiMember<&W::m_pnewAchievement>("newAchievement"),
        uiMember<&W::m_pAchievementNewIcon>("AchievementNewIcon"),
        uiMember<&W::m_pnewAchievementName>("newAchievementName"),
        uiMember<&W::m_pAchievementTitle>("AchievementTitle"),
        uiMember<&W::m_pAchievementNewUseBtn>("AchievementNewUseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIAchievementNew>& UIAchievementNew::layoutButtons() {
    static const UILayoutButtons<UIAchievementNew> rows = {
        UI_BUTTON(UIAchievementNew, SkillGuideBtn),
        UI_BUTTON(UIAchievementNew, AchievementNewUseBtn),
    };
    return rows;
}

// Fills the notice for one achievement and starts its timed closing. It may be called again while
// the notice is still up.
void UIAchievementNew::initView(int achieveId) {
    m_nAchieveID = achieveId;
    // Only the id is filled in, since the notice uses just the name and the title, and neither
    // depends on progress.
    Packets::CAchieveItem item;
    item.m_nAchieveID = achieveId;
    const AchievementLook look = AchievementLook::of(item);
    uiset::text(m_pnewAchievementName.get(), look.name);
    uiset::text(m_pAchievementTitle.get(), look.title);
    if (m_pAchievementNewIcon)
        m_pAchievementNewIcon->setTexture(Utils::getTexture2DByIconID(kAchievementIcon));
    if (m_pAchievementNewUseBtn) {
        // An achievement without a title offers nothing to use, so the button is both hidden and
        // disabled.
        m_pAchievementNewUseBtn->setEnabled(!look.title.empty());
        m_pAchievementNewUseBtn->setVisible(!look.title.empty());
    }
    // Drops the timer of an earlier notice, which would otherwise close this one before its full
    // time.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(kShownSeconds),
                                       engine::CallFunc::create(this, &UIAchievementNew::close)));
}

void UIAchievementNew::close() {
    setIsClickAndVisible(false, true);
}

void UIAchievementNew::onClickButtonCallBack_SkillGuideBtn(engine::Ref*, engine::ControlEvent) {
    close();
}

void UIAchievementNew::onClickButtonCallBack_AchievementNewUseBtn(engine::Ref*, engine::ControlEvent) {
    Packets::CGOpenDesignation request;
    // Takes the id stored by initView. The request goes straight to the server without passing
    // through the logic, and the notice closes without waiting for an answer.
    request.m_nAchieveID = m_nAchieveID;
    SocketOutputStream::SendPacket(&request);
    close();
}
