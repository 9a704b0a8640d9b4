/*
 * Builds and wires an equipment forge window: the shell with its tabs, four pages, and the tables
 * that bind layout nodes and buttons to class members. A window starts in createShop, which loads
 * the layout, so onNodeLoaded has finished its node work before a controller exists. The
 * controller is then created, linked to the window and to each bound page, and only after that
 * asked to fill the view. From there a press travels from a page or tab to the controller, which
 * draws back through the bound nodes. The window holds the controller while the pages keep a plain
 * pointer, so they depend on the window's hold.
 */
#include "manager/ui/uimain/equipstrengthen/old/UIEquipStrength.h"

#include "common/utils/Utils.h"
#include "engine/base/Value.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"

UI_LAYOUT_CREATE(UIEquipStrengthLayer1)
UI_LAYOUT_CREATE(UIEquipStrengthLayer2)
UI_LAYOUT_CREATE(UIEquipStrengthLayer3)
UI_LAYOUT_CREATE(UIEquipStrengthLayer4)
UI_LAYOUT_CREATE(UIEquipStrength)

namespace {
// Both are looked up as sprite frame names, not opened as image files. The unticked frame goes
// first into CheckButton::create and the ticked one second.
constexpr const char* kUnticked = "ui_CommonSelecticon01.png";
constexpr const char* kTicked = "ui_CommonSelecticon02.png";
} // namespace

// A page's press goes to the controller's handler of the same name.
#define OLD_FORGE_PAGE_BUTTON(Window, Name)                                                                  \
    void Window::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event) {             \
        if (m_pEquipStrengLogic)                                                                             \
            m_pEquipStrengLogic->onClickButtonCallBack_##Name(sender, event);                                \
    }

// The body lives in this source, so only pages whose onNodeLoaded is compiled here can use it. A
// frame that already exists makes a repeated load do nothing; without an icon no frame is made,
// and getQualityFrame stays null.
template <class W> void UIOldForgePage<W>::addQualityFrame(engine::Sprite* icon) {
    if (m_pQualityFrame || !icon)
        return;
    m_pQualityFrame = EffectEquipColor::createEffectEquipColor();
    if (!m_pQualityFrame)
        return;
    // A position is relative to the parent, and the frame becomes a child of the page. The two
    // line up as long as the icon's parent shares the page's coordinates.
    m_pQualityFrame->setPosition(icon->getPosition());
    m_pQualityFrame->setAnchorPoint(icon->getAnchorPoint());
    // Hidden until some code shows it through getQualityFrame, so a freshly loaded page with no
    // equipment drawn has no frame.
    m_pQualityFrame->setVisible(false);
    this->addChild(m_pQualityFrame.get());
}

// Returns null when there is no layout button or the check button can't be made; in both cases the
// page is left as it was, with the layout button still in place. The caller stores the result and
// uses a non-null one as the sign that the swap is done.
template <class W>
CheckButton* UIOldForgePage<W>::replaceByCheckButton(CCSpriteButton* button,
                                                     void (W::*press)(engine::Ref*, engine::ControlEvent)) {
    if (!button)
        return nullptr;
    CheckButton* check =
        CheckButton::create(engine::Sprite::createWithSpriteFrameName(kUnticked),
                            engine::Sprite::createWithSpriteFrameName(kTicked), engine::String::create(""));
    if (!check)
        return nullptr;
    // Only the position is carried over. Anchor point, scale and drawing order are whatever the
    // new check button starts with.
    check->setPosition(button->getPosition());
    // The target is cast to the page's own class because `press` is a member of W, not of this
    // base template.
    check->addTargetWithActionForControlEvents(static_cast<W*>(this), engine::controlSelector(press),
                                               engine::kControlEventTouchUpInside);
    this->addChild(check);
    // Comes after the position has been read. The page's member still refers to the removed
    // button, so a non-null button member does not mean that the button is on screen; code that
    // draws the state must use the check button.
    button->removeFromParent();
    return check;
}

