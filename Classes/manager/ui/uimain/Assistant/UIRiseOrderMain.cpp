/*
 * Builds the main window: it binds the layout's nodes, fills the horizontal scroll view with one
 * UIRiseOrder page per chapter and forwards its buttons to the logic. onNodeLoaded sets up the
 * view once the nodes are bound, and createScrollChilds then adds the pages. In m_vecChapters the
 * chapter number is the index plus 1, and both getChapterPage and answerOnChapterPage rely on
 * that.
 */
#include "manager/ui/uimain/Assistant/UIRiseOrderMain.h"

#include "common/custom/ui/CCSpriteButton.h"
#include "common/utils/MyAssert.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Assistant/UIRiseOrder.h"
#include "manager/ui/uimain/Assistant/UIRiseOrderLogic.h"

UI_LAYOUT_CREATE(UIRiseOrderMain)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Assistant/UIRiseOrderMain";

// Empties the titles and requirements and hides the claimed marks.
void clearPage(UIRiseOrder& page) {
    // A page gets its rows only when its chapter is shown, so until then it must not display the
    // sample texts of the layout. Entries the layout lacks are skipped.
    for (int entry = 0; entry < UIRiseOrder::kEntries; ++entry) {
        if (engine::LabelTTF* title = page.getTitle(entry))
            title->setString("");
        if (engine::LabelTTF* text = page.getRequirement(entry))
            text->setString("");
        if (engine::Sprite* mark = page.getClaimedMark(entry))
            mark->setVisible(false);
    }
}

} // namespace

UIRiseOrderMain::~UIRiseOrderMain() {
    // The logic is told only while one is attached.
    if (m_pLogic)
        m_pLogic->forgetMainPage(this);
}

const UILayoutMembers<UIRiseOrderMain>& UIRiseOrderMain::layoutMembers() {
    using W = UIRiseOrderMain;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pClose>("UIRiseOrderMainCloseBtn"),
        uiMember<&W::m_pArrow1>("UIRiseOrderMainArrowBtn1"),
        uiMember<&W::m_pArrow2>("UIRiseOrderMainArrowBtn2"),
        uiMember<&W::m_pTitle>("UIRiseOrderMainTitle01"),
        uiElement<&W::m_arrNum, 0>("UIRiseOrderMainNum01"),
        uiElement<&W::m_arrNum, 1>("UIRiseOrderMainNum02"),
        uiElement<&W::m_arrNum, 2>("UIRiseOrderMainNum03"),
        uiElement<&W::m_arrNum, 3>("UIRiseOrderMainNum04"),
        uiElement<&W::m_arrNum, 4>("UIRiseOrderMainNum05"),
        uiElement<&W::m_arrNum, 5>("UIRiseOrderMainNum06"),
        uiMember<&W::m_pReceive>("UIRiseOrderMainReceiveBtn"),
        uiMember<&W::m_pReward>("UIRiseOrderMainRewardBtn"),
        uiMember<&W::m_pPages>("UIRiseOrder"),
        uiElement<&W::m_arrText, 0>("UIRiseOrderMainTXT01"),
        uiElement<&W::m_arrText, 1>("UIRiseOrderMainTXT02"),
    };
    return rows;
}

const UILayoutButtons<UIRiseOrderMain>& UIRiseOrderMain::layoutButtons() {
    static const UILayoutButtons<UIRiseOrderMain> rows = {
        UI_BUTTON(UIRiseOrderMain, UIRiseOrderMainCloseBtn),
        UI_BUTTON(UIRiseOrderMain, UIRiseOrderMainArrowBtn1),
        UI_BUTTON(UIRiseOrderMain, UIRiseOrderMainArrowBtn2),
        UI_BUTTON(UIRiseOrderMain, UIRiseOrderMainReceiveBtn),
        UI_BUTTON(UIRiseOrderMain, UIRiseOrderMainRewardBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIRiseOrderMain, UIRiseOrderMainCloseBtn)
UI_FORWARD_BUTTON(UIRiseOrderMain, UIRiseOrderMainArrowBtn1)
UI_FORWARD_BUTTON(UIRiseOrderMain, UIRiseOrderMainArrowBtn2)
UI_FORWARD_BUTTON(UIRiseOrderMain, UIRiseOrderMainReceiveBtn)
UI_FORWARD_BUTTON(UIRiseOrderMain, UIRiseOrderMainRewardBtn)

void UIRiseOrderMain::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    // Without the scroll view there is nothing to set up, and createScrollChilds also returns
    // early then.
    if (!m_pPages)
        return;
    m_pPages->setDirection(engine::ScrollViewDirection::Horizontal);
    m_pPages->setMoveState(false);
    // One page is as wide as the visible area, so a scroll by one page moves by one chapter.
    m_pPages->setPageSize(m_pPages->getViewSize());
}

void UIRiseOrderMain::createScrollChilds() {
    // Runs once: a second call finds the list filled and adds no pages twice.
    if (!m_pPages || !m_vecChapters.empty())
        return;
    // The first page is loaded ahead of the loop because its width sets the size of the whole
    // content. If it fails, the list stays empty and a later call may try again.
    auto* first = dynamic_cast<UIRiseOrder*>(CCBLoader::GetMe()->GetNode(UIRiseOrder::kLayoutPath, this));
    if (!first) {
        MyAssert(kSource, __LINE__, "createScrollChilds", "page", "%s did not load",
                 UIRiseOrder::kLayoutPath);
        return;
    }
    // Cuts the width to whole units: 640.5 becomes 640, and the page at index 2 then sits at x =
    // 1280.
    const float width = static_cast<float>(static_cast<int>(first->getContentSize().width));
    m_pPages->setContentSize(engine::Size(width * kChapters, m_pPages->getViewSize().height));
    for (int index = 0; index < kChapters; ++index) {
        UIRiseOrder* page =
            index == 0
                ? first
                : dynamic_cast<UIRiseOrder*>(CCBLoader::GetMe()->GetNode(UIRiseOrder::kLayoutPath, this));
        if (!page) {
            MyAssert(kSource, __LINE__, "createScrollChilds", "page", "%s did not load",
                     UIRiseOrder::kLayoutPath);
            // An empty slot keeps the later pages at their index; without it each following
            // chapter would be found one number too low.
            m_vecChapters.emplace_back();
            continue;
        }
        page->setPosition(engine::Point(index * width, 0));
        m_pPages->getContainer()->addChild(page);
        clearPage(*page);
        m_vecChapters.emplace_back(page);
    }
    answerOnChapterPage(m_pPages->getCurrentPage());
}

// Only the buttons of the given chapter's page are switched on, and those of all other pages are
// switched off. A number that matches no page, such as 0, switches off every button.
void UIRiseOrderMain::answerOnChapterPage(int chapter) {
    for (std::size_t index = 0; index < m_vecChapters.size(); ++index)
        if (UIRiseOrder* page = m_vecChapters[index].get())
            for (int entry = 0; entry < UIRiseOrder::kEntries; ++entry)
                if (CCSpriteButton* button = page->getButton(entry))
                    button->setIsInsideShow(static_cast<int>(index) + 1 == chapter);
}

UIRiseOrder* UIRiseOrderMain::getChapterPage(int chapter) const {
    // Covers the time before the pages exist, when the list is empty. A page that failed to load
    // also comes back as null, so callers must test the result.
    if (chapter < 1 || chapter > static_cast<int>(m_vecChapters.size()))
        return nullptr;
    return m_vecChapters[chapter - 1].get();
}
