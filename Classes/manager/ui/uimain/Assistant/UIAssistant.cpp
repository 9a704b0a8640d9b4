/*
 * Binds the assistant window to its layout, builds six page lists side by side in a horizontal
 * paged view and passes button presses on to the logic. onNodeLoaded sizes the view and then has
 * the pages built. updateScrollViewPos stacks whatever the lists hold at that moment, so it has to
 * run after they are filled. A press on a page button only reaches the logic through leftPressed;
 * the page itself changes when setViewPage is called. Pages and buttons count from 1, the arrays
 * behind them from 0.
 */
#include "manager/ui/uimain/Assistant/UIAssistant.h"

#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Assistant/UIAssistantContent.h"
#include "manager/ui/uimain/Assistant/UIAssistantLogic.h"

UI_LAYOUT_CREATE(UIAssistantScrollView)
UI_LAYOUT_CREATE(UIAssistant)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Assistant/UIAssistant";
// The first row of a page sits this far below the list's top.
constexpr float kListTopGap = 20.0f;

} // namespace

const UILayoutMembers<UIAssistantScrollView>& UIAssistantScrollView::layoutMembers() {
    using W = UIAssistantScrollView;
    static const UILayoutMembers<W> rows = {uiMember<&W::m_pList>("ScrollViewList")};
    return rows;
}

const UILayoutButtons<UIAssistantScrollView>& UIAssistantScrollView::layoutButtons() {
    static const UILayoutButtons<UIAssistantScrollView> rows = {};
    return rows;
}

UIAssistant::~UIAssistant() {
    // The logic hears of the window's end from here; after detachLogic there is no one left to
    // tell.
    if (m_pLogic)
        m_pLogic->forgetAssistant(this);
}

// m_arrLeft starts at button 01, but the badge arrays start at button 02, which has index 0. The
// badge of button 05 is therefore m_arrFlag[3], the element getBadge(5) reads as 5 - 2.
const UILayoutMembers<UIAssistant>& UIAssistant::layoutMembers() {
    using W = UIAssistant;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pTitle>("UIAssistantTxt01"),
        uiMember<&W::m_pClose>("UIAssistantCloseBtn"),
        uiElement<&W::m_arrLeft, 0>("UIAssistantLeftBtn01"),
        uiElement<&W::m_arrLeft, 1>("UIAssistantLeftBtn02"),
        uiElement<&W::m_arrLeft, 2>("UIAssistantLeftBtn03"),
        uiElement<&W::m_arrLeft, 3>("UIAssistantLeftBtn04"),
        uiElement<&W::m_arrLeft, 4>("UIAssistantLeftBtn05"),
        uiElement<&W::m_arrLeft, 5>("UIAssistantLeftBtn06"),
        uiElement<&W::m_arrLeft, 6>("UIAssistantLeftBtn07"),
        uiElement<&W::m_arrFlag, 0>("UIAssistantLeftFlag02"),
        uiElement<&W::m_arrFlag, 1>("UIAssistantLeftFlag03"),
        uiElement<&W::m_arrFlag, 2>("UIAssistantLeftFlag04"),
        uiElement<&W::m_arrFlag, 3>("UIAssistantLeftFlag05"),
        uiElement<&W::m_arrFlag, 4>("UIAssistantLeftFlag06"),
        uiElement<&W::m_arrFlag, 5>("UIAssistantLeftFlag07"),
        uiElement<&W::m_arrFlagText, 0>("UIAssistantLeftFlagTxt02"),
        uiElement<&W::m_arrFlagText, 1>("UIAssistantLeftFlagTxt03"),
        uiElement<&W::m_arrFlagText, 2>("UIAssistantLeftFlagTxt04"),
        uiElement<&W::m_arrFlagText, 3>("UIAssistantLeftFlagTxt05"),
        uiElement<&W::m_arrFlagText, 4>("UIAssistantLeftFlagTxt06"),
        uiElement<&W::m_arrFlagText, 5>("UIAssistantLeftFlagTxt07"),
        uiMember<&W::m_pPages>("UIAssistantContent"),
    };
    return rows;
}

const UILayoutButtons<UIAssistant>& UIAssistant::layoutButtons() {
    static const UILayoutButtons<UIAssistant> rows = {
        UI_BUTTON(UIAssistant, UIAssistantCloseBtn),  UI_BUTTON(UIAssistant, UIAssistantLeftBtn01),
        UI_BUTTON(UIAssistant, UIAssistantLeftBtn02), UI_BUTTON(UIAssistant, UIAssistantLeftBtn03),
        UI_BUTTON(UIAssistant, UIAssistantLeftBtn04), UI_BUTTON(UIAssistant, UIAssistantLeftBtn05),
        UI_BUTTON(UIAssistant, UIAssistantLeftBtn06), UI_BUTTON(UIAssistant, UIAssistantLeftBtn07),
    };
    return rows;
}