// --- page 1 ---

const UILayoutMembers<UIEquipStrengthLayer1>& UIEquipStrengthLayer1::layoutMembers() {
    using W = UIEquipStrengthLayer1;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Each string must match a node name in the layout exactly, which the compiler can't
    // check; a renamed node shows up only when the page loads.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pESL1Icon1>("ESL1Icon1"),         uiMember<&W::m_pESL1Btn1>("ESL1Btn1"),
        uiMember<&W::m_pESL1Icon2>("ESL1Icon2"),         uiMember<&W::m_pESL1Btn2>("ESL1Btn2"),
        uiMember<&W::m_pESL1Icon3>("ESL1Icon3"),         uiMember<&W::m_pESL1Btn3>("ESL1Btn3"),
        uiMember<&W::m_pESL1Btn4>("ESL1Btn4"),           uiMember<&W::m_pESL1Label1>("ESL1Label1"),
        uiMember<&W::m_pESL1Label2>("ESL1Label2"),       uiMember<&W::m_pESL1Label3>("ESL1Label3"),
        uiMember<&W::m_pESL1Label4>("ESL1Label4"),       uiMember<&W::m_pESL1Label5>("ESL1Label5"),
        uiMember<&W::m_pESL1Label6>("ESL1Label6"),       uiMember<&W::m_pESL1Btn5>("ESL1Btn5"),
        uiMember<&W::m_pESL1Inputbox>("ESL1Inputbox"),   uiMember<&W::m_pESL1NumLabel1>("ESL1NumLabel1"),
        uiMember<&W::m_pESL1NumLabel2>("ESL1NumLabel2"),
    };
    return rows;
}

const UILayoutButtons<UIEquipStrengthLayer1>& UIEquipStrengthLayer1::layoutButtons() {
    using W = UIEquipStrengthLayer1;
    // The ESL1Btn5 row concerns the layout button. The check button that takes its place is wired
    // separately in onNodeLoaded, to the same handler.
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, ESL1Btn1), UI_BUTTON(W, ESL1Btn2),
                                            UI_BUTTON(W, ESL1Btn3), UI_BUTTON(W, ESL1Btn4),
                                            UI_BUTTON(W, ESL1Btn5)};
    return rows;
}

// Finishes what the layout can't express: hides the input box, swaps button 5 for a check button,
// puts a countdown where label 3 stands and adds the quality frame. The created nodes are each
// guarded by their member, so running it again adds no second copy.
void UIEquipStrengthLayer1::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    uilayout::reportUnboundMembers(*this);
    if (m_pESL1Inputbox) {
        m_pESL1Inputbox->setVisible(false);
        // Makes this page the receiver of editBoxReturn; without it the end of an input would not
        // reach the controller.
        m_pESL1Inputbox->setDelegate(this);
    }
    if (!m_pLuckCheck)
        m_pLuckCheck =
            replaceByCheckButton(m_pESL1Btn5.get(), &UIEquipStrengthLayer1::onClickButtonCallBack_ESL1Btn5);
    // Label 3 serves as a template: the countdown copies its font, size, position and colour, and
    // then the label is hidden so that the two don't overlap. Text meant to be seen there belongs
    // in m_pCountdown.
    if (!m_pCountdown && m_pESL1Label3) {
        engine::LabelTTF* place = m_pESL1Label3.get();
        m_pCountdown = CustomTime::create(0, place->getFontName(), place->getFontSize(), TimeUIType_Default);
        if (m_pCountdown) {
            m_pCountdown->setPosition(place->getPosition());
            m_pCountdown->setColor(place->getColor());
            // Anchored at the middle of the left edge instead of with the label's own anchor, so
            // the text grows to the right as it changes. At x = 200, a text 100 wide covers 200 to
            // 300 and one 120 wide covers 200 to 320; the start doesn't move.
            m_pCountdown->setAnchorPoint(engine::Point(0, 0.5f));
            addChild(m_pCountdown.get());
        }
        place->setVisible(false);
    }
    addQualityFrame(m_pESL1Icon1.get());
}

