/*
 * Fills the pieces shown in the assistant's lists: a first-page row, a need row with stars, and a
 * block that stacks first-page rows under a header. A block takes its rows through addItem, and
 * updateContentPosition then sizes the block around them, so it must be called again after rows
 * are added. A need row only stores its star count in setLogicData; playStarAnimation, which
 * UIAssistant::updateScrollView calls for the rows of a page, turns the count into a visible
 * group. Both kinds of row hand a button press to pressed() and a countdown to setCountdown().
 */
#include "manager/ui/uimain/Assistant/UIAssistantContent.h"

#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "engine/graphics/LabelProtocol.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/actions/Actions.h"
#include "manager/ui/CCBLoader.h"

UI_LAYOUT_CREATE(UIAssistantContentList)
UI_LAYOUT_CREATE(UIAssistantContentList01)
UI_LAYOUT_CREATE(UIAssistantContent)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Assistant/UIAssistantContent";
// The go button's title once a row is ready.
constexpr int kReadyText = 3098;
// Equal to UIAssistant::kPageSeconds, the time setViewPage gives to the page scroll; changing one
// alone parts the two.
constexpr float kStarDelay = 0.5f;
// The countdown kind and the kind of a need row without a button.
constexpr int kCountdownKind = 3;
constexpr int kNoButtonKind = 5;

int wholeHeight(const engine::Node* node) {
    return static_cast<int>(node->getContentSize().height);
}

} // namespace

void writeAssistantTime(engine::LabelTTF* label, int seconds) {
    if (label)
        label->setString(Utils::getTimeStr(seconds));
}

void titleAssistantReady(CustomSpriteButton* button) {
    if (!button)
        return;
    // The title is reached through the text interface, so a button whose title is missing or of
    // another kind is left as it is.
    if (auto* title = dynamic_cast<engine::LabelProtocol*>(button->getTitleLabel()))
        title->setString(Language::GetText(kReadyText));
}

// -- first-page row

const UILayoutMembers<UIAssistantContentList>& UIAssistantContentList::layoutMembers() {
    using W = UIAssistantContentList;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pName>("UIAssistantContentListTxt01"),
        uiMember<&W::m_pTime>("UIAssistantContentListTime"),
        uiMember<&W::m_pNumber01>("UIAssistantContentListNumber01"),
        uiMember<&W::m_pNumber02>("UIAssistantContentListNumber02"),
        uiMember<&W::m_pGo>("UIAssistantContentListBtn01"),
        uiMember<&W::m_pTips>("UIAssistantContentListTips"),
    };
    return rows;
}

const UILayoutButtons<UIAssistantContentList>& UIAssistantContentList::layoutButtons() {
    static const UILayoutButtons<UIAssistantContentList> rows = {
        UI_BUTTON(UIAssistantContentList, UIAssistantContentListBtn01),
    };
    return rows;
}

void UIAssistantContentList::onClickButtonCallBack_UIAssistantContentListBtn01(engine::Ref*,
                                                                               engine::ControlEvent) {
    pressed();
}

void UIAssistantContentList::setLogicData(int kind, int value) {
    if (kind == kCountdownKind)
        setCountdown(value);
}

// HelperProA shows the first number and the go button, HelperProB the first number and the tips,
// HelperProC only the second number. Any other type hides all four nodes.
void UIAssistantContentList::setVisibleByType(int type) {
    setShown(m_pNumber01.get(), type == HelperProA || type == HelperProB);
    setShown(m_pNumber02.get(), type == HelperProC);
    setShown(m_pGo.get(), type == HelperProA);
    setShown(m_pTips.get(), type == HelperProB);
}

// -- need row

const UILayoutMembers<UIAssistantContentList01>& UIAssistantContentList01::layoutMembers() {
    using W = UIAssistantContentList01;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pIcon>("UIAssistantContentList01Icon"),
        uiMember<&W::m_pIconFlag>("UIAssistantContentList01IconFlag"),
        uiElement<&W::m_arrText, 0>("UIAssistantContentList01Txt01"),
        uiElement<&W::m_arrText, 1>("UIAssistantContentList01Txt02"),
        uiMember<&W::m_pTime>("UIAssistantContentList01Time"),
        uiMember<&W::m_pGo>("UIAssistantContentList01Btn01"),
        uiElement<&W::m_arrGroups, 0>("UIAssistantContentList01Node01"),
        uiElement<&W::m_arrGroups, 1>("UIAssistantContentList01Node02"),
        uiElement<&W::m_arrGroups, 2>("UIAssistantContentList01Node03"),
        uiElement<&W::m_arrGroups, 3>("UIAssistantContentList01Node04"),
        uiElement<&W::m_arrGroups, 4>("UIAssistantContentList01Node05"),
    };
    return rows;
}