// Button 07 has no page number to hand over, so it is forwarded like the close button instead of
// going through leftPressed.
UI_FORWARD_BUTTON(UIAssistant, UIAssistantCloseBtn)
UI_FORWARD_BUTTON(UIAssistant, UIAssistantLeftBtn07)

void UIAssistant::leftPressed(int page) {
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_UIAssistantLeftBtn(getLeftButton(page), page);
}

// Number is only pasted into the handler's name, where its leading zero must match the declaration
// in the header; Page is the value handed to the logic.
#define ASSISTANT_PAGE_BUTTON(Number, Page)                                                                  \
    void UIAssistant::onClickButtonCallBack_UIAssistantLeftBtn##Number(engine::Ref*, engine::ControlEvent) { \
        leftPressed(Page);                                                                                   \
    }
ASSISTANT_PAGE_BUTTON(01, 1)
ASSISTANT_PAGE_BUTTON(02, 2)
ASSISTANT_PAGE_BUTTON(03, 3)
ASSISTANT_PAGE_BUTTON(04, 4)
ASSISTANT_PAGE_BUTTON(05, 5)
ASSISTANT_PAGE_BUTTON(06, 6)
#undef ASSISTANT_PAGE_BUTTON

void UIAssistant::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    for (int page = 1; page <= kPages; ++page)
        if (CCSpriteButton* button = getLeftButton(page))
            button->setTag(page);
    if (!m_pPages)
        return;
    m_pPages->setDirection(engine::ScrollViewDirection::Horizontal);
    m_pPages->setMoveState(false);
    const engine::Size view = m_pPages->getViewSize();
    m_pPages->setPageSize(view);
    // The content is one view wide for each page: a view 600 wide gives 3600, and the pages built
    // next sit at x 0, 600 and so on up to 3000.
    m_pPages->setContentSize(engine::Size(view.width * kPages, view.height));
    createScrollViewList();
}

// Builds the pages once: a second call finds m_vecPages filled and returns, so no page is added
// twice.
void UIAssistant::createScrollViewList() {
    if (!m_pPages || !m_vecPages.empty())
        return;
    const float width = m_pPages->getViewSize().width;
    for (int index = 0; index < kPages; ++index) {
        auto* page = dynamic_cast<UIAssistantScrollView*>(
            CCBLoader::GetMe()->GetNode(UIAssistantScrollView::kLayoutPath, nullptr));
        if (!page) {
            MyAssert(kSource, __LINE__, "createScrollViewList", "page", "%s did not load",
                     UIAssistantScrollView::kLayoutPath);
            // The empty slot keeps later pages at their index: if page 2 does not load, page 3 is
            // still m_vecPages[2], and getPage(2) gives null.
            m_vecPages.emplace_back();
            continue;
        }
        page->setPosition(engine::Point(index * width, 0));
        m_pPages->getContainer()->addChild(page);
        if (CustomScrollView* list = page->getList())
            list->setDirection(engine::ScrollViewDirection::Vertical);
        m_vecPages.emplace_back(page);
    }
}

UIAssistantScrollView* UIAssistant::getPage(int page) const {
    if (page < 1 || page > static_cast<int>(m_vecPages.size()))
        return nullptr;
    return m_vecPages[page - 1].get();
}

void UIAssistant::updateScrollViewPos() {
    for (const engine::RefPtr<UIAssistantScrollView>& page : m_vecPages) {
        CustomScrollView* list = page ? page->getList() : nullptr;
        if (!list)
            continue;
        // The content height must be set before this runs, since the children are placed downwards
        // from it. With a height of 500 and children 100 and 150 high, y starts at 480 and they
        // land at 380 and 230.
        float y = list->getContentSize().height - kListTopGap;
        for (engine::Ref* object : list->getContainer()->getChildren()->data()) {
            auto* child = static_cast<engine::Node*>(object);
            y -= child->getContentSize().height;
            child->setPosition(engine::Point(0, y));
        }
        list->setContentOffset(list->minContainerOffset());
    }
    if (m_pPages)
        m_pPages->leftContent();
}

void UIAssistant::updateScrollView(int index) {
    // Page 1 is left out: index 1 means page 2 and index 5 means page 6, so 0 and 6 are refused.
    if (index < 1 || index >= kPages)
        return;
    UIAssistantScrollView* page = getPage(index + 1);
    if (!page || !page->getList())
        return;
    for (engine::Ref* object : page->getList()->getContainer()->getChildren()->data())
        if (auto* row = dynamic_cast<UIAssistantContentList01*>(object))
            row->playStarAnimation();
}

void UIAssistant::setViewPage(int page) {
    if (m_pPages)
        m_pPages->scrollToPage(page, false, kPageSeconds);
    // Page 3 gives text 100221. The title is set even without a paged view, while getViewPage then
    // still answers 0.
    setTitleText(kTitleText + page);
}

int UIAssistant::getViewPage() const {
    return m_pPages ? m_pPages->getCurrentPage() : 0;
}

void UIAssistant::setTitleText(int textId) {
    if (m_pTitle)
        m_pTitle->setString(Language::GetText(textId));
}