// The edit box is not passed on, so the controller has to read the input from the page's
// m_pESL1Inputbox. An input that ends before a controller is set is ignored.
void UIEquipStrengthLayer1::editBoxReturn(engine::EditBox* /*editBox*/) {
    if (m_pEquipStrengLogic)
        m_pEquipStrengLogic->onESL1EditBoxReturn();
}

// A further button needs four matching parts: the UI_BUTTON_HANDLER line in the class, a way to be
// pressed (a layoutButtons row or a check button), a line here, and a controller method of the
// same name.
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer1, ESL1Btn1)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer1, ESL1Btn2)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer1, ESL1Btn3)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer1, ESL1Btn4)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer1, ESL1Btn5)

// --- page 2 ---

const UILayoutMembers<UIEquipStrengthLayer2>& UIEquipStrengthLayer2::layoutMembers() {
    using W = UIEquipStrengthLayer2;
    // Array index i takes label 2i+1 as the name and label 2i+2 as the value: index 2, the third
    // line, gets labels 5 and 6. The rows list all names first and then all values, so the label
    // numbers jump by two.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pESL2Icon1>("ESL2Icon1"),
        uiMember<&W::m_pESL2Btn1>("ESL2Btn1"),
        uiMember<&W::m_pESL2Icon2>("ESL2Icon2"),
        uiMember<&W::m_pESL2Btn2>("ESL2Btn2"),
        uiMember<&W::m_pESL2Btn3>("ESL2Btn3"),
        uiMember<&W::m_pESL2Label1>("ESL2Label1"),
        uiElement<&W::m_arrNames, 0>("ESL2AttributeLabel1"),
        uiElement<&W::m_arrNames, 1>("ESL2AttributeLabel3"),
        uiElement<&W::m_arrNames, 2>("ESL2AttributeLabel5"),
        uiElement<&W::m_arrNames, 3>("ESL2AttributeLabel7"),
        uiElement<&W::m_arrValues, 0>("ESL2AttributeLabel2"),
        uiElement<&W::m_arrValues, 1>("ESL2AttributeLabel4"),
        uiElement<&W::m_arrValues, 2>("ESL2AttributeLabel6"),
        uiElement<&W::m_arrValues, 3>("ESL2AttributeLabel8"),
        uiMember<&W::m_pESL2Label2>("ESL2Label2"),
        uiMember<&W::m_pESL2Label3>("ESL2Label3"),
        uiMember<&W::m_pESL2NumLabel1>("ESL2NumLabel1"),
    };
    return rows;
}

const UILayoutButtons<UIEquipStrengthLayer2>& UIEquipStrengthLayer2::layoutButtons() {
    using W = UIEquipStrengthLayer2;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, ESL2Btn1), UI_BUTTON(W, ESL2Btn2),
                                            UI_BUTTON(W, ESL2Btn3)};
    return rows;
}

void UIEquipStrengthLayer2::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    uilayout::reportUnboundMembers(*this);
    addQualityFrame(m_pESL2Icon1.get());
}

OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer2, ESL2Btn1)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer2, ESL2Btn2)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer2, ESL2Btn3)

// --- page 3 ---