const UILayoutButtons<UIAssistantContentList01>& UIAssistantContentList01::layoutButtons() {
    static const UILayoutButtons<UIAssistantContentList01> rows = {
        UI_BUTTON(UIAssistantContentList01, UIAssistantContentList01Btn01),
    };
    return rows;
}

void UIAssistantContentList01::onClickButtonCallBack_UIAssistantContentList01Btn01(engine::Ref*,
                                                                                   engine::ControlEvent) {
    pressed();
}

void UIAssistantContentList01::setLogicData(int kind, int value, int stars, int done) {
    m_nStars = stars;
    // Shown first, so that a row once filled with kind 5 gets its button back when it is filled
    // again with another kind.
    setShown(m_pGo.get(), true);
    if (kind == kCountdownKind)
        setCountdown(value);
    else if (kind == kNoButtonKind)
        setShown(m_pGo.get(), false);
    // A done of 0 or less shows the flag, 1 or more hides it.
    setShown(m_pIconFlag.get(), done <= 0);
}

// The groups run against the count: with five groups, 2 stars show group 5 + 1 - 2 = 4. A count
// outside 1 to kStarGroups hides them all.
void UIAssistantContentList01::setStarVisible(int stars) {
    // One star shows the last group, five the first.
    for (int group = 1; group <= kStarGroups; ++group)
        setShown(getStarGroup(group), stars >= 1 && stars <= kStarGroups && group == kStarGroups + 1 - stars);
}

void UIAssistantContentList01::playStarAnimation() {
    setStarVisible(m_nStars);
    // Drops a start still waiting from an earlier call, so quick repeats do not play the sequence
    // twice. It also ends any other action running on the row.
    stopAllActions();
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kStarDelay),
                                 engine::CallFunc::create(this, &UIAssistantContentList01::playStarAni)));
}

void UIAssistantContentList01::playStarAni() {
    if (auto* animation = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject()))
        animation->runSequenceNamed(kStarSequence);
}

// -- block

const UILayoutMembers<UIAssistantContent>& UIAssistantContent::layoutMembers() {
    using W = UIAssistantContent;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pTitle>("UIAssistantContentTxt01"),
        uiMember<&W::m_pNumber>("UIAssistantContentNumber"),
        uiMember<&W::m_pHeader>("UIAssistantContentNode"),
        uiMember<&W::m_pItems>("UIItemNode"),
    };
    return rows;
}

const UILayoutButtons<UIAssistantContent>& UIAssistantContent::layoutButtons() {
    static const UILayoutButtons<UIAssistantContent> rows = {};
    return rows;
}

// Gives back the new row for the caller to fill, or null when the block has no item node or the
// row's layout did not load.
UIAssistantContentList* UIAssistantContent::addItem(int index, HelperProType type) {
    if (!m_pItems)
        return nullptr;
    auto* row = dynamic_cast<UIAssistantContentList*>(
        CCBLoader::GetMe()->GetNode(UIAssistantContentList::kLayoutPath, this));
    if (!row) {
        MyAssert(kSource, __LINE__, "addItem", "row", "%s did not load", UIAssistantContentList::kLayoutPath);
        return nullptr;
    }
    row->setVisibleByType(type);
    // updateItemNode measures the child tagged 0, so one row of the block needs index 0.
    row->setTag(index);
    m_pItems->addChild(row);
    return row;
}

void UIAssistantContent::updateItemNode() {
    if (!m_pItems || m_pItems->getChildrenCount() == 0)
        return;
    const engine::Node* first = m_pItems->getChildByTag(0);
    // Row 0 stands for all rows, with the fraction of its height cut off, so the rows are expected
    // to be equally high. Three rows of 60 give 180, and the loop below sets them at 120, 60 and
    // 0. Without a child tagged 0 the total is 0.
    const int rowHeight = first ? wholeHeight(first) : 0;
    const int height = rowHeight * static_cast<int>(m_pItems->getChildrenCount());
    m_pItems->setContentSize(engine::Size(m_pItems->getContentSize().width, static_cast<float>(height)));
    float y = static_cast<float>(height);
    for (engine::Ref* object : m_pItems->getChildren()->data()) {
        auto* row = static_cast<engine::Node*>(object);
        y -= row->getContentSize().height;
        row->setPosition(engine::Point(0, y));
    }
}

void UIAssistantContent::updateContentPosition() {
    // Has to come first, as the sums below read the item node's new height.
    updateItemNode();
    if (!m_pItems || !m_pHeader)
        return;
    const float rows = m_pItems->getContentSize().height;
    const float height = rows + m_pHeader->getContentSize().height;
    // The block's own size is what a list holding it reads in UIAssistant::updateScrollViewPos, so
    // it must be set before that runs. With rows 180 high and a header of 40 the block is 220
    // high; the header is set at 220 and the rows at 180, each the top of its span.
    setContentSize(engine::Size(m_pItems->getContentSize().width, height));
    m_pHeader->setPosition(engine::Point(0, height));
    m_pItems->setPosition(engine::Point(0, rows));
}
