/*
 * Binds the limited-time activity window, its scroll pane and the list entry with four cells and a
 * button, and lays out the pane. The pane's setTactivityText estimates how many lines the
 * description takes, and updateLayout turns that count into sizes and positions, so the text has
 * to be set first. From the top, the pane holds the header, the description, node 3 and node 4
 * with its rows. A list entry reports its button to the target and callback given in initView.
 */
#include "manager/ui/uimain/Activity/UILimitedTimeActivity.h"

#include <algorithm>
#include <vector>

#include "common/utils/Utils.h"
#include "engine/base/Array.h"
#include "manager/ui/uimain/Activity/UITimeActivityLogic.h"

UI_LAYOUT_CREATE(UILimitedTimeActivity)
UI_LAYOUT_CREATE(UILimitedTimeActivityScroll)
UI_LAYOUT_CREATE(CustomTimeActivity)

UILimitedTimeActivity::~UILimitedTimeActivity() {
    // Tells the logic that this window is going, so that it does not keep a pointer to a destroyed
    // window.
    if (m_pLogic)
        m_pLogic->forgetWindow(this);
}

const UILayoutMembers<UILimitedTimeActivity>& UILimitedTimeActivity::layoutMembers() {
    using W = UILimitedTimeActivity;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUILimitedTimeActivityBtn>("UILimitedTimeActivityBtn"),
        uiMember<&W::m_pUIScrollLimitedTimeActivity01>("UIScrollLimitedTimeActivity01"),
        uiMember<&W::m_pUIScrollLimitedTimeActivity02>("UIScrollLimitedTimeActivity02"),
        uiMember<&W::m_pUIScrollLimitedTimeActivityDescribe>("UIScrollLimitedTimeActivityDescribe"),
    };
    return rows;
}

const UILayoutButtons<UILimitedTimeActivity>& UILimitedTimeActivity::layoutButtons() {
    static const UILayoutButtons<UILimitedTimeActivity> rows = {
        UI_BUTTON(UILimitedTimeActivity, UILimitedTimeActivityBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UILimitedTimeActivity, UILimitedTimeActivityBtn)

const UILayoutMembers<UILimitedTimeActivityScroll>& UILimitedTimeActivityScroll::layoutMembers() {
    using W = UILimitedTimeActivityScroll;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pLimitedTimeScrollNode1>("LimitedTimeScrollNode1"),
        uiMember<&W::m_pLimitedTimeScrollNode1Time>("LimitedTimeScrollNode1Time"),
        uiMember<&W::m_pLimitedTimeScrollNode1Describe>("LimitedTimeScrollNode1Describe"),
        uiMember<&W::m_pLimitedTimeScrollNode2>("LimitedTimeScrollNode2"),
        uiMember<&W::m_pLimitedTimeScrollNode3>("LimitedTimeScrollNode3"),
        uiMember<&W::m_pLimitedTimeScrollNode4>("LimitedTimeScrollNode4"),
    };
    return rows;
}

const UILayoutButtons<UILimitedTimeActivityScroll>& UILimitedTimeActivityScroll::layoutButtons() {
    // The pane has no buttons of its own, so the table stays empty.
    static const UILayoutButtons<UILimitedTimeActivityScroll> rows;
    return rows;
}

void UILimitedTimeActivityScroll::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (engine::LabelTTF* text = m_pLimitedTimeScrollNode1Describe.get()) {
        const float size = text->getFontSize();
        // Starts the label one line high and 30 font sizes wide: a font size of 20 gives 600 by
        // 25. setTactivityText later keeps the width and changes the height.
        text->setDimensions(engine::Size(size * 30, size + 5));
    }
}

float UILimitedTimeActivityScroll::lineHeight() const {
    // Without the label the result is 0, so the description takes no room in the layout.
    return m_pLimitedTimeScrollNode1Describe ? m_pLimitedTimeScrollNode1Describe->getFontSize() + 5 : 0.0f;
}

void UILimitedTimeActivityScroll::setTactivityText(const std::string& text) {
    std::vector<std::string> pieces;
    Utils::split(text, "\n", pieces);
    int lines = static_cast<int>(pieces.size());
    // Each piece counts as one line, plus one for every full kBytesPerLine bytes. Two pieces, one
    // of 2.5 times that length and one short, give 2 + 2 + 0 = 4 lines. The length is in bytes, so
    // UTF-8 characters of several bytes count more than once.
    for (const std::string& piece : pieces)
        lines += static_cast<int>(piece.size()) / kBytesPerLine;
    m_nLineCount = lines;
    if (engine::LabelTTF* label = m_pLimitedTimeScrollNode1Describe.get()) {
        label->setString(text);
        // The pane makes room for every counted line; a label one line high
        // would cut off all lines after the first.
        label->setDimensions(engine::Size(label->getDimensions().width,
                                          lineHeight() * static_cast<float>(std::max(1, lines))));
    }
}