const UILayoutMembers<UIEquipStrengthLayer3>& UIEquipStrengthLayer3::layoutMembers() {
    using W = UIEquipStrengthLayer3;
    // The numbering follows page 2, and the suffix b adds two more labels per line: the companion
    // sits beside the name and the third number beside the value. Index 1 therefore takes labels
    // 3, 4, 3b and 4b. Lock index k is button k+4, so index 2 is ESL3Btn6.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pESL3Icon1>("ESL3Icon1"),
        uiMember<&W::m_pESL3Btn1>("ESL3Btn1"),
        uiMember<&W::m_pESL3Icon2>("ESL3Icon2"),
        uiMember<&W::m_pESL3Btn2>("ESL3Btn2"),
        uiMember<&W::m_pESL3Btn3>("ESL3Btn3"),
        uiMember<&W::m_pESL3Label1>("ESL3Label1"),
        uiElement<&W::m_arrNames, 0>("ESL3AttributeLabel1"),
        uiElement<&W::m_arrNames, 1>("ESL3AttributeLabel3"),
        uiElement<&W::m_arrNames, 2>("ESL3AttributeLabel5"),
        uiElement<&W::m_arrNames, 3>("ESL3AttributeLabel7"),
        uiElement<&W::m_arrValues, 0>("ESL3AttributeLabel2"),
        uiElement<&W::m_arrValues, 1>("ESL3AttributeLabel4"),
        uiElement<&W::m_arrValues, 2>("ESL3AttributeLabel6"),
        uiElement<&W::m_arrValues, 3>("ESL3AttributeLabel8"),
        uiElement<&W::m_arrCompanions, 0>("ESL3AttributeLabel1b"),
        uiElement<&W::m_arrCompanions, 1>("ESL3AttributeLabel3b"),
        uiElement<&W::m_arrCompanions, 2>("ESL3AttributeLabel5b"),
        uiElement<&W::m_arrCompanions, 3>("ESL3AttributeLabel7b"),
        uiElement<&W::m_arrThirds, 0>("ESL3AttributeLabel2b"),
        uiElement<&W::m_arrThirds, 1>("ESL3AttributeLabel4b"),
        uiElement<&W::m_arrThirds, 2>("ESL3AttributeLabel6b"),
        uiElement<&W::m_arrThirds, 3>("ESL3AttributeLabel8b"),
        uiMember<&W::m_pESL3Label2>("ESL3Label2"),
        uiMember<&W::m_pESL3Label3>("ESL3Label3"),
        uiElement<&W::m_arrLockButtons, 0>("ESL3Btn4"),
        uiElement<&W::m_arrLockButtons, 1>("ESL3Btn5"),
        uiElement<&W::m_arrLockButtons, 2>("ESL3Btn6"),
        uiElement<&W::m_arrLockButtons, 3>("ESL3Btn7"),
        uiMember<&W::m_pESL3NumLabel1>("ESL3NumLabel1"),
    };
    return rows;
}

const UILayoutButtons<UIEquipStrengthLayer3>& UIEquipStrengthLayer3::layoutButtons() {
    using W = UIEquipStrengthLayer3;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, ESL3Btn1), UI_BUTTON(W, ESL3Btn2), UI_BUTTON(W, ESL3Btn3), UI_BUTTON(W, ESL3Btn4),
        UI_BUTTON(W, ESL3Btn5), UI_BUTTON(W, ESL3Btn6), UI_BUTTON(W, ESL3Btn7)};
    return rows;
}

void UIEquipStrengthLayer3::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    uilayout::reportUnboundMembers(*this);
    using W = UIEquipStrengthLayer3;
    // Must keep the order of the m_arrLockButtons rows, because the loop pairs them by index: k =
    // 3 joins ESL3Btn7 with the handler of ESL3Btn7. Two swapped entries would make the lock of
    // one line report as another line's.
    static constexpr void (W::*kPresses[kLines])(engine::Ref*, engine::ControlEvent) = {
        &W::onClickButtonCallBack_ESL3Btn4, &W::onClickButtonCallBack_ESL3Btn5,
        &W::onClickButtonCallBack_ESL3Btn6, &W::onClickButtonCallBack_ESL3Btn7};
    // The guard is per lock, so a lock that could not be made is tried again on another load while
    // the others stay as they are.
    for (int k = 0; k < kLines; ++k)
        if (!m_arrLocks[k])
            m_arrLocks[k] = replaceByCheckButton(m_arrLockButtons[k].get(), kPresses[k]);
    addQualityFrame(m_pESL3Icon1.get());
}

OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer3, ESL3Btn1)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer3, ESL3Btn2)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer3, ESL3Btn3)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer3, ESL3Btn4)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer3, ESL3Btn5)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer3, ESL3Btn6)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer3, ESL3Btn7)

// --- page 4 ---

const UILayoutMembers<UIEquipStrengthLayer4>& UIEquipStrengthLayer4::layoutMembers() {
    using W = UIEquipStrengthLayer4;
    // The number labels fill m_arrNumLabels from index 0, so ESL4NumLabel1 is element 0 and
    // ESL4NumLabel3 element 2.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pESL4Icon1>("ESL4Icon1"),
        uiMember<&W::m_pESL4Btn1>("ESL4Btn1"),
        uiMember<&W::m_pESL4Icon2>("ESL4Icon2"),
        uiMember<&W::m_pESL4Btn2>("ESL4Btn2"),
        uiMember<&W::m_pESL4Icon3>("ESL4Icon3"),
        uiMember<&W::m_pESL4Btn3>("ESL4Btn3"),
        uiMember<&W::m_pESL4Btn5>("ESL4Btn5"),
        uiMember<&W::m_pESL4Label1>("ESL4Label1"),
        uiMember<&W::m_pESL4Label2>("ESL4Label2"),
        uiMember<&W::m_pESL4Label3>("ESL4Label3"),
        uiMember<&W::m_pESL4Btn6>("ESL4Btn6"),
        uiMember<&W::m_pESL4Icon4>("ESL4Icon4"),
        uiMember<&W::m_pESL4Btn4>("ESL4Btn4"),
        uiMember<&W::m_pESL4Btn7>("ESL4Btn7"),
        uiElement<&W::m_arrNumLabels, 0>("ESL4NumLabel1"),
        uiElement<&W::m_arrNumLabels, 1>("ESL4NumLabel2"),
        uiElement<&W::m_arrNumLabels, 2>("ESL4NumLabel3"),
    };
    return rows;
}

const UILayoutButtons<UIEquipStrengthLayer4>& UIEquipStrengthLayer4::layoutButtons() {
    using W = UIEquipStrengthLayer4;
    // Buttons 6 and 7 have no row, since onNodeLoaded replaces them with check buttons that call
    // their handlers directly.
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, ESL4Btn1), UI_BUTTON(W, ESL4Btn2),
                                            UI_BUTTON(W, ESL4Btn3), UI_BUTTON(W, ESL4Btn4),
                                            UI_BUTTON(W, ESL4Btn5)};
    return rows;
}

void UIEquipStrengthLayer4::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    uilayout::reportUnboundMembers(*this);
    // Button 6 becomes m_pCheck1 and button 7 becomes m_pCheck2. The pairing matters because the
    // two checks stand for different goods.
    if (!m_pCheck1)
        m_pCheck1 =
            replaceByCheckButton(m_pESL4Btn6.get(), &UIEquipStrengthLayer4::onClickButtonCallBack_ESL4Btn6);
    if (!m_pCheck2)
        m_pCheck2 =
            replaceByCheckButton(m_pESL4Btn7.get(), &UIEquipStrengthLayer4::onClickButtonCallBack_ESL4Btn7);
    addQualityFrame(m_pESL4Icon1.get());
}

OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer4, ESL4Btn1)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer4, ESL4Btn2)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer4, ESL4Btn3)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer4, ESL4Btn4)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer4, ESL4Btn5)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer4, ESL4Btn6)
OLD_FORGE_PAGE_BUTTON(UIEquipStrengthLayer4, ESL4Btn7)

// --- the window ---