void UILimitedTimeActivityScroll::updateSize() {
    engine::Node* header = m_pLimitedTimeScrollNode1.get();
    engine::Node* above = m_pLimitedTimeScrollNode3.get();
    engine::Node* rows = m_pLimitedTimeScrollNode4.get();
    if (!header || !above || !rows)
        return;
    const engine::Size top = header->getContentSize();
    const float lower = above->getContentSize().height + rows->getContentSize().height;
    // The total is header, description and the lower block of nodes 3 and 4. With a header of 40,
    // four lines of 25, and nodes of 30 and 200, it is 40 + 100 + 230 = 370, and node 2 gets the
    // 230.
    setContentSize(engine::Size(top.width, top.height + lineHeight() * m_nLineCount + lower));
    if (m_pLimitedTimeScrollNode2)
        m_pLimitedTimeScrollNode2->setContentSize(engine::Size(above->getContentSize().width, lower));
}

void UILimitedTimeActivityScroll::updatePosition() {
    engine::Node* rows = m_pLimitedTimeScrollNode4.get();
    if (!rows || !rows->getChildren())
        return;
    // Stacks the children downwards from the top edge in their array order, each y being a child's
    // lower edge. In a node 200 high, two children of 80 land at 120 and 40. The node's height
    // must already be set, since it is not worked out from the children.
    float y = rows->getContentSize().height;
    engine::Array* children = rows->getChildren();
    for (std::size_t i = 0; i < children->count(); ++i) {
        auto* child = static_cast<engine::Node*>(children->objectAtIndex(i));
        y -= child->getContentSize().height;
        child->setPositionY(y);
    }
}

void UILimitedTimeActivityScroll::updateLayout() {
    // Has to run before the positions below, which read the height it gives node 2.
    updateSize();
    updatePosition();
    engine::Node* rows = m_pLimitedTimeScrollNode4.get();
    const float rowsHeight = rows ? rows->getContentSize().height : 0.0f;
    if (rows)
        rows->setPositionY(0);
    if (m_pLimitedTimeScrollNode3)
        m_pLimitedTimeScrollNode3->setPositionY(rowsHeight);
    float blockHeight = 0;
    if (m_pLimitedTimeScrollNode2) {
        m_pLimitedTimeScrollNode2->setPositionY(0);
        blockHeight = m_pLimitedTimeScrollNode2->getContentSize().height;
    }
    // The description is placed by its middle, half its height above the lower block. With a block
    // of 230 and four lines of 25, the label sits at 230 + 50 = 280 and the header at 330.
    const float half = lineHeight() * m_nLineCount * 0.5f;
    if (m_pLimitedTimeScrollNode1Describe)
        m_pLimitedTimeScrollNode1Describe->setPositionY(blockHeight + half);
    if (m_pLimitedTimeScrollNode1)
        m_pLimitedTimeScrollNode1->setPositionY(blockHeight + half + half);
}

const UILayoutMembers<CustomTimeActivity>& CustomTimeActivity::layoutMembers() {
    using W = CustomTimeActivity;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUILTActivityList01Txt01>("UILTActivityList01Txt01"),
        uiElement<&W::m_arrCells, 0>("UILTList01Item01"),
        uiElement<&W::m_arrCells, 1>("UILTList01Item02"),
        uiElement<&W::m_arrCells, 2>("UILTList01Item03"),
        uiElement<&W::m_arrCells, 3>("UILTList01Item04"),
        uiMember<&W::m_pUILimitedTimeActivityList01Btn01>("UILimitedTimeActivityList01Btn01"),
        uiMember<&W::m_pCustomTimeActivityPic>("CustomTimeActivityPic"),
        uiMember<&W::m_pCTANode01>("CTANode01"),
    };
    return rows;
}

// The layout spells this selector with a blank.
const UILayoutButtons<CustomTimeActivity>& CustomTimeActivity::layoutButtons() {
    static const UILayoutButtons<CustomTimeActivity> rows = {UI_BUTTON_SELECTOR(
        CustomTimeActivity, UILimitedTimeActivityList01Btn01, "onClick UILimitedTimeActivityList01Btn01:")};
    return rows;
}

void CustomTimeActivity::initView(engine::Ref* target, Callback callback, engine::Ref* userObject) {
    m_pTarget = target;
    m_pCallback = callback;
    m_pUserData = userObject;
}

void CustomTimeActivity::setTactivityText(const std::string& text, int state) {
    if (m_pUILTActivityList01Txt01)
        m_pUILTActivityList01Txt01->setString(text);
    // State 0 shows the button disabled and state 1 shows it enabled. Any other state hides it and
    // shows the picture in its place.
    const bool open = state == 0 || state == 1;
    if (m_pUILimitedTimeActivityList01Btn01) {
        m_pUILimitedTimeActivityList01Btn01->setVisible(open);
        if (open)
            m_pUILimitedTimeActivityList01Btn01->setEnabled(state == 1);
    }
    if (m_pCustomTimeActivityPic)
        m_pCustomTimeActivityPic->setVisible(!open);
}

void CustomTimeActivity::onClickButtonCallBack_UILimitedTimeActivityList01Btn01(engine::Ref*,
                                                                                engine::ControlEvent) {
    // A press does nothing until initView has supplied both target and callback; the callback
    // receives the user object stored with them.
    if (m_pTarget && m_pCallback)
        (m_pTarget->*m_pCallback)(m_pUserData.get());
}