const UILayoutMembers<UIEquipStrength>& UIEquipStrength::layoutMembers() {
    using W = UIEquipStrength;
    // Tabs are stored from index 0 but numbered from 1 everywhere else; getTab does the
    // conversion. The four pages are nodes of this same layout, bound here with their own classes.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrTabs, 0>("EquipStrengthBtn1"),
        uiElement<&W::m_arrTabs, 1>("EquipStrengthBtn2"),
        uiElement<&W::m_arrTabs, 2>("EquipStrengthBtn3"),
        uiElement<&W::m_arrTabs, 3>("EquipStrengthBtn4"),
        uiMember<&W::m_pEquipStrengthCloseBtn>("EquipStrengthCloseBtn"),
        uiMember<&W::m_pEquipStrengthLayer1>("EquipStrengthLayer1"),
        uiMember<&W::m_pEquipStrengthLayer2>("EquipStrengthLayer2"),
        uiMember<&W::m_pEquipStrengthLayer3>("EquipStrengthLayer3"),
        uiMember<&W::m_pEquipStrengthLayer4>("EquipStrengthLayer4"),
        uiMember<&W::m_pParticle>("particle"),
    };
    return rows;
}

const UILayoutButtons<UIEquipStrength>& UIEquipStrength::layoutButtons() {
    using W = UIEquipStrength;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, EquipStrengthBtn1), UI_BUTTON(W, EquipStrengthBtn2),
                                            UI_BUTTON(W, EquipStrengthBtn3), UI_BUTTON(W, EquipStrengthBtn4),
                                            UI_BUTTON(W, EquipStrengthCloseBtn)};
    return rows;
}

// The controller keeps a pointer back to this window and may be held elsewhere too, so it is told
// to drop that pointer before the window is gone. The base class's m_pLogic is still usable in
// this body.
UIEquipStrength::~UIEquipStrength() {
    if (m_pLogic)
        m_pLogic->setUIEquipStrength(nullptr);
}

void UIEquipStrength::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    uilayout::reportUnboundMembers(*this);
    for (const auto& tab : m_arrTabs)
        Utils::setButtonLabelChangeVertical(tab.get());
}

// The order is fixed: load, link the controller, then initView, which needs a controller that
// already knows the window and its pages. If no controller could be created the window is still
// returned, but its tab and page presses do nothing.
UIEquipStrength* UIEquipStrength::createShop(engine::Ref* owner) {
    auto* window = dynamic_cast<UIEquipStrength*>(CCBLoader::GetMe()->GetNode(kLayoutFile, owner));
    if (!window)
        return nullptr;
    window->initEquipStrengLogic();
    if (window->m_pLogic)
        window->m_pLogic->initView();
    return window;
}

UIBaseLayer* UIEquipStrength::createHosted(UIMainLogic& hud) {
    return createShop(&hud);
}

// Calling it again replaces the controller with a new one; the setter then detaches the old one.
void UIEquipStrength::initEquipStrengLogic() {
    setUIEquipStrengLogic(UIEquipStrengLogic::create());
}

// Swaps the controller and keeps both directions of the link in step: the old one loses its
// window, the new one gains it, and each page that the layout supplied gets the new pointer.
void UIEquipStrength::setUIEquipStrengLogic(UIEquipStrengLogic* logic) {
    if (logic == m_pLogic)
        return;
    // Has to come before holdLogic, since afterwards m_pLogic no longer names the old controller
    // and that one would keep pointing at this window.
    if (m_pLogic)
        m_pLogic->setUIEquipStrength(nullptr);
    // This hold keeps the controller alive for the pages, which store only a plain pointer.
    holdLogic(logic);
    if (!logic)
        return;
    logic->setUIEquipStrength(this);
    if (m_pEquipStrengthLayer1)
        m_pEquipStrengthLayer1->setUIEquipStrengLogic(logic);
    if (m_pEquipStrengthLayer2)
        m_pEquipStrengthLayer2->setUIEquipStrengLogic(logic);
    if (m_pEquipStrengthLayer3)
        m_pEquipStrengthLayer3->setUIEquipStrengLogic(logic);
    if (m_pEquipStrengthLayer4)
        m_pEquipStrengthLayer4->setUIEquipStrengLogic(logic);
}

// The pages have four different classes and so are separate members; the switch maps a number to
// their common base. Null also comes back for a valid number whose page was not bound, so callers
// check the result.
UIBaseLayer* UIEquipStrength::getPage(int page) const {
    switch (page) {
    case 1:
        return m_pEquipStrengthLayer1.get();
    case 2:
        return m_pEquipStrengthLayer2.get();
    case 3:
        return m_pEquipStrengthLayer3.get();
    case 4:
        return m_pEquipStrengthLayer4.get();
    default:
        return nullptr;
    }
}

// Hides the pages but leaves the window and the enabled state of the tabs alone. It counts from 1
// up to and including kPages, so a further page needs both a higher kPages and its own case in
// getPage.
void UIEquipStrength::setAllViewClose() {
    for (int page = 1; page <= kPages; ++page)
        if (UIBaseLayer* layer = getPage(page))
            layer->setIsClickAndVisible(false, true);
}

// Enabling everything first means that the previously open tab need not be remembered. After a
// call with tab 2, tabs 1, 3 and 4 can be pressed and 2 can't; a null button leaves all of them
// enabled.
void UIEquipStrength::setBtnEnable(engine::ControlButton* button) {
    for (const auto& tab : m_arrTabs)
        if (tab)
            tab->setEnabled(true);
    if (button)
        button->setEnabled(false);
}

void UIEquipStrength::setIsClickAndVisible(bool visible, bool registerWithStack) {
    // Runs on every call that hides, even if the window is already hidden, and before the base
    // class changes the visibility. Showing the window leaves the pick untouched.
    if (!visible && m_pLogic)
        m_pLogic->dropPackagePick();
    UIBaseLayer::setIsClickAndVisible(visible, registerWithStack);
}

engine::ControlButton* UIEquipStrength::getTab(int tab) const {
    // Tab 1 is element 0 and tab 4 is element 3; 0 and 5 fail the range test and give null instead
    // of reading outside the array.
    return tab >= 1 && tab <= kPages ? m_arrTabs[tab - 1].get() : nullptr;
}

// The shared path of the four tab handlers. Without a controller it returns early, so a tab is not
// marked as open when nothing could open its page.
void UIEquipStrength::pressTab(int tab, void (UIEquipStrengLogic::*press)(engine::Ref*, engine::ControlEvent),
                               engine::Ref* sender, engine::ControlEvent event) {
    if (!m_pLogic)
        return;
    (m_pLogic->*press)(sender, event);
    // Comes after the controller's handler, so the tab state set here stands whatever the handler
    // did to the buttons.
    setBtnEnable(getTab(tab));
}

// The number and the handler must agree in each of these four methods: the handler decides what
// the controller does, while the number decides which tab is disabled.
void UIEquipStrength::onClickButtonCallBack_EquipStrengthBtn1(engine::Ref* sender,
                                                              engine::ControlEvent event) {
    pressTab(1, &UIEquipStrengLogic::onClickButtonCallBack_EquipStrengthBtn1, sender, event);
}
void UIEquipStrength::onClickButtonCallBack_EquipStrengthBtn2(engine::Ref* sender,
                                                              engine::ControlEvent event) {
    pressTab(2, &UIEquipStrengLogic::onClickButtonCallBack_EquipStrengthBtn2, sender, event);
}
void UIEquipStrength::onClickButtonCallBack_EquipStrengthBtn3(engine::Ref* sender,
                                                              engine::ControlEvent event) {
    pressTab(3, &UIEquipStrengLogic::onClickButtonCallBack_EquipStrengthBtn3, sender, event);
}
void UIEquipStrength::onClickButtonCallBack_EquipStrengthBtn4(engine::Ref* sender,
                                                              engine::ControlEvent event) {
    pressTab(4, &UIEquipStrengLogic::onClickButtonCallBack_EquipStrengthBtn4, sender, event);
}

UI_FORWARD_BUTTON(UIEquipStrength, EquipStrengthCloseBtn)
